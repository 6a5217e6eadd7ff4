#pragma once
// The language the program talks in. The texts are written in Chinese, and Chinese is
// what a machine without a language of its own gets; every other language gets English.
#include <QString>
#include <optional>
#include <string_view>

class QLocale;

namespace language {

enum class Language { Chinese, English };

// Chinese for a Chinese locale and for none (C, POSIX, unset); English for any other.
Language fromLocale(const QLocale& locale);

// The language of the system's locale, as Qt reports it.
Language fromSystem();

// "zh" or "en", as --lang and the stored preference spell them; nothing for anything else.
std::optional<Language> fromCode(const QString& code);
QString code(Language language);

// Whose texts a program takes in its language: the windows take Qt's own buttons and dialogs
// too (Qt's Chinese; its English is the untranslated text); the command line keeps Qt's
// usage messages in English, as its help is.
enum class Texts { ours, oursAndQts };

// Loads the translations of the language into the running application, replacing those
// of an earlier call. Needs an application object.
void install(Language language, Texts texts = Texts::oursAndQts);

// A text of a Qt-free table, marked there with EMCALC_TR(context, source), in the language
// installed.
QString translated(const char* context, std::string_view source);

// The language installed last (Chinese before any call).
Language current();

}  // namespace language
