#pragma once
// What the wizards say when they refuse an entry or a run: each outcome code's message box,
// in one table that the wizard windows and the command-line tool both read.
#include <string>
#include <string_view>

#include "wizardcode.h"

namespace wizardmessages {

enum class Icon { exclamation, critical };

// The texts are the Chinese ones; `source` and `title` are marked for the translators, and
// the windows and the command line show them in the language installed, `limit` in place of
// the source's %1. A message without a source shows its text as it is.
struct Message {
    std::string text;  // empty for the codes that say nothing (ok, cancelled)
    std::string_view title;
    Icon icon;
    std::string_view source;
    int limit;
};

Message message(wizard::Code code);

// A solution's refusal: its own text where it has one, else its code's.
Message message(wizard::Code code, const std::string& refusal);

}  // namespace wizardmessages
