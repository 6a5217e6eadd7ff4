#include "stagedfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace fileio {
namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode a new file gets from the process's umask, as open() would give it.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The file a path names: a symbolic link's target, so that the link stays a link and
// the content goes where it points.
std::string resolved(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    return ec || p.empty() ? path : p.string();
}

}  // namespace

StagedFile::StagedFile(std::string target) : target_(std::move(target)), file_(resolved(target_)) {
    std::vector<char> name(file_.begin(), file_.end());
    const std::string suffix = ".tmp-XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    fd_ = mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return;
    temp_ = name.data();
    // The new file keeps the old one's permissions; mkstemp alone would leave it private.
    struct stat old {};
    const bool exists = stat(file_.c_str(), &old) == 0;
    // A folder cannot be renamed over: known now, before a set of files commits the first.
    if (exists && S_ISDIR(old.st_mode)) failed_ = true;
    // A file its user may not write is not replaced behind its back by a rename.
    if (exists && access(file_.c_str(), W_OK) != 0) failed_ = true;
    const mode_t mode = exists ? (old.st_mode & 07777) : newFileMode();
    if (fchmod(fd_, mode) != 0) failed_ = true;
}

StagedFile::~StagedFile() {
    if (fd_ >= 0) close(fd_);
    if (!committed_ && !temp_.empty()) unlink(temp_.c_str());
}

bool StagedFile::write(std::string_view bytes) {
    while (ok() && !synced_ && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return ok() && bytes.empty();
}

bool StagedFile::sync() {
    if (!ok() || synced_) return false;
    const bool flushed = fsync(fd_) == 0;
    const bool closed = close(fd_) == 0;
    fd_ = -1;
    if (!flushed || !closed) {
        failed_ = true;
        return false;
    }
    synced_ = true;
    return true;
}

bool StagedFile::commit() {
    if (failed_ || !synced_ || committed_) return false;
    if (rename(temp_.c_str(), file_.c_str()) != 0) {
        failed_ = true;
        return false;
    }
    committed_ = true;
    // The rename itself reaches the disk only when the folder is synced.
    const int dir = open(folderOf(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

bool replaceFile(const std::string& path, std::string_view content) {
    StagedFile staged(path);
    return staged.write(content) && staged.sync() && staged.commit();
}

bool replaceFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const auto& [path, content] : files) {
        staged.push_back(std::make_unique<StagedFile>(path));
        if (!staged.back()->write(content) || !staged.back()->sync()) return false;
    }
    bool all = true;
    for (const auto& file : staged) all = file->commit() && all;
    return all;
}

}  // namespace fileio
