#pragma once
// Record files a test makes by hand: the records given, over what the file held, written
// whole through the replacement the program's own writers use.
#include <cstdint>
#include <string>
#include <utility>

#include "recordfile.h"
#include "stagedfile.h"

namespace testrecords {

class RecordWriter {
public:
    explicit RecordWriter(std::string path) : path_(std::move(path)) { failed_ = !image_.load(path_); }
    ~RecordWriter() { close(); }
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void write(int32_t record, double value) {
        if (record < 1)
            failed_ = true;
        else
            image_.set(record, value);
    }
    // Writes the file; false when it could not be read or written.
    bool close() {
        if (!closed_ && !failed_) failed_ = !fileio::replaceFile(path_, image_.bytes());
        closed_ = true;
        return !failed_;
    }

private:
    std::string path_;
    records::RecordImage image_;
    bool failed_ = false, closed_ = false;
};

}  // namespace testrecords
