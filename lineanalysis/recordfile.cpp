/*
 * Reads single records from disk and, separately, patches a whole file's content in memory.
 * RecordFile keeps one failure flag from opening to close(), so a caller can read many records and
 * check once at the end. RecordImage is loaded, changed by set() and handed on through bytes(); it
 * writes nothing to disk itself.
 */
#include "recordfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <limits>
#include <cstring>

namespace records {
namespace {
static_assert(std::endian::native == std::endian::little, "records are stored as little-endian doubles");
constexpr long kRecordBytes = 8;
}  // namespace

RecordFile::RecordFile(const std::string& path) {
    const int fd = fileio::openOwnFile(path, O_RDONLY, &fault_);
    // A file not written yet holds no records: every one reads as 0.
    if (fd < 0) {
        failed_ = errno != ENOENT;
        return;
    }
    struct stat st {};
    // The limit is 9 sets · 45 records · 8 bytes = 3240 bytes.
    if (::fstat(fd, &st) != 0 || st.st_size > kMaxRecordFileBytes) {
        fileio::fail(&fault_, path, "larger than any record file the program writes");
        ::close(fd);
        failed_ = true;
        return;
    }
    file_ = ::fdopen(fd, "rb");
    // fdopen takes over the descriptor only when it succeeds, so after a failure it must be closed
    // here.
    if (!file_) ::close(fd);
    failed_ = file_ == nullptr;
}

RecordFile::~RecordFile() { close(); }

double RecordFile::read(int32_t record) {
    if (failed_ || record < 1) {
        failed_ = true;
        return 0;
    }
    if (!file_) return 0;  // a missing file opened for reading
    // Record 1 starts at byte 0, record 3 at byte 16.
    if (std::fseek(file_, (record - 1) * kRecordBytes, SEEK_SET) != 0) {
        failed_ = true;
        return 0;
    }
    unsigned char bytes[kRecordBytes];
    size_t got = std::fread(bytes, 1, kRecordBytes, file_);
    // Only a real read error sets failed_; the end of the file, even in the middle of a record,
    // gives 0.
    if (got != kRecordBytes) {
        if (std::ferror(file_)) failed_ = true;
        std::clearerr(file_);
        return 0;  // beyond the end
    }
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

bool RecordFile::close() {
    if (file_) {
        if (std::fclose(file_) != 0) failed_ = true;
        // Clearing the pointer lets the destructor call close() again without a second fclose.
        file_ = nullptr;
    }
    return !failed_;
}

bool holdsSingle(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

bool RecordImage::load(const std::string& path, fileio::Fault* fault) {
    return fileio::readOwnFile(path, kMaxRecordFileBytes, bytes_, fault);
}

void RecordImage::set(int32_t record, double value) {
    const size_t at = static_cast<size_t>(record - 1) * kRecordBytes;
    // Setting record 3 of an empty image grows it to 24 bytes; records 1 and 2 are zero bytes and
    // read as 0.
    if (bytes_.size() < at + kRecordBytes) bytes_.resize(at + kRecordBytes, '\0');
    std::memcpy(bytes_.data() + at, &value, sizeof value);
}

}  // namespace records
