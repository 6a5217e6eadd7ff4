#include "recordfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstring>

namespace records {
namespace {
static_assert(std::endian::native == std::endian::little, "records are stored as little-endian doubles");
constexpr long kRecordBytes = 8;
}  // namespace

RecordFile::RecordFile(const std::string& path) {
    // Created when missing, never emptied: a file that exists but cannot be opened for
    // reading and writing is a failure, not a file to start afresh.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0666);
    if (fd >= 0) {
        file_ = ::fdopen(fd, "r+b");
        if (!file_) ::close(fd);
    }
    failed_ = file_ == nullptr;
}

RecordFile::~RecordFile() { close(); }

double RecordFile::read(int32_t record) {
    if (failed_ || record < 1) {
        failed_ = true;
        return 0;
    }
    if (std::fseek(file_, (record - 1) * kRecordBytes, SEEK_SET) != 0) {
        failed_ = true;
        return 0;
    }
    unsigned char bytes[kRecordBytes];
    size_t got = std::fread(bytes, 1, kRecordBytes, file_);
    if (got != kRecordBytes) {
        if (std::ferror(file_)) failed_ = true;
        std::clearerr(file_);
        return 0;  // beyond the end
    }
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void RecordFile::write(int32_t record, double value) {
    if (failed_ || record < 1) {
        failed_ = true;
        return;
    }
    unsigned char bytes[kRecordBytes];
    std::memcpy(bytes, &value, sizeof value);
    if (std::fseek(file_, (record - 1) * kRecordBytes, SEEK_SET) != 0 ||
        std::fwrite(bytes, 1, kRecordBytes, file_) != kRecordBytes)
        failed_ = true;
}

bool RecordFile::close() {
    if (file_) {
        if (std::fclose(file_) != 0) failed_ = true;
        file_ = nullptr;
    }
    return !failed_;
}

}  // namespace records
