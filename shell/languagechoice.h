#pragma once
#include <optional>

#include "language.h"

namespace shell {

// The language a start of the windows uses: the one asked for on the command line, else
// the one last chosen in the start window, else the locale's.
language::Language startLanguage(std::optional<language::Language> asked);

// The choice made in the start window, kept for the next start.
std::optional<language::Language> storedLanguage();
// False where the settings file cannot be written.
bool storeLanguage(language::Language chosen);

}  // namespace shell
