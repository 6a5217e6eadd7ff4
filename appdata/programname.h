#pragma once

namespace appdata {

// The program's name, version and organisation domain, on which the data folder
// (~/.local/share/emcalc) depends. No organisation name: it would move that folder.
void setProgramName();

}  // namespace appdata
