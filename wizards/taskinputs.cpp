/*
 * Converts a wizard's entries between the form's positional texts and the keyed texts of a task
 * document. The layout in the wizard's description links the two: the text at position k belongs
 * to the layout's parameter k. Writing pairs each text with its key, while reading looks each
 * parameter up by key and refuses keys the layout lacks. A refusal carries the path of the
 * offending field.
 */
#include "taskinputs.h"

namespace wizard {
namespace {

taskdocument::Refusal wrong(const std::string& field) {
    taskdocument::Refusal r;
    r.problem = taskdocument::Problem::fieldWrong;
    r.field = field;
    return r;
}

// The result points into texts, so it is valid only while texts lives unchanged. If a key occurs
// twice, the first entry wins.
const std::string* find(const taskdocument::KeyTexts& texts, std::string_view key) {
    for (const auto& [k, t] : texts)
        if (k == key) return &t;
    return nullptr;
}

// A key the entries do not have; none when every key is theirs.
const std::string* unknown(const taskdocument::KeyTexts& texts, std::span<const Parameter> entries) {
    for (const auto& [k, t] : texts) {
        bool known = false;
        for (const Parameter& p : entries) known = known || p.key == k;
        if (!known) return &k;
    }
    return nullptr;
}

}  // namespace

// inputs.layout must already be a valid index into d.layouts; it is not checked here.
taskdocument::WizardInputs taskInputs(const Description& d, const Inputs& inputs) {
    taskdocument::WizardInputs out;
    const Layout& layout = d.layouts[std::size_t(inputs.layout)];
    out.layout = std::string(layout.key);
    // Stops at the shorter of the two lists, so surplus texts are dropped and missing ones get no
    // entry.
    for (std::size_t k = 0; k < layout.parameters.size() && k < inputs.texts.size(); ++k)
        out.values.emplace_back(std::string(layout.parameters[k].key), inputs.texts[k]);
    for (const std::vector<std::string>& item : inputs.items) {
        taskdocument::KeyTexts texts;
        for (std::size_t k = 0; k < layout.item.size() && k < item.size(); ++k)
            texts.emplace_back(std::string(layout.item[k].key), item[k]);
        out.items.push_back(std::move(texts));
    }
    if (inputs.sweep) out.sweep = std::string(inputs.sweep->key);
    return out;
}

taskdocument::Refusal inputsOfTask(const Description& d, const taskdocument::WizardInputs& task, Inputs& inputs) {
    Inputs in;
    // -1 marks that no layout key has matched yet.
    in.layout = -1;
    for (std::size_t k = 0; k < d.layouts.size(); ++k)
        if (d.layouts[k].key == task.layout) in.layout = int(k);
    if (in.layout < 0) return wrong("wizard.layout");
    const Layout& layout = d.layouts[std::size_t(in.layout)];
    if (const std::string* key = unknown(task.values, layout.parameters)) return wrong("wizard.inputs." + *key);
    for (const Parameter& p : layout.parameters) {
        const std::string* t = find(task.values, p.key);
        // An omitted parameter takes its initial text, whereas an omitted item field below stays
        // empty.
        in.texts.push_back(t ? *t : std::string(p.initial));
    }
    if (!task.items.empty() && layout.item.empty()) return wrong("wizard.items");
    for (std::size_t i = 0; i < task.items.size(); ++i) {
        if (const std::string* key = unknown(task.items[i], layout.item))
            return wrong("wizard.items[" + std::to_string(i + 1) + "]." + *key);
        std::vector<std::string> item;
        for (const Parameter& p : layout.item) {
            const std::string* t = find(task.items[i], p.key);
            item.push_back(t ? *t : std::string());
        }
        in.items.push_back(std::move(item));
    }
    if (!task.sweep.empty()) {
        const linetypes::SweptQuantity* q = linetypes::sweptByKey(task.sweep);
        // A known quantity is not enough: the chosen layout must also have a parameter that sweeps
        // it.
        const Parameter* p = q ? sweptParameter(layout, *q) : nullptr;
        if (!p) return wrong("wizard.sweep");
        in.sweep = p->sweep;
    }
    // Assigned only after every check has passed, so a refusal leaves the caller's inputs
    // untouched.
    inputs = std::move(in);
    return {};
}

}  // namespace wizard
