#pragma once
// Files of fixed 8-byte records, each one little-endian double, addressed by record
// number from 1. They carry the L and C matrices from the wizards to the analysis and
// the nine-step results from the pipeline to the results window.
#include <cstdint>
#include <cstdio>
#include <string>

#include "ownfile.h"

namespace records {

// Record of element (i, j), 1 <= i <= j <= n, of a symmetric matrix of order n within
// one set: the upper triangle numbered row by row.
constexpr int32_t detrecord(int32_t i, int32_t j, int32_t n) { return i * (2 * n - i + 1) / 2 - n + j; }

// Records per set of a matrix of order n.
constexpr int32_t setSize(int32_t n) { return n * (n + 1) / 2; }

// Record of element (i, j) in set s (s = 0, 1, ...).
constexpr int32_t setRecord(int32_t s, int32_t i, int32_t j, int32_t n) {
    return s * setSize(n) + detrecord(i, j, n);
}

// The largest matrices and the most sets a matrix file holds: nine signal conductors,
// nine steps of a sweep.
constexpr int32_t kMaxOrder = 9;
constexpr int32_t kMaxSets = 9;
// No record file the program writes is larger; a larger one is refused unread.
constexpr long kMaxRecordFileBytes = kMaxSets * setSize(kMaxOrder) * 8;

// One record file, opened only for reading: a missing file reads as empty and is not
// created, and a file the user may only read is usable. A record beyond the end reads as 0.
// What is no file of the program's own (see ownfile.h) or larger than kMaxRecordFileBytes
// is refused. Any failure to open or read leaves failed() set; the caller reports it and abandons the
// operation. The files are written whole by the writers of matrixpair.h and resultfile.h.
class RecordFile {
public:
    explicit RecordFile(const std::string& path);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    double read(int32_t record);
    // Closes; false when anything failed on the way.
    bool close();
    bool failed() const { return failed_; }
    // Why it failed to open, when it did.
    const fileio::Fault& fault() const { return fault_; }

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    fileio::Fault fault_;
};

// A matrix record the analysis can take: finite and within single precision's range.
bool holdsSingle(double value);

// A record file's whole content in memory: the old records, with new ones applied, to
// be written back whole. It never gets shorter than the file it was loaded from.
class RecordImage {
public:
    // False when the file exists but cannot be read or is refused (see RecordFile); a
    // missing file loads as empty.
    bool load(const std::string& path, fileio::Fault* fault = nullptr);
    // Stores value in record r (r >= 1), extending the content with zero records.
    void set(int32_t record, double value);
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace records
