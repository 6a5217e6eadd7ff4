/*
 * Checks how a language is chosen from a locale or a code, and what changes when one is installed.
 * The first two tests only convert values; the third changes the state of the whole process and
 * puts Chinese back at its end. No window is needed, so this program has a main of its own with a
 * plain core application.
 */
#include "language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

namespace {

using language::Language;

TEST(Language, ChineseForAChineseLocaleAndForNoneEnglishForAnyOther) {
    struct Case {
        const char* locale;
        Language expected;
    };
    // The territory makes no difference to Chinese: zh_TW and zh_HK give the same language as
    // zh_CN.
    const Case cases[] = {
        {"C", Language::Chinese},           {"POSIX", Language::Chinese},
        {"C.UTF-8", Language::Chinese},     {"", Language::Chinese},
        {"zh_CN.UTF-8", Language::Chinese}, {"zh_TW", Language::Chinese},
        {"zh_HK.UTF-8", Language::Chinese}, {"en_US.UTF-8", Language::English},
        {"en_GB", Language::English},       {"de_DE.UTF-8", Language::English},
        {"ja_JP.UTF-8", Language::English}, {"fr_FR", Language::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(language::fromLocale(QLocale(QString::fromLatin1(c.locale))), c.expected);
    }
}

TEST(Language, CodesAreZhAndEnOnly) {
    EXPECT_EQ(language::fromCode("zh"), Language::Chinese);
    EXPECT_EQ(language::fromCode("en"), Language::English);
    // A code must match exactly: capitals, a leading blank or an added territory are refused, not
    // corrected.
    for (const char* bad : {"", "ZH", "EN", "de", "zh_CN", "english", " en"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(language::fromCode(QString::fromLatin1(bad)));
    }
    for (Language l : {Language::Chinese, Language::English})
        EXPECT_EQ(language::fromCode(language::code(l)), l);
}

// Our texts in English from the compiled translation, Qt's own buttons in Chinese from Qt's,
// and each call undoes the one before.
TEST(Language, InstallSwitchesOurTextsAndQtsOwn) {
    struct Case {
        Language language;
        const char* title;
        const char* qtOk;
    };
    const Case cases[] = {
        {Language::English, "EMC Calculator", "OK"},
        {Language::Chinese, "电磁兼容计算程序", "确定"},
        {Language::English, "EMC Calculator", "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(language::code(c.language).toStdString());
        language::install(c.language);
        EXPECT_EQ(language::current(), c.language);
        // The Chinese text is itself the lookup key. Qt returns the key when it finds no
        // translation, which is what the Chinese row expects.
        EXPECT_EQ(QCoreApplication::translate("frmstart", "电磁兼容计算程序"), QString::fromUtf8(c.title));
        // Qt looks up its standard button texts in this context, so the Chinese row passes only
        // with Qt's own translation loaded as well.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QString::fromUtf8(c.qtOk));
        // Decimal points stay points in both.
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    }
    language::install(Language::Chinese);
}

}  // namespace

int main(int argc, char** argv) {
    // Qt installs translators on the application object, so it has to exist before the tests run.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
