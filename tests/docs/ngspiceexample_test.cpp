// The user guide's ngspice example, run as a reader would run it: its emcalc-cli command
// exports the board pair, ngspice runs its netlist cleanly, and the near-end voltages it
// measures before the first reflection are the divider of the line's characteristic
// impedance matrix and the 50 ohm source.
#include <gtest/gtest.h>
#include <unistd.h>

#include <Eigen/Dense>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "characteristic.h"
#include "exportreadback.h"

namespace {

namespace fs = std::filesystem;

// The fenced blocks of the guide in the given language that hold the given text.
std::vector<std::string> blocks(const std::string& language, const std::string& holding) {
    std::ifstream guide(EMCALC_GUIDE);
    std::vector<std::string> found;
    std::string line, block;
    bool inside = false;
    while (std::getline(guide, line)) {
        if (!inside && line == "```" + language) {
            inside = true;
            block.clear();
        } else if (inside && line == "```") {
            inside = false;
            if (block.find(holding) != std::string::npos) found.push_back(block);
        } else if (inside) {
            block += line + "\n";
        }
    }
    return found;
}

int shell(const fs::path& dir, const std::string& command) {
    return std::system(("cd '" + dir.string() + "' && " + command).c_str());
}

double measured(const std::string& output, const std::string& name) {
    const std::regex line("\\n" + name + "\\s*=\\s*([-+0-9.eE]+)");
    std::smatch m;
    return std::regex_search(output, m, line) ? std::stod(m[1].str()) : NAN;
}

TEST(GuideExample, TheNgspiceNetlistRunsAndGivesTheImpedanceDivider) {
    if (!fs::exists("/usr/bin/ngspice")) GTEST_SKIP() << "ngspice is not installed";
    const std::vector<std::string> command = blocks("sh", "--format spice"),
                                   netlist = blocks("spice", ".include");
    ASSERT_EQ(command.size(), 1u) << "the export command";
    ASSERT_EQ(netlist.size(), 1u) << "the netlist";
    ASSERT_EQ(command[0].rfind("emcalc-cli ", 0), 0u);
    const fs::path dir = fs::temp_directory_path() / ("emcalc-ngspiceexample-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string cli =
        std::string("'") + EMCALC_CLI + "'" + command[0].substr(std::string("emcalc-cli").size());
    ASSERT_EQ(shell(dir, cli), 0) << cli;
    // The same wizard's matrices, as CSV.
    const std::string csv =
        std::regex_replace(cli, std::regex("--format spice -o board.cir"), "-o board.csv");
    ASSERT_EQ(shell(dir, csv), 0) << csv;
    std::ofstream(dir / "step.cir") << netlist[0];
    ASSERT_EQ(shell(dir, "/usr/bin/ngspice -b step.cir > step.log 2>&1"), 0);
    const std::string out = readback::readText((dir / "step.log").string());
    std::string lower = out;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(lower.find("warning"), std::string::npos) << out;
    EXPECT_EQ(lower.find("error"), std::string::npos) << out;

    const readback::MatrixCsv m = readback::readMatrixCsv((dir / "board.csv").string());
    ASSERT_TRUE(m.ok);
    Eigen::MatrixXd L(2, 2), C(2, 2);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            L(i, j) = m.values.at({1, "L", i + 1, j + 1});
            C(i, j) = m.values.at({1, "C", i + 1, j + 1});
        }
    characteristic::Figures f;
    ASSERT_EQ(characteristic::figures(L, C, f), characteristic::Status::ok);
    const Eigen::Vector2d v =
        f.Zc * (f.Zc + 50 * Eigen::Matrix2d::Identity()).partialPivLu().solve(Eigen::Vector2d(1, 0));
    EXPECT_NEAR(measured(out, "vnear"), v(0), 1e-3) << out;
    EXPECT_NEAR(measured(out, "vnext"), v(1), 1e-3) << out;
    EXPECT_GT(std::abs(v(1)), 1e-3);  // the pair couples: the quiet land's voltage is no zero by chance
    fs::remove_all(dir);
}

}  // namespace
