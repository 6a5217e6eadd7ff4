#pragma once
// A folder of the command's own for the matrix and result files of a line run, removed
// with everything in it when the command ends.
#include <string>

namespace cli {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace cli
