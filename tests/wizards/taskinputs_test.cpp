// A wizard's inputs as a task file keeps them: every layout's entries by key read back as
// the same inputs, an entry left out takes its box's initial text, and what the wizard has
// not is refused with the field named.
#include <gtest/gtest.h>

#include "taskinputs.h"

namespace {

using wizard::Inputs;

// Round trip through the task form: inputs become keyed entries by taskInputs, and inputsOfTask
// must rebuild the same layout index, texts, items and sweep. The texts are numbered, "0.5",
// "1.5", "2.5", so two entries exchanged on the way would show as a difference.
TEST(TaskInputs, EveryLayoutsEntriesReadBackAsTheSameInputs) {
    for (const wizard::Description* d : wizard::wizards()) {
        for (std::size_t l = 0; l < d->layouts.size(); ++l) {
            const wizard::Layout& layout = d->layouts[l];
            SCOPED_TRACE(std::string(d->key) + " " + std::string(layout.key));
            Inputs in;
            in.layout = int(l);
            for (std::size_t k = 0; k < layout.parameters.size(); ++k) in.texts.push_back(std::to_string(k) + ".5");
            // Items are given just to layouts that have item fields, because inputsOfTask refuses
            // them elsewhere. Each of the three items holds one text per item field.
            if (!layout.item.empty())  // texts as typed, an empty one and blanks included
                in.items = {std::vector<std::string>(layout.item.size(), "0.25"),
                            std::vector<std::string>(layout.item.size(), " x"), std::vector<std::string>(layout.item.size())};
            // Where several parameters can be swept, the last one is kept; a layout with none
            // leaves the sweep null, so that state makes the round trip too.
            for (const wizard::Parameter& p : layout.parameters)
                if (p.sweep) in.sweep = p.sweep;
            const taskdocument::WizardInputs task = wizard::taskInputs(*d, in);
            EXPECT_EQ(task.layout, layout.key);
            Inputs back;
            // A refusal tests true, so false here means the task was accepted; the comparisons
            // below have no meaning otherwise.
            ASSERT_FALSE(wizard::inputsOfTask(*d, task, back));
            EXPECT_EQ(back.layout, in.layout);
            EXPECT_EQ(back.texts, in.texts);
            EXPECT_EQ(back.items, in.items);
            // Sweeps are compared by key, with null standing as "", which lets a layout without a
            // sweep compare equal.
            EXPECT_EQ(back.sweep ? back.sweep->key : "", in.sweep ? in.sweep->key : "");
        }
    }
}

TEST(TaskInputs, AnEntryLeftOutTakesItsInitialText) {
    const wizard::Description& pcb = wizard::description(linetypes::Wizard::pcb);
    taskdocument::WizardInputs task;
    // The layout key stays empty and is accepted for this wizard; the expected texts are therefore
    // those of layouts[0].
    task.values = {{"width", "0.3"}};
    Inputs in;
    ASSERT_FALSE(wizard::inputsOfTask(pcb, task, in));
    std::vector<std::string> want = wizard::initialTexts(pcb.layouts[0]);
    // Just the entry keyed "width" differs from the initial texts.
    for (std::size_t k = 0; k < want.size(); ++k)
        if (pcb.layouts[0].parameters[k].key == "width") want[k] = "0.3";
    EXPECT_EQ(in.texts, want);
}

TEST(TaskInputs, WhatTheWizardHasNotIsRefusedNamingTheField) {
    struct Case {
        const char* name;
        linetypes::Wizard wizard;
        taskdocument::WizardInputs task;
        const char* field;
    };
    // The braces give layout, values, items and sweep in that order. An empty layout key is
    // refused for the wire wizard, while the pcb and ribbon cases with the same empty key get past
    // it to another field. Items are numbered from 1 in the field name: the unknown "z" sits in
    // the second item, hence items[2].z.
    const Case cases[] = {
        {"an unknown entry", linetypes::Wizard::pcb, {"", {{"colour", "red"}}, {}, ""}, "wizard.inputs.colour"},
        {"a layout of another wizard", linetypes::Wizard::pcb, {"plane", {}, {}, ""}, "wizard.layout"},
        {"no layout for the wires", linetypes::Wizard::wire, {"", {}, {}, ""}, "wizard.layout"},
        {"items where there are none", linetypes::Wizard::ribbon, {"", {}, {{{"x", "1"}}}, ""}, "wizard.items"},
        {"an item's unknown entry", linetypes::Wizard::wire, {"free", {}, {{}, {{"z", "1"}}}, ""},
         "wizard.items[2].z"},
        {"another wizard's sweep", linetypes::Wizard::ribbon, {"", {}, {}, "pcb.spacing"}, "wizard.sweep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inputs in;
        const taskdocument::Refusal r = wizard::inputsOfTask(wizard::description(c.wizard), c.task, in);
        EXPECT_EQ(r.problem, taskdocument::Problem::fieldWrong);
        EXPECT_EQ(r.field, c.field);
    }
}

}  // namespace
