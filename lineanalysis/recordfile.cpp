/*
 * Reads single records from a file on disk, or edits a whole file's content in memory so that a
 * caller can write it back. Both treat a missing file as empty. Read errors are sticky: after the
 * first, every further read returns 0 without touching the file, so a caller may read many records
 * and ask once at the end.
 */
#include "recordfile.h"

#include <fcntl.h>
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file not written yet holds no records: every one reads as 0.
    if (fd < 0) {
        failed_ = errno != ENOENT;
        return;
    }
    file_ = ::fdopen(fd, "rb");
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
    if (std::fseek(file_, (record - 1) * kRecordBytes, SEEK_SET) != 0) {
        failed_ = true;
        return 0;
    }
    unsigned char bytes[kRecordBytes];
    size_t got = std::fread(bytes, 1, kRecordBytes, file_);
    // A short read is either the end of the file or a fault; ferror must be asked before clearerr
    // wipes the answer.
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
        file_ = nullptr;
    }
    return !failed_;
}

// 1e39 is a finite double yet fails here, as float ends near 3.4e38.
bool holdsSingle(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// Renaming over a file needs rights on its folder alone, so a read-only target has to be caught
// here.
bool mayReplace(const std::string& path) { return ::access(path.c_str(), W_OK) == 0 || errno == ENOENT; }

bool RecordImage::load(const std::string& path) {
    bytes_.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            bytes_.clear();
            return false;
        }
        if (got == 0) break;
        bytes_.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}

void RecordImage::set(int32_t record, double value) {
    const size_t at = static_cast<size_t>(record - 1) * kRecordBytes;
    // Setting record 3 in an 8-byte image grows it to 24 bytes; the zero bytes of record 2 read as
    // 0.0.
    if (bytes_.size() < at + kRecordBytes) bytes_.resize(at + kRecordBytes, '\0');
    std::memcpy(bytes_.data() + at, &value, sizeof value);
}

}  // namespace records
