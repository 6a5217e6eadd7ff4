/*
 * Picks the language for a start and keeps the user's choice in a settings file, read and written
 * through the same location and key.
 */
#include "languagechoice.h"

#include <QSettings>

namespace shell {
namespace {
const QString kKey = QStringLiteral("language");

// ~/.config/emcalc/emcalc.conf
QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("emcalc"), QStringLiteral("emcalc"));
}
}  // namespace

language::Language startLanguage(std::optional<language::Language> asked) {
    if (asked) return *asked;
    if (const auto stored = storedLanguage()) return *stored;
    return language::fromSystem();
}

std::optional<language::Language> storedLanguage() {
    // A stored code that is not recognised gives no value, so the locale decides.
    return language::fromCode(settings().value(kKey).toString());
}

bool storeLanguage(language::Language chosen) {
    QSettings s = settings();
    s.setValue(kKey, language::code(chosen));
    // Writes at once, so that status() below can report a failed write.
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace shell
