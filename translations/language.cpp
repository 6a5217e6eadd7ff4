/*
 * Maps locales and codes to one of two languages and puts the chosen one into effect. install()
 * drops the translators of the previous call, loads new ones through add(), sets Qt's default
 * locale and records what current() reports. The translators sit in one shared list, and
 * translated() goes by whatever is installed at the moment it is called.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

namespace language {
namespace {
Language installed = Language::Chinese;

// Qt keeps only bare pointers to installed translators, so this list owns them for as long as they
// are in use.
std::vector<std::unique_ptr<QTranslator>>& translators() {
    static std::vector<std::unique_ptr<QTranslator>> list;
    return list;
}

// A failed load is silent: the translator is dropped here and its texts appear untranslated.
void add(const QString& name, const QString& folder) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(name, folder)) return;
    QCoreApplication::installTranslator(t.get());
    translators().push_back(std::move(t));
}
}  // namespace

Language fromLocale(const QLocale& locale) {
    const QLocale::Language l = locale.language();
    return l == QLocale::Chinese || l == QLocale::C || l == QLocale::AnyLanguage ? Language::Chinese
                                                                                 : Language::English;
}

Language fromSystem() { return fromLocale(QLocale::system()); }

std::optional<Language> fromCode(const QString& code) {
    if (code == QLatin1String("zh")) return Language::Chinese;
    if (code == QLatin1String("en")) return Language::English;
    return std::nullopt;
}

QString code(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

void install(Language language, Texts texts) {
    // Each is unhooked from Qt before clear() destroys it.
    for (const auto& t : translators()) QCoreApplication::removeTranslator(t.get());
    translators().clear();
    if (language == Language::English) {
        add(QStringLiteral("emcalc_en"), QStringLiteral(":/i18n"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    } else {
        if (texts == Texts::oursAndQts)
            add(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    }
    installed = language;
}

QString translated(const char* context, std::string_view source) {
    // The marked texts are literals: their views end where a C string does.
    return QCoreApplication::translate(context, std::string(source).c_str());
}

Language current() { return installed; }

}  // namespace language
