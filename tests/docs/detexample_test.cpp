// The user guide's Python examples, run by Debian's python3 with numpy on files the
// program's own writers made: they must read back every element of a chosen set and the
// four blocks of the result file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "matrixpair.h"
#include "resultfile.h"

namespace {

namespace fs = std::filesystem;

// The fenced python blocks of the guide that read the given file, in order.
std::vector<std::string> pythonBlocks(const std::string& reading) {
    std::ifstream guide(EMCALC_GUIDE);
    std::vector<std::string> blocks;
    std::string line, block;
    bool inside = false;
    while (std::getline(guide, line)) {
        if (!inside && line == "```python") {
            inside = true;
            block.clear();
        } else if (inside && line == "```") {
            inside = false;
            if (block.find(reading) != std::string::npos) blocks.push_back(block);
        } else if (inside) {
            block += line + "\n";
        }
    }
    return blocks;
}

// Runs a script in dir; its standard output.
std::string runPython(const fs::path& dir, const std::string& script) {
    const fs::path file = dir / "example.py";
    std::ofstream(file) << script;
    const std::string command = "cd '" + dir.string() + "' && /usr/bin/python3 example.py";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        EXPECT_EQ(pclose(p), 0) << out;
    }
    return out;
}

TEST(DetExample, GuideExamplesReadWhatTheProgramWrites) {
    const std::vector<std::string> matrixExample = pythonBlocks("pcb_L.det"),
                                   resultExample = pythonBlocks("dynamic.det");
    ASSERT_EQ(matrixExample.size(), 1u) << "the matrix-file example";
    ASSERT_EQ(resultExample.size(), 1u) << "the result-file example";
    const fs::path dir = fs::temp_directory_path() / ("emcalc-detexample-" + std::to_string(getpid()));
    fs::create_directories(dir);

    // Nine sets of a 3 x 3 matrix whose element (i, j) of set s is s·100 + i·10 + j.
    records::MatrixSets sets;
    sets.n = 3;
    for (int s = 0; s < 9; ++s) {
        RealMatrix<double> m(3, 3);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) m(i, j) = s * 100 + std::min(i, j) * 10 + std::max(i, j);
        sets.L.push_back(m);
        sets.C.push_back(m);
    }
    ASSERT_TRUE(records::writeMatrixPair({(dir / "pcb_L.det").string(), (dir / "pcb_c.det").string()}, sets));
    const std::string matrix =
        runPython(dir, matrixExample[0] + "print(' '.join(str(int(v)) for v in L.flatten()))\n");
    EXPECT_EQ(matrix, "411 412 413 412 422 423 413 423 433\n");

    SweepResult result;
    for (int k = 1; k <= 9; ++k) {
        result.nearMag[k] = float(k);
        result.nearPhase[k] = float(10 + k);
        result.farMag[k] = float(20 + k);
        result.farPhase[k] = float(30 + k);
    }
    ASSERT_TRUE(results::writeSweepResult((dir / "dynamic.det").string(), result));
    const std::string steps = runPython(
        dir, "import numpy as np\n" + resultExample[0] +
                 "print(int(near_mag[4]), int(near_phase[0]), int(far_mag[8]), int(far_phase[4]))\n");
    EXPECT_EQ(steps, "5 11 29 35\n");
    fs::remove_all(dir);
}

}  // namespace
