#include "matrixpair.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>
#include <random>
#include <string_view>

#include "recordfile.h"
#include "stagedfile.h"

namespace records {
namespace {

constexpr size_t kStampBytes = 16;
// Appended to the stamp while the two files are being renamed: a pair whose stamp still
// ends so was left half-renamed by a killed writer, and is not read until written again.
constexpr std::string_view kRenaming = "renaming";
// No stamp the program writes is longer.
constexpr size_t kMaxStampBytes = kStampBytes + kRenaming.size();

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
void applySets(const std::vector<RealMatrix<double>>& sets, int n, RecordImage& image) {
    for (size_t s = 0; s < sets.size(); ++s)
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j) image.set(setRecord(static_cast<int32_t>(s), i, j, n), sets[s](i, j));
}

// After a writer was killed between its renames, the records beyond the sets now written
// may hold L of one write and C of another: they become "not a number" in both files,
// which every reader refuses, rather than a pair of two writes.
void dropUnvouchedSets(int32_t written, RecordImage& l, RecordImage& c) {
    const int32_t end = static_cast<int32_t>(std::max(l.bytes().size(), c.bytes().size()) / 8);
    for (int32_t r = written + 1; r <= end; ++r) {
        l.set(r, std::numeric_limits<double>::quiet_NaN());
        c.set(r, std::numeric_limits<double>::quiet_NaN());
    }
}

// A pair without names (no data folder) would put its lock and stamp where the program runs.
bool named(const PairPaths& paths, fileio::Fault* fault) {
    return !paths.L.empty() && !paths.C.empty() ? true : fileio::fail(fault, paths.L, "no data folder");
}

}  // namespace

PairLock::PairLock(const PairPaths& paths, Mode mode) {
    if (!named(paths, &fault_)) return;
    fd_ = fileio::openOwnFile(paths.lockFile(), O_RDWR | O_CREAT, &fault_);
    // A folder the user may only read: a lock file there may still be opened, and without
    // one no writer can be at work either.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS) && mode == Mode::shared) {
        fd_ = fileio::openOwnFile(paths.lockFile(), O_RDONLY, &fault_);
        if (fd_ < 0 && errno == ENOENT) fault_ = {};
    }
    if (fd_ < 0) return;
    const int op = mode == Mode::exclusive ? LOCK_EX : LOCK_SH;
    int r;
    do r = ::flock(fd_, op);
    while (r != 0 && errno == EINTR);
    held_ = r == 0;
    if (!held_) fileio::fail(&fault_, paths.lockFile(), "cannot be locked");
}

PairLock::~PairLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool readGeneration(const PairPaths& paths, Generation& generation, fileio::Fault* fault) {
    std::string stamp;
    if (!named(paths, fault) || !fileio::acceptable(paths.lockFile(), fault) || !fileio::acceptable(paths.L, fault) ||
        !fileio::acceptable(paths.C, fault) || !fileio::readOwnFile(paths.stampFile(), kMaxStampBytes, stamp, fault))
        return false;
    if (stamp.ends_with(kRenaming)) return fileio::fail(fault, paths.stampFile(), "a write was cut off between its files");
    generation = stamp;
    return true;
}

bool writeMatrixPair(const PairPaths& paths, const MatrixSets& sets, fileio::Fault* fault) {
    if (sets.n < 1 || sets.n > kMaxOrder || sets.L.empty() || sets.L.size() != sets.C.size() ||
        sets.L.size() > static_cast<size_t>(kMaxSets))
        return fileio::fail(fault, paths.L, "no sets the matrix files can hold");
    // Every file of the pair is judged before the lock is taken or anything is staged.
    std::string where;
    if (!named(paths, fault) || !fileio::acceptable(paths.lockFile(), fault))
        return false;
    for (const auto& [file, limit] : {std::pair{paths.stampFile(), size_t(kMaxStampBytes)},
                                      std::pair{paths.L, size_t(kMaxRecordFileBytes)},
                                      std::pair{paths.C, size_t(kMaxRecordFileBytes)}})
        if (!fileio::replacedFile(file, where, fault) || !fileio::acceptable(file, fault, limit)) return false;
    PairLock lock(paths, PairLock::Mode::exclusive);
    if (!lock.held()) return fileio::fail(fault, lock.fault().path, lock.fault().reason);
    std::string stamp;
    RecordImage l, c;
    if (!fileio::readOwnFile(paths.stampFile(), kMaxStampBytes, stamp, fault) || !l.load(paths.L, fault) ||
        !c.load(paths.C, fault))
        return false;
    applySets(sets.L, sets.n, l);
    applySets(sets.C, sets.n, c);
    if (stamp.ends_with(kRenaming)) dropUnvouchedSets(static_cast<int32_t>(sets.L.size()) * setSize(sets.n), l, c);

    const Generation generation = newGeneration();
    fileio::StagedFile renaming(paths.stampFile()), lFile(paths.L), cFile(paths.C);
    const auto failed = [&] {
        for (const fileio::StagedFile* f : {&renaming, &lFile, &cFile})
            if (!f->ok()) return fileio::fail(fault, f->fault().path, f->fault().reason);
        return fileio::fail(fault, paths.L, "cannot be written");
    };
    const bool staged = renaming.write(generation) && renaming.write(kRenaming) && renaming.sync() &&
                        lFile.write(l.bytes()) && lFile.sync() && cFile.write(c.bytes()) && cFile.sync();
    if (!staged) return failed();
    // The stamp goes first, marked: whoever read the old pair sees a new write, and a kill
    // between the two renames leaves a pair nobody reads until it is written again.
    if (!renaming.commit() || !lFile.commit() || !cFile.commit()) return failed();
    return fileio::replaceFile(paths.stampFile(), generation, fault);
}

}  // namespace records
