#include "stagedfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>

namespace fileio {
namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr std::string_view kSuffix = ".tmp-";
constexpr size_t kRandomLetters = 6;  // mkostemp's XXXXXX

// The mode a new file gets from the process's umask, as open() would give it.
mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The temporary files being staged, for the signal handler: fixed slots it can walk
// without allocating or locking. A slot is free (0), being filled (1) or live (2).
struct Slot {
    std::atomic<int> state{0};
    char path[PATH_MAX];
};
constexpr int kSlots = 64;
Slot slots[kSlots];
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots");

int enroll(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int k = 0; k < kSlots; ++k) {
        int free = 0;
        if (!slots[k].state.compare_exchange_strong(free, 1)) continue;
        std::memcpy(slots[k].path, path.c_str(), path.size() + 1);
        slots[k].state.store(2);
        return k;
    }
    return -1;  // more files staged at once than slots: a kill may leave one for the next writer
}

void withdraw(int slot) {
    if (slot >= 0) slots[slot].state.store(0);
}

extern "C" void removeAndEnd(int signal) {
    for (Slot& s : slots)
        if (s.state.load() == 2) ::unlink(s.path);
    ::signal(signal, SIG_DFL);
    ::raise(signal);  // delivered when the handler returns: the process ends as the signal would have ended it
}

// Temporary files of file_ that no live writer holds locked: what killed writers left.
void removeStaleTemporaries(const std::string& file) {
    const int dir = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    DIR* entries = ::fdopendir(dir);
    if (!entries) {
        ::close(dir);
        return;
    }
    const std::string prefix = nameOf(file) + std::string(kSuffix);
    const uid_t runner = ::geteuid();
    while (const dirent* e = ::readdir(entries)) {
        const std::string name = e->d_name;
        if (!name.starts_with(prefix) || name.size() != prefix.size() + kRandomLetters) continue;
        // Only a regular file of the runner is opened at all: opening a device may do something.
        struct stat seen {}, held {}, now {};
        if (::fstatat(dir, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) ||
            seen.st_uid != runner)
            continue;
        const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // Unlocked: its writer is dead. Still the same file: nobody renamed another in meanwhile.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == runner &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dir, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_ino == held.st_ino && now.st_dev == held.st_dev)
            ::unlinkat(dir, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(entries);
}

}  // namespace

StagedFile::StagedFile(std::string target) : target_(std::move(target)) {
    if (!replacedFile(target_, file_, &fault_)) {
        failed_ = true;
        return;
    }
    removeStaleTemporaries(file_);
    std::string name = file_ + std::string(kSuffix) + std::string(kRandomLetters, 'X');
    fd_ = mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        failWith(std::strerror(errno));
        return;
    }
    temp_ = name;
    slot_ = enroll(temp_);
    // Locked for its life: a fresh file nobody else has open.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) failWith(std::strerror(errno));
    // The new file keeps the old one's permissions; mkstemp alone would leave it private.
    struct stat old {};
    const mode_t mode = ::stat(file_.c_str(), &old) == 0 ? (old.st_mode & 07777) : newFileMode();
    if (::fchmod(fd_, mode) != 0) failWith(std::strerror(errno));
}

StagedFile::~StagedFile() {
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
    withdraw(slot_);
    if (fd_ >= 0) ::close(fd_);
}

bool StagedFile::failWith(const std::string& reason) {
    if (!failed_) fault_ = {target_, reason};
    failed_ = true;
    return false;
}

bool StagedFile::write(std::string_view bytes) {
    while (ok() && !synced_ && !bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failWith(n < 0 ? std::strerror(errno) : "the disk took no more");
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return ok() && !synced_ && bytes.empty();
}

bool StagedFile::sync() {
    if (!ok() || synced_) return false;
    if (::fsync(fd_) != 0) return failWith(std::strerror(errno));
    synced_ = true;
    return true;
}

bool StagedFile::commit() {
    if (failed_ || !synced_ || committed_) return false;
    if (::rename(temp_.c_str(), file_.c_str()) != 0) return failWith(std::strerror(errno));
    committed_ = true;
    withdraw(slot_);
    slot_ = -1;
    // The rename itself reaches the disk only when the folder is synced.
    const int dir = ::open(folderOf(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool replaceFile(const std::string& path, std::string_view content, Fault* fault) {
    StagedFile staged(path);
    if (staged.write(content) && staged.sync() && staged.commit()) return true;
    if (fault) *fault = staged.fault();
    return false;
}

bool replaceFiles(const std::vector<std::pair<std::string, std::string>>& files, Fault* fault) {
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const auto& [path, content] : files) {
        staged.push_back(std::make_unique<StagedFile>(path));
        if (!staged.back()->write(content) || !staged.back()->sync()) {
            if (fault) *fault = staged.back()->fault();
            return false;
        }
    }
    bool all = true;
    for (const auto& file : staged)
        if (!file->commit() && all) {
            if (fault) *fault = file->fault();
            all = false;
        }
    return all;
}

void removeTemporariesOnSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
        struct sigaction act {};
        act.sa_handler = removeAndEnd;
        sigemptyset(&act.sa_mask);
        ::sigaction(signal, &act, nullptr);
    }
}

}  // namespace fileio
