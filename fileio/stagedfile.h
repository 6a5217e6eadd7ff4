#pragma once
// A file's new content is written to a temporary file beside it, synced to the disk,
// and only then renamed over the old one: a failure or a kill at any moment leaves the
// target either as it was or wholly new, never half-written.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fileio {

class StagedFile {
public:
    // Creates the temporary file in the target's folder, a symbolic link's target's when
// the target is a link; ok() tells whether it could.
    explicit StagedFile(std::string target);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    // Removes the temporary file unless it was committed.
    ~StagedFile();

    bool ok() const { return fd_ >= 0 && !failed_; }
    const std::string& target() const { return target_; }

    // Appends bytes to the new content; false (and the staging failed) when the disk refuses them.
    bool write(std::string_view bytes);
    // Flushes the new content to the disk and closes it; after this only commit remains.
    bool sync();
    // Renames the synced content over the target and syncs the folder. False, with the
    // target untouched, when the staging failed or sync() was not called.
    bool commit();

private:
    std::string target_;
    std::string file_;  // target_ with its symbolic links resolved
    std::string temp_;
    int fd_ = -1;
    bool failed_ = false;
    bool synced_ = false;
    bool committed_ = false;
};

// Replaces the file at path with content, whole or not at all.
bool replaceFile(const std::string& path, std::string_view content);

// Replaces each (path, content) file: all are staged and synced before the first is
// renamed into place, so a full disk or a refused folder leaves none of them changed.
bool replaceFiles(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace fileio
