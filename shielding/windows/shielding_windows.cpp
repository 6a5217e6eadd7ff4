/*
 * Ties each window name to a function that creates that window, so that windows can reach one
 * another through the registry without holding pointers. The strings must match those used in the
 * lookups, such as "Frmsub8" and "Frmsub3", and the class behind a name must fit the type
 * requested there.
 */
#include "shielding_windows.h"

#include "frmmain.h"
#include "frmsub1.h"
#include "frmsub10.h"
#include "frmsub2.h"
#include "frmsub3.h"
#include "frmsub5.h"
#include "frmsub6.h"
#include "frmsub7.h"
#include "frmsub8.h"
#include "frmsub9.h"
#include "registry.h"

void registerShieldingWindows() {
    ui::registerWindow(QStringLiteral("frmmain"), [] { return new frmmain; });
    ui::registerWindow(QStringLiteral("Frmsub1"), [] { return new Frmsub1; });
    ui::registerWindow(QStringLiteral("Frmsub6"), [] { return new Frmsub6; });
    ui::registerWindow(QStringLiteral("Frmsub8"), [] { return new Frmsub8; });
    ui::registerWindow(QStringLiteral("Frmsub3"), [] { return new Frmsub3; });
    ui::registerWindow(QStringLiteral("Frmsub2"), [] { return new Frmsub2; });
    ui::registerWindow(QStringLiteral("Frmsub9"), [] { return new Frmsub9; });
    ui::registerWindow(QStringLiteral("Frmsub10"), [] { return new Frmsub10; });
    ui::registerWindow(QStringLiteral("Frmsub5"), [] { return new Frmsub5; });
    ui::registerWindow(QStringLiteral("Frmsub7"), [] { return new Frmsub7; });
}
