#pragma once
// A wizard's pair of matrix files, the L file and the C file, as one thing: written
// together and whole, locked against other instances while written or read, and marked
// with the write they come from, so that the analysis never runs on elements of two
// different writes.
#include <string>
#include <vector>

#include "ownfile.h"
#include "realmatrix.h"

namespace records {

// The sets of one wizard run: set s of L and of C, each a symmetric matrix of order n
// addressed from (1, 1); only the upper triangle is stored.
struct MatrixSets {
    int n = 0;
    std::vector<RealMatrix<double>> L;  // H/m
    std::vector<RealMatrix<double>> C;  // F/m
};

// Where a pair lives. The lock file and the write's stamp stand beside the L file.
struct PairPaths {
    std::string L;
    std::string C;
    std::string lockFile() const { return L + ".lock"; }
    std::string stampFile() const { return L + ".gen"; }
};

// Which write of a pair the files hold: a stamp that every write renews. Files that
// were never written by writeMatrixPair have the empty stamp.
using Generation = std::string;

// An advisory lock on a pair, held for the life of the object: exclusive for a writer,
// shared for readers, so that no reader sees half of another instance's write. Where the
// lock file can be neither created nor opened (a folder the user may only read, where no
// writer can rename files either) a reader goes on without it. A lock file that is no
// file of the program's own (a fifo, a folder, a link to nothing: see ownfile.h) is
// neither created through nor held.
class PairLock {
  public:
    enum class Mode { shared, exclusive };
    PairLock(const PairPaths& paths, Mode mode);
    ~PairLock();
    PairLock(const PairLock&) = delete;
    PairLock& operator=(const PairLock&) = delete;
    // False when an exclusive lock could not be taken.
    bool held() const { return held_; }
    // Why it is not held, when it is not.
    const fileio::Fault& fault() const { return fault_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    fileio::Fault fault_;
};

// The stamp of the write the pair holds; call with the pair locked. False when the stamp
// exists but cannot be read, when a file of the pair or its lock is no file of the
// program's own, or when a writer was killed between renaming the two files (the pair may
// then be half old, half new, and is not to be read until written again).
bool readGeneration(const PairPaths& paths, Generation& generation, fileio::Fault* fault = nullptr);

// Writes set s of L and of C to records s·n(n+1)/2 + detrecord(i, j) of the two files,
// every other record keeping what it held; neither file gets shorter. Each new file is
// staged beside the old one and synced, and only when both are staged are they renamed
// over the old ones (after a new stamp marked as renaming, which is unmarked last): on
// any failure before the renames both old files stay byte for byte, and a kill at any
// moment leaves each file old or new, and the pair readable only when it is one write.
// The pair is locked throughout. A file that exists but may not be written is a failure.
// After a kill between the renames, the sets beyond the ones now written are dropped (every
// record "not a number" in both files), for nobody can tell which write they are from.
// At most kMaxSets sets of order at most kMaxOrder. Every file of the pair and its lock
// must be the program's own (ownfile.h), or nothing is locked or staged. False on failure,
// with the file and the reason in *fault.
bool writeMatrixPair(const PairPaths& paths, const MatrixSets& sets, fileio::Fault* fault = nullptr);

}  // namespace records
