/*
 * Makes a uniquely named folder in the system's temporary directory and removes it on destruction;
 * path_ stays empty if that fails, and the destructor then removes nothing.
 */
#include "scratchdir.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace cli {

ScratchDir::ScratchDir() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "emcalc-cli.XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!ec && ::mkdtemp(name.data())) path_ = name.data();
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    if (ok()) std::filesystem::remove_all(path_, ec);
}

}  // namespace cli
