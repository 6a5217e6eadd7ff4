#pragma once
#include <QIcon>
#include <QImage>

namespace shell {

// The id the desktop entry and the AppStream metainfo are named by.
inline constexpr const char* kAppId = "io.github.emcalc.emcalc";

// The sizes of the icon theme's PNGs and of the windows' icon.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Name, version and organisation domain, and the desktop file name.
void setIdentity();

// The program's icon drawn from its SVG at size × size pixels.
QImage iconImage(int size);

// The program's icon at the usual sizes, for every window.
QIcon programIcon();

}  // namespace shell
