#pragma once
// What a hostile data folder puts where the program expects one of its own files, for the
// tests of every reader and writer: the cases as a table, a way to make each, and a
// snapshot of a folder's tree to show that nothing outside the data folder changed.
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace hostile {

enum class Kind { fifo, folder, danglingLink, linkToOwnFile, linkToOthersFile, linkToDevice, socket, sparse };

struct Case {
    const char* name;
    Kind kind;
    bool refused;  // a link to a regular file of one's own is written through, as before
};

inline constexpr Case kCases[] = {
    {"fifo", Kind::fifo, true},
    {"folder", Kind::folder, true},
    {"dangling link", Kind::danglingLink, true},
    {"link to a regular file of one's own", Kind::linkToOwnFile, false},
    {"link to another user's file", Kind::linkToOthersFile, true},
    {"link to a device", Kind::linkToDevice, true},
    {"socket", Kind::socket, true},
    {"sparse file beyond the limit", Kind::sparse, true},
};

// The file a link of kind points to, in the folder outside.
inline std::string linkTarget(Kind kind, const std::string& outside) {
    switch (kind) {
        case Kind::danglingLink:
            return outside + "/nothing";
        case Kind::linkToOwnFile:
            return outside + "/own.det";
        case Kind::linkToOthersFile:
            return outside + "/theirs.det";
        case Kind::linkToDevice:
            return outside + "/null-device";
        default:
            return {};
    }
}

// Puts a thing of kind at path, anything it links to in the folder outside. False when
// this user cannot make it: another user's file and a device node need root.
inline bool make(Kind kind, const std::string& path, const std::string& outside) {
    namespace fs = std::filesystem;
    const std::string target = linkTarget(kind, outside);
    switch (kind) {
        case Kind::fifo:
            return ::mkfifo(path.c_str(), 0600) == 0;
        case Kind::folder:
            return fs::create_directory(path);
        case Kind::danglingLink:
            break;
        case Kind::linkToOwnFile:
            std::ofstream(target, std::ios::binary) << std::string(24, 'o');
            break;
        case Kind::linkToOthersFile: {
            const passwd* nobody = ::getpwnam("nobody");
            if (::geteuid() != 0 || !nobody) return false;
            std::ofstream(target, std::ios::binary) << std::string(24, 't');
            if (::chown(target.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return false;
            break;
        }
        case Kind::linkToDevice:
            // A node of the null device of one's own, so that a fault cannot replace /dev/null.
            if (::geteuid() != 0 || ::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return false;
            break;
        case Kind::socket: {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (s < 0 || path.size() >= sizeof address.sun_path) return false;
            std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
            const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(s);  // the socket file stays
            return bound;
        }
        case Kind::sparse: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const bool grown = fd >= 0 && ::ftruncate(fd, off_t(3) << 30) == 0;  // 3 GiB of holes
            if (fd >= 0) ::close(fd);
            return grown;
        }
    }
    return ::symlink(target.c_str(), path.c_str()) == 0;
}

// Every entry under folder with its type, owner, mode, size, and the content's hash of a
// regular file (its size alone beyond 1 MiB), or a link's target: equal snapshots, nothing changed.
inline std::string snapshot(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> lines;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        std::ostringstream line;
        line << e.path().string() << ' ' << (st.st_mode & S_IFMT) << ' ' << (st.st_mode & 07777) << ' '
             << st.st_uid << ' ' << st.st_size << ' ' << st.st_rdev << ' ' << st.st_ino;
        if (S_ISLNK(st.st_mode)) line << " -> " << fs::read_symlink(e.path()).string();
        if (S_ISREG(st.st_mode) && st.st_size <= (1 << 20)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            line << " #" << std::hash<std::string>{}(content.str());
        }
        lines.push_back(line.str());
    }
    std::sort(lines.begin(), lines.end());
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

// Ends the test process when a case hangs: a generous bound that only a real hang reaches.
class HangGuard {
  public:
    explicit HangGuard(unsigned seconds = 60) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
};

}  // namespace hostile
