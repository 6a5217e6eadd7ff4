#include "languagechoice.h"

#include <QSettings>

namespace shell {
namespace {
const QString kKey = QStringLiteral("language");
}

language::Language startLanguage(std::optional<language::Language> asked) {
    if (asked) return *asked;
    if (const auto stored = storedLanguage()) return *stored;
    return language::fromSystem();
}

std::optional<language::Language> storedLanguage() {
    return language::fromCode(QSettings().value(kKey).toString());
}

void storeLanguage(language::Language chosen) {
    QSettings settings;
    settings.setValue(kKey, language::code(chosen));
    settings.sync();
}

}  // namespace shell
