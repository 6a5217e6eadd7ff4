/*
 * Gathers the wizards' descriptions in one array and answers lookups in it. Only addresses are
 * stored, so building the array does not depend on the descriptions being initialised first.
 */
#include "wizardtable.h"

#include <stdexcept>

namespace wizard {

extern const Description kPcbDescription, kRibbonDescription, kWireDescription, kPlaneDescription;

namespace {
// In the order of the line types.
const Description* const kWizards[] = {&kPcbDescription, &kRibbonDescription, &kWireDescription,
                                       &kPlaneDescription};
}  // namespace

std::span<const Description* const> wizards() { return kWizards; }

const Description& description(linetypes::Wizard w) {
    for (const Description* d : kWizards)
        if (d->wizard == w) return *d;
    // Reached when a line type has no entry in kWizards.
    throw std::logic_error("a wizard without a description");
}

// Searches the layout's own entries before those of its repeated item.
const Parameter* sweptParameter(const Layout& layout, const linetypes::SweptQuantity& quantity) {
    for (std::span<const Parameter> entries : {layout.parameters, layout.item})
        for (const Parameter& p : entries)
            if (sweeps(p.sweep, quantity)) return &p;
    return nullptr;
}

// Keeps the order of the parameters, as Inputs::texts expects; item entries are left out.
std::vector<std::string> initialTexts(const Layout& layout) {
    std::vector<std::string> texts;
    for (const Parameter& p : layout.parameters) texts.emplace_back(p.initial);
    return texts;
}

}  // namespace wizard
