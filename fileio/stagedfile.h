#pragma once
// A file's new content is written to a temporary file beside it, synced to the disk,
// and only then renamed over the old one: a failure or a kill at any moment leaves the
// target either as it was or wholly new, never half-written. The temporary file is locked
// while it lives, so that whoever writes the same target next removes what a killed
// writer left and nothing of a live one; SIGINT and SIGTERM remove it at once.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ownfile.h"

namespace fileio {

class StagedFile {
public:
    // Creates the temporary file in the target's folder, a symbolic link's target's when
    // the target is a link that may be written through (see replacedFile in ownfile.h);
    // ok() tells whether it could. Temporary files that killed writers left for the same
    // target are removed first.
    explicit StagedFile(std::string target);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    // Removes the temporary file unless it was committed.
    ~StagedFile();

    bool ok() const { return fd_ >= 0 && !failed_; }
    const std::string& target() const { return target_; }
    // What failed, once something did.
    const Fault& fault() const { return fault_; }

    // Appends bytes to the new content; false (and the staging failed) when the disk refuses them.
    bool write(std::string_view bytes);
    // Flushes the new content to the disk; after this only commit remains.
    bool sync();
    // Renames the synced content over the target and syncs the folder. False, with the
    // target untouched, when the staging failed or sync() was not called.
    bool commit();

private:
    bool failWith(const std::string& reason);

    std::string target_;
    std::string file_;  // target_, or the file its symbolic link leads to
    std::string temp_;
    int fd_ = -1;
    int slot_ = -1;  // where the signal handler finds temp_
    bool failed_ = false;
    bool synced_ = false;
    bool committed_ = false;
    Fault fault_;
};

// Replaces the file at path with content, whole or not at all; *fault says why not.
bool replaceFile(const std::string& path, std::string_view content, Fault* fault = nullptr);

// Replaces each (path, content) file: all are staged and synced before the first is
// renamed into place, so a full disk or a refused folder leaves none of them changed.
bool replaceFiles(const std::vector<std::pair<std::string, std::string>>& files, Fault* fault = nullptr);

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files being staged before they end
// the process as they would have. A signal the process ignores stays ignored.
void removeTemporariesOnSignals();

}  // namespace fileio
