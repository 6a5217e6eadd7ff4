#pragma once
// Walking the shielding branch as a user does, from the start window on.
#include <QString>

#include "uitest.h"

namespace shieldflow {

// Start window: "电磁屏蔽效能的计算", "确 定".
inline void enterMenu() {
    uitest::win("frmstart")->show();
    uitest::check("frmstart", "Opt1");
    uitest::click("frmstart", "Command1");
}

// Menu entry 1..4, "确 定".
inline void chooseTopic(int entry) {
    uitest::check("frmmain", QStringLiteral("Opt%1").arg(entry));
    uitest::click("frmmain", "Com1");
}

// A source option of the source window shown ("Frmsub1" or "Frmsub6"), "确 定".
inline void chooseSource(const QString& window, int option) {
    uitest::check(window, QStringLiteral("Opt%1").arg(option));
    uitest::click(window, "Comm2");
}

// Hole shape 1 rectangular, 2 circular, "确 定".
inline void chooseShape(int option) {
    uitest::check("Frmsub8", QStringLiteral("Opt%1").arg(option));
    uitest::click("Frmsub8", "Com5");
}

// The windows of the branch; exactly one of them is visible at a time.
inline const QStringList& branchWindows() {
    static const QStringList all = {"frmstart", "frmmain", "Frmsub1",  "Frmsub6", "Frmsub8", "Frmsub3",
                                    "Frmsub2",  "Frmsub9", "Frmsub10", "Frmsub5", "Frmsub7"};
    return all;
}

// The only visible window of the branch, empty when none or several are.
inline QString onlyVisible() {
    QString found;
    for (const QString& w : branchWindows()) {
        if (!uitest::visible(w)) continue;
        if (!found.isEmpty()) return {};
        found = w;
    }
    return found;
}

}  // namespace shieldflow
