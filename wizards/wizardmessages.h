#pragma once
// What the wizards say when they refuse an entry or a run: each outcome's message
// box, in one table that the wizard windows and the command-line tool both read.
#include <string>
#include <string_view>

#include "pcbwizard.h"
#include "planelines.h"
#include "planesynthesis.h"
#include "ribboncl.h"
#include "wireentry.h"

namespace wizardmessages {

enum class Icon { exclamation, critical };

struct Message {
    std::string text;
    std::string_view title;
    Icon icon;
};

// An inversion met a singular matrix; the printed-circuit wizard also prints it.
inline const Message kSingular{"SINGULAR MATRIX", "error", Icon::critical};
inline const Message kUnreasonable{"参数不合理,无法计算!", "error", Icon::exclamation};
inline const Message kFileError{"文件读写错误", "error", Icon::critical};

// The checks of the printed-circuit wizard's entries (PcbOutcome::ok has no message).
Message pcbMessage(PcbOutcome outcome);

// A ribbon-cable run that did not come to Ok (nor was cancelled, which says nothing).
Message ribbonMessage(ribbon::Status status);

// A wire-wizard entry that was refused; closing: the entry of the last wire, which the
// wizard's computing button closes.
Message wireMessage(WireEntry entry, bool closing);

// The ground-plane wizard's refusals; an entry refused is named with its range.
Message planeMessage(const plane::Checked& checked);
Message planeMessage(plane::Outcome outcome);
// A synthesis that found nothing; one out of reach names the impedances the bracket reaches.
Message synthesisMessage(const plane::Synthesis& s, plane::SolveFor what);

}  // namespace wizardmessages
