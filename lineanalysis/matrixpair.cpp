#include "matrixpair.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string_view>

#include "recordfile.h"
#include "stagedfile.h"

namespace records {
namespace {

namespace fs = std::filesystem;

constexpr size_t kStampBytes = 16;
// Appended to the stamp while the two files are being renamed: a pair whose stamp still
// ends so was left half-renamed by a killed writer, and is not read until written again.
constexpr std::string_view kRenaming = "renaming";

int openLockFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    return fd >= 0 ? fd : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// A stamp no other write has: random bits mixed with the time.
Generation newGeneration() {
    std::random_device device;
    std::mt19937_64 mix(device() ^
                        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Generation stamp(kStampBytes, '\0');
    for (char& c : stamp) c = static_cast<char>(mix() & 0xFF);
    return stamp;
}

// File content with the sets' upper triangles applied over what the file holds.
bool applySets(const std::string& path, const std::vector<RealMatrix<double>>& sets, int n,
               RecordImage& image) {
    if (!image.load(path)) return false;
    for (size_t s = 0; s < sets.size(); ++s)
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j)
                image.set(setRecord(static_cast<int32_t>(s), i, j, n), sets[s](i, j));
    return true;
}

// A writer killed while staging leaves its temporary files beside the targets; with the
// pair locked no other writer is staging, so whatever is left there is such a leftover.
void removeLeftovers(const std::string& target) {
    const fs::path path(target);
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(path.parent_path(), ec))
        if (e.path().filename().string().starts_with(prefix)) fs::remove(e.path(), ec);
}

}  // namespace

PairLock::PairLock(const PairPaths& paths, Mode mode) {
    fd_ = openLockFile(paths.lockFile());
    if (fd_ < 0) return;
    const int op = mode == Mode::exclusive ? LOCK_EX : LOCK_SH;
    int r;
    do r = ::flock(fd_, op);
    while (r != 0 && errno == EINTR);
    held_ = r == 0;
}

PairLock::~PairLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool readGeneration(const PairPaths& paths, Generation& generation) {
    RecordImage stamp;
    if (!stamp.load(paths.stampFile()) || stamp.bytes().ends_with(kRenaming)) return false;
    generation = stamp.bytes();
    return true;
}

bool writeMatrixPair(const PairPaths& paths, const MatrixSets& sets) {
    if (sets.n < 1 || sets.L.size() != sets.C.size()) return false;
    PairLock lock(paths, PairLock::Mode::exclusive);
    if (!lock.held() || !mayReplace(paths.L) || !mayReplace(paths.C)) return false;
    for (const std::string& target : {paths.stampFile(), paths.L, paths.C}) removeLeftovers(target);
    RecordImage l, c;
    if (!applySets(paths.L, sets.L, sets.n, l) || !applySets(paths.C, sets.C, sets.n, c)) return false;

    const Generation generation = newGeneration();
    fileio::StagedFile renaming(paths.stampFile()), lFile(paths.L), cFile(paths.C);
    const bool staged = renaming.write(generation) && renaming.write(kRenaming) && renaming.sync() &&
                        lFile.write(l.bytes()) && lFile.sync() && cFile.write(c.bytes()) && cFile.sync();
    if (!staged) return false;
    // The stamp goes first, marked: whoever read the old pair sees a new write, and a kill
    // between the two renames leaves a pair nobody reads until it is written again.
    return renaming.commit() && lFile.commit() && cFile.commit() &&
           fileio::replaceFile(paths.stampFile(), generation);
}

}  // namespace records
