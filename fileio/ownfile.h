#pragma once
// The program's own files (the matrix pairs with their stamps and locks, the result file)
// as a hostile folder may present them: a fifo that would block every reader, a device
// that a replacement would destroy, a folder, a link to nothing or to another user's file,
// a sparse file of gigabytes. They are opened without blocking and without following a
// final symbolic link, unless the link leads to a regular file of the link's own owner;
// anything else is refused with the path and the reason, before a byte is read or written.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fileio {

// Why a file was refused or could not be read or written: its path and the reason in words.
struct Fault {
    std::string path;
    std::string reason;
};

// Fills *fault when one is given; false, for the caller to return.
bool fail(Fault* fault, const std::string& path, const std::string& reason);

// Whether path, when it exists, is a file the program may open as its own: a regular
// file of at most limit bytes, or a symbolic link to one of the link's owner. A missing
// file passes.
bool acceptable(const std::string& path, Fault* fault, std::size_t limit = SIZE_MAX);

// Opens an acceptable file with flags (O_RDONLY or O_RDWR, O_CREAT to make it), never
// blocking. The descriptor; -1 with errno ENOENT and no fault when nothing is there and
// O_CREAT was not given; -1 with *fault filled (and errno the cause) otherwise.
int openOwnFile(const std::string& path, int flags, Fault* fault);

// The whole content of an acceptable file of at most limit bytes; a missing file reads as
// empty. A larger file is refused unread.
bool readOwnFile(const std::string& path, std::size_t limit, std::string& bytes, Fault* fault);

// Where a replacement of path goes, in file: path itself when nothing is there or it is a
// regular file of the runner that the runner may write, or the regular file of the runner
// that a symbolic link of the runner leads to. Anything else is refused.
bool replacedFile(const std::string& path, std::string& file, Fault* fault);

}  // namespace fileio
