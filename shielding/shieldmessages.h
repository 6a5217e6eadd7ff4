#pragma once
// What the shielding calculators say when they refuse an input: each refusal's message
// box, its text, title and icon, for each calculator. The calculators report a code; this
// table alone holds the texts.
#include <string_view>

#include "shieldcalc.h"

namespace shielding {

enum class MessageIcon { question, exclamation };

struct Message {
    std::string_view text;
    std::string_view title;
    MessageIcon icon;
};

Message message(Calculator calculator, Refusal refusal);

}  // namespace shielding
