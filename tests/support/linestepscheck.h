#pragma once
// The nine steps of emcalc-cli line's CSV against the result file a window's run wrote: each
// step's number and its near-end and far-end magnitude and phase, the same float to the bit.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "recordfile.h"

namespace linesteps {

inline void expectCsvEqualsResultFile(const std::string& csvText, records::RecordFile& result) {
    std::istringstream csv(csvText);
    int step = 0;
    for (std::string row; std::getline(csv, row);) {
        if (row.empty() || row[0] == '#' || row.rfind("step", 0) == 0) continue;
        ++step;
        std::vector<std::string> cols;
        std::stringstream r(row);
        for (std::string col; std::getline(r, col, ',');) cols.push_back(col);
        ASSERT_EQ(cols.size(), 6u) << row;
        EXPECT_EQ(cols[0], std::to_string(step));
        for (int k = 0; k < 4; ++k) {  // near magnitude, near phase, far magnitude, far phase
            const float a = std::stof(cols[2 + k]), b = float(result.read(9 * k + step));
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "step " << step << " column " << k << ": " << cols[2 + k];
        }
    }
    EXPECT_EQ(step, 9);
}

}  // namespace linesteps
