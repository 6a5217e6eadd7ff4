#include "wizardmessages.h"

#include <cstdio>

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
            return {kUnreasonable.text + "\n导体数目×分段数不能超过" + std::to_string(pcbconst::maxSegments), "error",
                    Icon::exclamation};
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
        case Status::Singular:
            return kSingular;
        case Status::FileError:
            return kFileError;
        case Status::TooLarge:
            return {kUnreasonable.text + "\n传输线数目×傅立叶系数的个数不能超过" + std::to_string(ribbon::kMaxOrder),
                    "error", Icon::exclamation};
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

namespace {

// A number as the messages show it: up to four significant digits.
std::string shown(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

}  // namespace

Message planeMessage(const plane::Checked& checked) {
    using plane::Outcome;
    if (checked.parameter < 0) return planeMessage(checked.outcome);
    const plane::Parameter& p = plane::parameters(checked.geometry.kind)[checked.parameter];
    const std::string label(p.label);
    std::string unit;
    if (!p.unit.empty()) unit.append(" ").append(p.unit);
    switch (checked.outcome) {
        case Outcome::incomplete:
            return {"请输入参数: " + label, "error", Icon::exclamation};
        case Outcome::notANumber:
        case Outcome::outOfRange:
            if (p.key == "lands") return {label + "应为1到9的整数", "error", Icon::exclamation};
            return {label + "应" + (p.minExcluded ? "大于" : "不小于") + shown(p.min) + unit + "且不大于" +
                        shown(p.max) + unit,
                    "error", Icon::exclamation};
        default:
            break;
    }
    return planeMessage(checked.outcome);
}

Message planeMessage(plane::Outcome outcome) {
    using plane::Outcome;
    switch (outcome) {
        case Outcome::outsidePlanes:
            return {"导体超出两平面之间的介质", "error", Icon::exclamation};
        case Outcome::noGapToSweep:
            return {"单根导体没有线间距可扫描", "error", Icon::exclamation};
        case Outcome::singular:
            return kSingular;
        case Outcome::incomplete:
            return {"请输入参数", "error", Icon::exclamation};
        default:
            break;
    }
    return kUnreasonable;
}

Message synthesisMessage(const plane::Synthesis& s, plane::SolveFor what) {
    using O = plane::Synthesis::Outcome;
    const std::string quantity = what == plane::SolveFor::width ? "线宽" : "线间距";
    switch (s.outcome) {
        case O::needsOneLand:
            return {"目标特性阻抗 Z0 只用于单根导体(导体数目 1)", "目标阻抗", Icon::exclamation};
        case O::needsPair:
            return {"目标差分阻抗 Zdiff 只用于一对导体(导体数目 2)", "目标阻抗", Icon::exclamation};
        case O::gapOfOneLand:
            return {"单根导体没有线间距可求", "目标阻抗", Icon::exclamation};
        case O::unreachable:
            return {"目标阻抗无法达到: " + quantity + "在 " + shown(s.narrowest) + " mm 至 " + shown(s.widest) +
                        " mm 之间时, 阻抗只在 " + shown(s.low) + " Ω 至 " + shown(s.high) + " Ω 之间",
                    "目标阻抗", Icon::exclamation};
        case O::ok:
        case O::failed:
            break;
    }
    return kUnreasonable;
}

}  // namespace wizardmessages
