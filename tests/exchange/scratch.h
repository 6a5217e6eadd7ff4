#pragma once
// A folder of the test process's own for the files a test writes, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class ScratchFolder {
  public:
    ScratchFolder()
        : dir_(std::filesystem::temp_directory_path() / ("emcalc-exchange-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    template <class Writer>
    std::string write(const std::string& name, Writer&& writer) const {
        std::ofstream out(path(name), std::ios::binary);
        writer(out);
        return path(name);
    }

  private:
    std::filesystem::path dir_;
};
