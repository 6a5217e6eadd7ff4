// emcalc-cli talks in the locale's language, Chinese for a Chinese locale and for none,
// English for any other, or in the one --lang names; its status and its numbers stay.
#include <gtest/gtest.h>

#include "clirun.h"

namespace {

// Where the language comes from: the locale the command runs under, and --lang.
struct Setting {
    // Only labels a failure through SCOPED_TRACE; no expectation depends on it.
    const char* name;
    // Handed to clirun::run as its second argument, separate from the command line itself.
    const char* locale;
    const char* lang;  // nullptr: none given
    // The language expected of a refusal: true picks Refusal::english, false Refusal::chinese.
    bool english;
};
// The last two rows set --lang against the locale: en under C.UTF-8, which alone gives Chinese,
// and zh under en_US.UTF-8, which alone gives English. A --lang that was ignored would therefore
// fail both.
constexpr Setting kSettings[] = {
    {"C", "C", nullptr, false},
    {"C.UTF-8", "C.UTF-8", nullptr, false},
    {"POSIX", "POSIX", nullptr, false},
    {"zh_CN", "zh_CN.UTF-8", nullptr, false},
    {"zh_TW", "zh_TW.UTF-8", nullptr, false},
    {"en_US", "en_US.UTF-8", nullptr, true},
    {"de_DE", "de_DE.UTF-8", nullptr, true},
    {"ja_JP", "ja_JP.UTF-8", nullptr, true},
    {"--lang en under C", "C.UTF-8", "en", true},
    {"--lang zh under en_US", "en_US.UTF-8", "zh", false},
};

// Puts --lang and its value ahead of the subcommand, where the command expects them: {"pcb",
// "--lands", "1"} with en becomes {"--lang", "en", "pcb", "--lands", "1"}. Without a lang the
// arguments go through unchanged, so the locale alone decides.
QStringList withLang(const Setting& s, const QStringList& arguments) {
    return s.lang ? QStringList{"--lang", s.lang} + arguments : arguments;
}

// A command line that must fail, with the whole of standard error in either language. The texts
// are compared for equality, so line breaks, the final one included, are part of them.
struct Refusal {
    QStringList arguments;
    const char* chinese;
    const char* english;
};
const Refusal kRefusals[] = {
    {{"shield", "solid", "--source", "plane", "--material", "copper", "--f", "1", "--l", "-1"},
     "输入的参数不合理!\n",
     "The parameters entered are unreasonable!\n"},
    {{"shield", "solid", "--source", "plane", "--f", "1", "--l", "0.01"},
     "请选择屏蔽体的材料!\n",
     "Choose the shield's material!\n"},
    {{"pcb", "--lands", "1"}, "N不能为1或0\n请重新输入\n", "N cannot be 1 or 0\nPlease enter it again\n"},
    {{"pcb", "--lands", "3", "--segments", "667", "--reference", "1", "--width", "0.3", "--spacing", "0.2"},
     "参数不合理,无法计算!\n导体数目×分段数不能超过2000\n",
     "Unreasonable parameters; cannot compute!\nLands × segments may not exceed 2000\n"},
    // Refusals that name their entry and its range, or the impedances in reach.
    {{"microstrip", "--width", "-1"}, "线宽应大于0 mm且不大于1000 mm\n",
     "Width must be greater than 0 mm and at most 1000 mm\n"},
    {{"stripline", "--lands", "12"}, "导体数目应为1到9的整数\n", "Number of lands must be a whole number from 1 to 9\n"},
    {{"microstrip", "--lands", "1", "--target-z0", "500", "--solve", "width"},
     "目标阻抗无法达到: 线宽在 0.004 mm 至 4 mm 之间时, 阻抗只在 8.049 Ω 至 147.1 Ω 之间\n",
     "The target impedance cannot be reached: with the width from 0.004 mm to 4 mm the impedance is only from "
     "8.049 Ω to 147.1 Ω\n"},
};

// Runs every refusal under every setting, so a new row in either table is covered without further
// code.
TEST(CliLanguage, RefusalsComeInTheLanguageOfTheLocaleOrOfLangWithTheSameStatus) {
    for (const Setting& s : kSettings)
        for (const Refusal& r : kRefusals) {
            SCOPED_TRACE(std::string(s.name) + ": " + r.arguments.join(' ').toStdString());
            const clirun::Run cli = clirun::run(withLang(s, r.arguments), QString::fromLatin1(s.locale));
            EXPECT_EQ(cli.status, 2);
            EXPECT_EQ(cli.out, "");
            EXPECT_EQ(cli.err, s.english ? r.english : r.chinese);
        }
}

// Numbers and files are the language's business in no locale, not even one that writes
// decimal commas.
TEST(CliLanguage, NumbersAreTheSameInEveryLanguage) {
    // The four runs cover the default output of two subcommands, the spice format, and a
    // touchstone sweep of 11 points from 1e6 to 1e9.
    const QStringList runs[] = {
        {"shield", "solid", "--source", "plane", "--material", "copper", "--f", "1", "--l", "0.01"},
        {"pcb", "--lands", "3", "--segments", "10", "--reference", "1", "--width", "0.3", "--spacing", "0.2"},
        {"pcb", "--lands", "3", "--segments", "10", "--reference", "1", "--width", "0.3", "--spacing", "0.2",
         "--format", "spice"},
        {"ribbon", "--wires", "3", "--radius", "0.2", "--pitch", "1.27", "--format", "touchstone", "--length",
         "0.5", "--start", "1e6", "--stop", "1e9", "--points", "11"},
    };
    for (const QStringList& a : runs) {
        SCOPED_TRACE(a.join(' ').toStdString());
        // The reference is run with neither a locale argument nor --lang; each setting's output
        // must then match it byte for byte.
        const clirun::Run reference = clirun::run(a);
        ASSERT_EQ(reference.status, 0) << reference.err;
        // Two empty outputs would compare equal and prove nothing, so an empty reference ends the
        // test here.
        ASSERT_FALSE(reference.out.empty());
        for (const Setting& s : kSettings) {
            SCOPED_TRACE(s.name);
            const clirun::Run cli = clirun::run(withLang(s, a), QString::fromLatin1(s.locale));
            EXPECT_EQ(cli.status, 0);
            EXPECT_EQ(cli.out, reference.out);
        }
    }
}

TEST(CliLanguage, LangTakesZhOrEnBeforeTheSubcommand) {
    // The option without a value, with a language that is neither, and with an empty value all get
    // the same message.
    for (const QStringList& a :
         {QStringList{"--lang"}, QStringList{"--lang", "de", "pcb"}, QStringList{"--lang", ""}}) {
        SCOPED_TRACE(a.join(' ').toStdString());
        const clirun::Run cli = clirun::run(a);
        EXPECT_EQ(cli.status, 2);
        EXPECT_EQ(cli.err, "emcalc-cli: --lang takes zh or en\n");
    }
    EXPECT_NE(clirun::run({"--help"}).out.find("--lang zh|en"), std::string::npos);
    // Qt's own usage messages stay English, as the help is, in every locale.
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(s.name);
        // The unknown option follows the subcommand, and a valid --lang precedes it where the
        // setting has one, so the refusal is about --bogus alone. Only the quoted part of the
        // message is checked.
        const clirun::Run cli = clirun::run(withLang(s, {"pcb", "--bogus"}), QString::fromLatin1(s.locale));
        EXPECT_EQ(cli.status, 2);
        EXPECT_NE(cli.err.find("Unknown option 'bogus'"), std::string::npos) << cli.err;
    }
}

}  // namespace
