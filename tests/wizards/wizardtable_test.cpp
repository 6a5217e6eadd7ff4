// Each wizard as its table describes it: the table's entries and sweeps agree with the line
// type's quantities, every sweep it offers runs nine sets through the solver with its progress
// told to the end, and the exports name the swept quantity by its entry and its key.
#include "wizardtable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "runcomments.h"
#include "wizardmessages.h"

namespace {

using linetypes::Wizard;

// Entries every wizard accepts, per layout.
struct Valid {
    const char* name;
    Wizard wizard;
    int layout;
    std::vector<std::string> texts;
    std::vector<std::vector<std::string>> items;
};
const Valid kValid[] = {
    {"pcb", Wizard::pcb, 0, {"3", "6", "1", "0.5", "0.3", "1.194", "4.7"}, {}},
    {"ribbon", Wizard::ribbon, 0, {"3", "4", "1", "0.2", "0.2", "3", "1.5"}, {}},
    {"wires around a wire", Wizard::wire, 0, {"2", "2.3", "1", "0.5"}, {{"0.5", "0.01", "0"}, {"0.4", "0", "0.012"}}},
    {"wires in a shield", Wizard::wire, 1, {"2", "2.3", "1", "5"}, {{"0.5", "2", "0"}, {"0.4", "2.5", "120"}}},
    {"wires above a plane", Wizard::wire, 2, {"2", "1", "1"}, {{"0.5", "0.01", "0"}, {"0.5", "0.012", "0.004"}}},
    {"microstrip under a cover", Wizard::plane, 0, {"2", "0.3", "0.2", "0.035", "0.2", "4.3", "0.02", "3.5"}, {}},
    {"stripline off centre", Wizard::plane, 1, {"2", "0.15", "0.2", "0.035", "0.5", "4.3", "0.05"}, {}},
};

double number(const std::string& text) {
    double v = std::nan("");
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

wizard::Inputs inputsOf(const Valid& v) { return {v.layout, v.texts, v.items, nullptr}; }

bool isAscii(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c > ' ' && c < 127; });
}

// The bar is at its end, and one step less would not be: it reached the end with the last
// step of the run, not before (the fraction shown stops at 1).
void expectAtTheEndJustNow(Progress& progress) {
    EXPECT_EQ(progress.state().fraction, 1.0);
    progress.advance(-1);
    EXPECT_LT(progress.state().fraction, 1.0);
}

TEST(WizardTable, EveryEntryHasItsOwnAsciiKeyAndEveryQuantityOfTheLineTypeIsOffered) {
    for (const wizard::Description* d : wizard::wizards()) {
        SCOPED_TRACE(std::string(d->key));
        EXPECT_EQ(&wizard::description(d->wizard), d);
        std::set<std::string_view> offered;
        for (const wizard::Layout& l : d->layouts) {
            std::set<std::string_view> keys;
            for (std::span<const wizard::Parameter> entries : {l.parameters, l.item})
                for (const wizard::Parameter& p : entries) {
                    EXPECT_TRUE(isAscii(p.key)) << p.key;
                    EXPECT_TRUE(keys.insert(p.key).second) << p.key;
                    EXPECT_FALSE(p.label.empty()) << p.key;
                    EXPECT_LE(p.min, p.max) << p.key;
                    if (!p.sweep) continue;
                    offered.insert(p.sweep->key);
                    EXPECT_FALSE(p.sweepNotice.empty()) << p.key;
                    EXPECT_EQ(wizard::sweptParameter(l, *p.sweep), &p);
                }
        }
        std::set<std::string_view> quantities;
        for (const linetypes::SweptQuantity& q : linetypes::lineType(d->wizard).sweeps) quantities.insert(q.key);
        EXPECT_EQ(offered, quantities);
    }
}

TEST(WizardTable, EverySweepRunsNineSetsAndItsProgressReachesTheEnd) {
    for (const Valid& v : kValid) {
        SCOPED_TRACE(v.name);
        const wizard::Description& d = wizard::description(v.wizard);
        const wizard::Layout& layout = d.layouts[size_t(v.layout)];
        {
            Progress progress;
            const wizard::Solution single = d.solve(inputsOf(v), &progress);
            ASSERT_EQ(single.code, wizard::Code::ok);
            EXPECT_EQ(single.sets.L.size(), 1u);
            expectAtTheEndJustNow(progress);
            EXPECT_EQ(progress.state().passesDone, 1);
            EXPECT_EQ(single.run.sweptKey, "");
        }
        for (std::span<const wizard::Parameter> entries : {layout.parameters, layout.item})
            for (size_t k = 0; k < entries.size(); ++k) {
                const wizard::Parameter& p = entries[k];
                if (!p.sweep) continue;
                SCOPED_TRACE(std::string(p.key));
                wizard::Inputs in = inputsOf(v);
                in.sweep = p.sweep;
                Progress progress;
                const wizard::Solution s = d.solve(in, &progress);
                ASSERT_EQ(s.code, wizard::Code::ok);
                ASSERT_EQ(s.sets.L.size(), 9u);
                ASSERT_EQ(s.run.sets.size(), 9u);
                // Regression: the board's sweep told its progress nine times over and stopped at 1/9.
                expectAtTheEndJustNow(progress);
                EXPECT_EQ(progress.state().passes, 9);
                EXPECT_EQ(progress.state().passesDone, 9);
                // The export names the quantity as the line type does, and by its key.
                const std::vector<std::string> lines = exchange::runDescription(s.run);
                EXPECT_NE(std::find(lines.begin(), lines.end(), "swept: " + std::string(p.sweep->exportName)),
                          lines.end());
                EXPECT_NE(std::find(lines.begin(), lines.end(), "swept key: " + std::string(p.sweep->key)),
                          lines.end());
                // Set 5 holds the entered value (a radius sweep, every radius: its factor 1).
                const bool item = entries.data() == layout.item.data();
                const double entered = p.sweep->divisor == 20 ? 1 : number(item ? v.items[0][k] : v.texts[k]);
                EXPECT_DOUBLE_EQ(number(s.run.sets[4].sweptValue), entered);
                EXPECT_NEAR(number(s.run.sets[0].sweptValue), entered * (p.sweep->divisor - 4) / p.sweep->divisor,
                            1e-6 * entered);
            }
    }
}

