/*
 * Vets, opens and reads files by path, accepting only regular files and links to regular files of
 * the link's owner. classify judges the path before an open, and openOwnFile judges the opened
 * descriptor again, because the path may change in between. A missing file is not a fault:
 * classify returns 0 for it, openOwnFile without O_CREAT leaves ENOENT in errno, and the other
 * functions succeed. Refusals pass through refuse, which keeps ENOENT out of errno so that callers
 * can tell the two outcomes apart.
 */
#include "ownfile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fileio {
namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a fifo";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

std::string notRegular(mode_t mode) { return kindOf(mode) + ", not a regular file"; }

// -1 with the fault filled and errno set to the cause (never ENOENT, which means "missing").
int refuse(Fault* fault, const std::string& path, const std::string& reason, int cause) {
    // errno is set after this call, since the string copies in fail may change it.
    fail(fault, path, reason);
    errno = cause == ENOENT ? EIO : cause;
    return -1;
}

// What path names: 1 a regular file, 2 a symbolic link to a regular file of the link's
// owner (its target in *target), 0 nothing, -1 refused (errno the cause).
int classify(const std::string& path, struct stat& own, struct stat* target, Fault* fault) {
    if (path.empty()) return refuse(fault, path, "no file name", EINVAL);
    // lstat describes a link itself rather than its target, so the link can be recognised and its
    // owner compared.
    if (::lstat(path.c_str(), &own) != 0) {
        if (errno == ENOENT) return 0;
        return refuse(fault, path, std::strerror(errno), errno);
    }
    if (S_ISREG(own.st_mode)) return 1;
    if (!S_ISLNK(own.st_mode)) return refuse(fault, path, notRegular(own.st_mode), EINVAL);
    struct stat to {};
    if (::stat(path.c_str(), &to) != 0) return refuse(fault, path, "a symbolic link to nothing", ELOOP);
    if (!S_ISREG(to.st_mode)) return refuse(fault, path, "a symbolic link to " + kindOf(to.st_mode), ELOOP);
    if (to.st_uid != own.st_uid) return refuse(fault, path, "a symbolic link to another user's file", ELOOP);
    // own still describes the link here; the size and identity of the file behind it are in
    // target, filled only for result 2.
    if (target) *target = to;
    return 2;
}

std::string largerThan(std::size_t limit) {
    return "larger than " + std::to_string(limit) + " bytes, more than the program writes";
}

}  // namespace

// Always returns false, so a caller can report and return in one statement. A null fault drops the
// message.
bool fail(Fault* fault, const std::string& path, const std::string& reason) {
    if (fault) *fault = {path, reason};
    return false;
}

bool acceptable(const std::string& path, Fault* fault, std::size_t limit) {
    struct stat own {
    }, target{};
    const int kind = classify(path, own, &target, fault);
    if (kind < 0) return false;
    // A link's own st_size is the length of the path it holds, so the target's size is the one to
    // compare.
    const off_t size = kind == 2 ? target.st_size : own.st_size;
    return kind == 0 || static_cast<unsigned long long>(size) <= limit ? true
                                                                       : fail(fault, path, largerThan(limit));
}

int openOwnFile(const std::string& path, int flags, Fault* fault) {
    struct stat own {
    }, target{};
    const int kind = classify(path, own, &target, fault);
    if (kind < 0) return -1;
    if (kind == 0 && !(flags & O_CREAT)) {
        errno = ENOENT;
        return -1;
    }
    // A link is followed only to the file just judged; anything else is not followed at all.
    const int follow = kind == 2 ? 0 : O_NOFOLLOW;
    // O_NONBLOCK keeps the open from waiting on a fifo put there since the check, and O_CLOEXEC
    // closes the descriptor on exec. The mode matters only when O_CREAT makes the file, and the
    // umask reduces it.
    const int fd = ::open(path.c_str(), flags | follow | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ENOENT && !(flags & O_CREAT)) return -1;  // removed meanwhile: missing
        // Under O_NOFOLLOW, ELOOP can mean that the name has become a link since classify saw it.
        return refuse(fault, path, errno == ELOOP ? "a symbolic link" : std::strerror(errno), errno);
    }
    struct stat opened {};
    // A link must lead to the very file classify saw, by device and inode; without a link the
    // opened file need only be regular.
    const bool same = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                      (kind != 2 || (opened.st_dev == target.st_dev && opened.st_ino == target.st_ino));
    if (!same) {
        ::close(fd);
        return refuse(fault, path,
                      S_ISREG(opened.st_mode) ? "replaced while opened" : notRegular(opened.st_mode), EINVAL);
    }
    return fd;
}

// bytes is filled only after a complete read, so a failure leaves it empty. True with empty bytes
// stands for a missing file as well as an empty one.
bool readOwnFile(const std::string& path, std::size_t limit, std::string& bytes, Fault* fault) {
    bytes.clear();
    const int fd = openOwnFile(path, O_RDONLY, fault);
    if (fd < 0) return errno == ENOENT;
    struct stat st {};
    const std::string tooLarge = largerThan(limit);
    if (::fstat(fd, &st) != 0 || static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        return fail(fault, path, tooLarge);
    }
    // One byte more than the limit tells a file that grew since.
    std::string content(limit + 1, '\0');
    std::size_t got = 0;
    while (got < content.size()) {
        // read may return less than asked, so the loop runs until 0 marks the end or the buffer is
        // full.
        const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close may change errno, so the cause is kept first.
            const int cause = errno;
            ::close(fd);
            return fail(fault, path, std::strerror(cause));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // With a limit of 100 the buffer holds 101 bytes: got = 100 passes, 101 is refused.
    if (got > limit) return fail(fault, path, tooLarge);
    content.resize(got);
    bytes = std::move(content);
    return true;
}

// Gives in file the name a rename should replace: path itself for a new or regular file, the
// resolved target for a link, so that the link survives.
bool replacedFile(const std::string& path, std::string& file, Fault* fault) {
    struct stat own {
    }, target{};
    const int kind = classify(path, own, &target, fault);
    if (kind < 0) return false;
    if (kind == 0) {
        file = path;
        return true;
    }
    const uid_t runner = ::geteuid();
    // A rename over another user's file would leave a file of the runner in its place.
    if ((kind == 1 ? own.st_uid : target.st_uid) != runner || own.st_uid != runner)
        return fail(fault, path,
                    kind == 1 ? "another user's file" : "a symbolic link to another user's file");
    // A rename needs write permission on the folder, not on the file, so a read-only file must be
    // refused explicitly.
    if (::access(path.c_str(), W_OK) != 0) return fail(fault, path, "a file that may only be read");
    if (kind == 1) {
        file = path;
        return true;
    }
    // Given a null buffer, realpath allocates the result, which is freed once copied.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return fail(fault, path, std::strerror(errno));
    file = real;
    ::free(real);
    return true;
}

}  // namespace fileio
