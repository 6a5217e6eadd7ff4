#include "wizardmessages.h"

#include "pcbconstants.h"
#include "ribboncl.h"

namespace wizardmessages {

namespace {
const std::string kUnreasonable = "参数不合理,无法计算!";
}  // namespace

Message message(wizard::Code code) {
    using wizard::Code;
    switch (code) {
        case Code::ok:
        case Code::cancelled:
            return {"", "", Icon::exclamation};
        case Code::singular:
            return {"SINGULAR MATRIX", "error", Icon::critical};
        case Code::unreasonable:
            break;
        case Code::fileError:
            return {"文件读写错误", "error", Icon::critical};
        case Code::pcbFewLands:
            return {"N不能为1或0\n请重新输入", "error", Icon::exclamation};
        case Code::pcbRefBeyondN:
            return {"参考导线标号不能超过导线总数目\n请重新输入", "Warning", Icon::critical};
        case Code::pcbIncomplete:
            return {"参数不全!", "error", Icon::exclamation};
        case Code::pcbSpacingNotPositive:
            return {"导体间隔应大于宽度!", "warning", Icon::critical};
        case Code::pcbTooLarge:
            return {kUnreasonable + "\n导体数目×分段数不能超过" + std::to_string(pcbconst::maxSegments), "error",
                    Icon::exclamation};
        case Code::ribbonMissing:
            return {"请输入参数", "error", Icon::exclamation};
        case Code::ribbonOverlap:
            return {"导线间距不合理", "warning", Icon::critical};
        case Code::ribbonWireCount:
            return {"传输线数不合理(应>1个)", "error", Icon::exclamation};
        case Code::ribbonTooLarge:
            return {kUnreasonable + "\n传输线数目×傅立叶系数的个数不能超过" + std::to_string(ribbon::kMaxOrder),
                    "error", Icon::exclamation};
        case Code::wireMissing:
            return {"请输入参数", "error", Icon::exclamation};
        case Code::wireMissingClosing:
            return {"请输入参数", "Error", Icon::exclamation};
        case Code::wireOverlap:
            return {"导线间隔不合理(位置重叠)", "警告", Icon::critical};
        case Code::wireOutsideShield:
            return {"导线间隔不合理(超出屏蔽罩)", "警告", Icon::critical};
        case Code::planeEntry:
            return {"请输入参数", "error", Icon::exclamation};
        case Code::planeOutsidePlanes:
            return {"导体超出两平面之间的介质", "error", Icon::exclamation};
        case Code::planeNoGapToSweep:
            return {"单根导体没有线间距可扫描", "error", Icon::exclamation};
        case Code::planeTarget:
            return {"目标阻抗无法达到", "目标阻抗", Icon::exclamation};
    }
    return {kUnreasonable, "error", Icon::exclamation};
}

Message message(wizard::Code code, const std::string& refusal) {
    Message m = message(code);
    if (!refusal.empty()) m.text = refusal;
    return m;
}

}  // namespace wizardmessages