// Regression: the board's export named a thickness sweep after the spacing's row, so its
// files said the spacing was swept and gave spacings for the sets.
TEST(WizardTable, ABoardThicknessSweepIsExportedAsTheThicknessNotTheSpacing) {
    wizard::Inputs in = inputsOf(kValid[0]);
    in.sweep = &linetypes::swept::pcbThickness;
    const wizard::Solution s = wizard::description(Wizard::pcb).solve(in, nullptr);
    ASSERT_EQ(s.code, wizard::Code::ok);
    EXPECT_EQ(s.run.swept, "板厚度");
    EXPECT_EQ(s.run.sweptUnit, "mm");
    EXPECT_EQ(s.run.sweptKey, "pcb.thickness");
    EXPECT_EQ(exchange::setDescription(s.run, 4), "板厚度 = 1.194 mm");
}

// Every code the solvers return but ok and cancelled has its box; those two say nothing.
TEST(WizardMessages, EveryRefusalHasItsBoxAndOkAndCancelledHaveNone) {
    using wizard::Code;
    for (Code c = Code::ok; c <= Code::planeTarget; c = Code(int(c) + 1)) {
        const wizardmessages::Message m = wizardmessages::message(c);
        EXPECT_EQ(m.text.empty(), c == Code::ok || c == Code::cancelled) << int(c);
        if (!m.text.empty()) {
            EXPECT_FALSE(m.title.empty()) << int(c);
        }
    }
    EXPECT_EQ(wizardmessages::message(Code::pcbIncomplete).text, "参数不全!");
    EXPECT_EQ(wizardmessages::message(Code::wireMissingClosing).title, "Error");
}

// The solver refuses what the window refuses, with the window's code, and computes nothing.
TEST(WizardTable, RefusedEntriesComeBackAsTheirCodesWithNothingComputed) {
    struct Case {
        const char* what;
        size_t valid;
        size_t entry;  // the entry changed, or the item's entry when item is set
        bool item;
        const char* text;
        wizard::Code code;
    };
    const Case cases[] = {
        {"pcb, one land", 0, 0, false, "1", wizard::Code::pcbFewLands},
        {"pcb, reference beyond N", 0, 2, false, "4", wizard::Code::pcbRefBeyondN},
        {"pcb, no width", 0, 3, false, "", wizard::Code::pcbIncomplete},
        {"pcb, spacing 0", 0, 4, false, "0", wizard::Code::pcbSpacingNotPositive},
        {"ribbon, no radius", 1, 3, false, "", wizard::Code::ribbonMissing},
        {"ribbon, insulations overlap", 1, 6, false, "0.79", wizard::Code::ribbonOverlap},
        {"ribbon, reference beyond N", 1, 2, false, "4", wizard::Code::ribbonWireCount},
        {"wires, no ER", 2, 1, false, "", wizard::Code::wireMissing},
        {"wires, the last one's radius missing", 2, 0, true, "", wizard::Code::wireMissingClosing},
        {"wires, beyond the shield", 3, 1, true, "5", wizard::Code::wireOutsideShield},
        {"wires, on the plane", 4, 1, true, "0.0001", wizard::Code::wireOverlap},
        {"microstrip, width 0", 5, 1, false, "0", wizard::Code::planeEntry},
        {"stripline, lands through a plane", 6, 6, false, "0.3", wizard::Code::planeOutsidePlanes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Valid& v = kValid[c.valid];
        wizard::Inputs in = inputsOf(v);
        (c.item ? in.items.back()[c.entry] : in.texts[c.entry]) = c.text;
        const wizard::Solution s = wizard::description(v.wizard).solve(in, nullptr);
        EXPECT_EQ(s.code, c.code);
        EXPECT_TRUE(s.sets.L.empty());
        EXPECT_TRUE(s.run.sets.empty());
    }
}

}  // namespace
