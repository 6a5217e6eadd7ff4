/*
 * Maps each outcome code to the text, title and icon of its message box. The one-argument message
 * picks the entry, building it through plain or, where the text quotes a limit, through limited.
 * The two-argument form starts from that result and puts a refusal's own wording in its place.
 */
#include "wizardmessages.h"

#include "pcbconstants.h"
#include "ribboncl.h"
#include "trmark.h"

namespace wizardmessages {

namespace {
// Texts used by more than one code are named here, so that their wording stays identical.
constexpr const char* kUnreasonable = EMCALC_TR("wizardmessages", "参数不合理,无法计算!");
constexpr const char* kEnterParameters = EMCALC_TR("wizardmessages", "请输入参数");
constexpr const char* kError = EMCALC_TR("wizardmessages", "error");

// text is copied into a string, while title and source are only views. The arguments must
// therefore be literals or other static strings.
Message plain(const char* text, const char* title, Icon icon) { return {text, title, icon, text, 0}; }

// A message that names a limit: its text with the limit in place of %1.
Message limited(const char* source, int limit, const char* title, Icon icon) {
    // The source must contain %1: without it find returns npos and replace throws
    // std::out_of_range. With a limit of 120, the two characters %1 become 120, while source keeps
    // the placeholder so that a translation can be filled in the same way.
    std::string text = source;
    text.replace(text.find("%1"), 2, std::to_string(limit));
    return {text, title, icon, source, limit};
}
}  // namespace

Message message(wizard::Code code) {
    using wizard::Code;
    switch (code) {
        case Code::ok:
        // Both give an empty text, which a caller has to test for before opening a box.
        case Code::cancelled:
            return {"", "", Icon::exclamation, "", 0};
        case Code::singular:
            return plain("SINGULAR MATRIX", kError, Icon::critical);
        case Code::unreasonable:
            // Leaves the switch for the return at the end, which also serves a value outside the
            // enum.
            break;
        case Code::fileError:
            return plain(EMCALC_TR("wizardmessages", "文件读写错误"), kError, Icon::critical);
        case Code::pcbFewLands:
            return plain(EMCALC_TR("wizardmessages", "N不能为1或0\n请重新输入"), kError, Icon::exclamation);
        case Code::pcbRefBeyondN:
            return plain(EMCALC_TR("wizardmessages", "参考导线标号不能超过导线总数目\n请重新输入"),
                         EMCALC_TR("wizardmessages", "Warning"), Icon::critical);
        case Code::pcbIncomplete:
            return plain(EMCALC_TR("wizardmessages", "参数不全!"), kError, Icon::exclamation);
        case Code::pcbSpacingNotPositive:
            return plain(EMCALC_TR("wizardmessages", "导体间隔应大于宽度!"), EMCALC_TR("wizardmessages", "warning"),
                         Icon::critical);
        // The number comes from the constant itself, so the message follows when that changes.
        case Code::pcbTooLarge:
            return limited(EMCALC_TR("wizardmessages", "参数不合理,无法计算!\n导体数目×分段数不能超过%1"),
                           pcbconst::maxSegments, kError, Icon::exclamation);
        case Code::ribbonMissing:
            return plain(kEnterParameters, kError, Icon::exclamation);
        case Code::ribbonOverlap:
            return plain(EMCALC_TR("wizardmessages", "导线间距不合理"), EMCALC_TR("wizardmessages", "warning"),
                         Icon::critical);
        case Code::ribbonWireCount:
            return plain(EMCALC_TR("wizardmessages", "传输线数不合理(应>1个)"), kError, Icon::exclamation);
        case Code::ribbonTooLarge:
            return limited(
                EMCALC_TR("wizardmessages", "参数不合理,无法计算!\n传输线数目×傅立叶系数的个数不能超过%1"),
                ribbon::kMaxOrder, kError, Icon::exclamation);
        case Code::wireMissing:
            return plain(kEnterParameters, kError, Icon::exclamation);
        // Same text and icon as wireMissing; only the title differs, Error with a capital.
        case Code::wireMissingClosing:
            return plain(kEnterParameters, EMCALC_TR("wizardmessages", "Error"), Icon::exclamation);
        case Code::wireOverlap:
            return plain(EMCALC_TR("wizardmessages", "导线间隔不合理(位置重叠)"), EMCALC_TR("wizardmessages", "警告"),
                         Icon::critical);
        case Code::wireOutsideShield:
            return plain(EMCALC_TR("wizardmessages", "导线间隔不合理(超出屏蔽罩)"),
                         EMCALC_TR("wizardmessages", "警告"), Icon::critical);
        // A general text, seen only when the solution brings no refusal of its own.
        case Code::planeEntry:
            return plain(kEnterParameters, kError, Icon::exclamation);
        case Code::planeOutsidePlanes:
            return plain(EMCALC_TR("wizardmessages", "导体超出两平面之间的介质"), kError, Icon::exclamation);
        case Code::planeNoGapToSweep:
            return plain(EMCALC_TR("wizardmessages", "单根导体没有线间距可扫描"), kError, Icon::exclamation);
        case Code::planeTarget:
            return plain(EMCALC_TR("wizardmessages", "目标阻抗无法达到"), EMCALC_TR("wizardmessages", "目标阻抗"),
                         Icon::exclamation);
    }
    return plain(kUnreasonable, kError, Icon::exclamation);
}

Message message(wizard::Code code, const std::string& refusal) {
    // Title and icon stay those of the code, whatever the refusal says. An empty refusal leaves
    // the whole message unchanged.
    Message m = message(code);
    // A refusal's own text names its entry and numbers; it has no marked source to look up.
    if (!refusal.empty()) m.text = refusal, m.source = {}, m.limit = 0;
    return m;
}

}  // namespace wizardmessages
