/*
 * Translates the outcome codes of the three wizards into message boxes, one switch per wizard.
 * Specific refusals return their own text, title and icon; the remaining codes break out of the
 * switch and share kUnreasonable. The functions keep no state.
 */
#include "wizardmessages.h"

#include "pcbconstants.h"

namespace wizardmessages {

Message pcbMessage(PcbOutcome outcome) {
    switch (outcome) {
        case PcbOutcome::fewLands:
            return {"N不能为1或0\n请重新输入", "error", Icon::exclamation};
        case PcbOutcome::refBeyondN:
            return {"参考导线标号不能超过导线总数目\n请重新输入", "Warning", Icon::critical};
        case PcbOutcome::incomplete:
            return {"参数不全!", "error", Icon::exclamation};
        case PcbOutcome::spacingNotPositive:
            return {"导体间隔应大于宽度!", "warning", Icon::critical};
        case PcbOutcome::tooLarge:
            // Built from the constant so the number shown follows the limit. Only the text may be
            // assembled at run time: title is a string_view and needs a literal that outlives the
            // call.
            return {kUnreasonable.text + "\n导体数目×分段数不能超过" + std::to_string(pcbconst::maxSegments), "error",
                    Icon::exclamation};
        // ok and cancelled get the general refusal too, so callers must sort them out before
        // asking for a message.
        case PcbOutcome::ok:
        case PcbOutcome::unreasonable:
        case PcbOutcome::singular:
        case PcbOutcome::cancelled:
            break;
    }
    return kUnreasonable;
}

Message ribbonMessage(ribbon::Status status) {
    using ribbon::Status;
    switch (status) {
        case Status::MissingInput:
            return {"请输入参数", "error", Icon::exclamation};
        case Status::Overlap:
            return {"导线间距不合理", "warning", Icon::critical};
        case Status::WireCount:
            return {"传输线数不合理(应>1个)", "error", Icon::exclamation};
        // Has its own box here, whereas pcbMessage answers singular with the general text.
        case Status::Singular:
            return kSingular;
        case Status::FileError:
            return kFileError;
        case Status::TooLarge:
            return {kUnreasonable.text + "\n传输线数目×傅立叶系数的个数不能超过" + std::to_string(ribbon::kMaxOrder),
                    "error", Icon::exclamation};
        // Listed instead of using a default, which lets a compiler warn when a new status has no
        // case.
        case Status::Ok:
        case Status::Unreasonable:
        case Status::Cancelled:
            break;
    }
    return kUnreasonable;
}

Message wireMessage(WireEntry entry, bool closing) {
    switch (entry) {
        case WireEntry::missing:
            // closing changes nothing but the capital letter of this title; the other refusals
            // ignore it.
            return {"请输入参数", closing ? "Error" : "error", Icon::exclamation};
        case WireEntry::overlap:
            return {"导线间隔不合理(位置重叠)", "警告", Icon::critical};
        case WireEntry::outsideShield:
            return {"导线间隔不合理(超出屏蔽罩)", "警告", Icon::critical};
        case WireEntry::ok:
        case WireEntry::unreasonable:
            break;
    }
    return kUnreasonable;
}

}  // namespace wizardmessages
