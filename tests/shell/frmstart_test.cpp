/*
 * Drives the start window through its controls: the choice between the two kinds of calculation,
 * the ways out of the program, and the language entry in the context menu. Message boxes and exit
 * requests are recorded by the test helpers instead of stopping the run, so the tests read them
 * back and count them. The language tests also write to a settings file that outlives a single
 * test, so each removes its key at the end. The last one checks how the command line, the stored
 * choice and the locale rank at the start.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMenu>
#include <QSettings>

#include "languagechoice.h"
#include "uitest.h"

namespace {

using uitest::WindowTest;

// The texts are the Chinese ones, which the other tests in the document also compare with. No
// option is ticked in advance, so the user has to choose before going on.
TEST_F(WindowTest, StartShowsTheChoiceWithNothingSelected) {
    EXPECT_EQ(uitest::win("frmstart")->windowTitle(), "电磁兼容计算程序");
    EXPECT_EQ(uitest::text("frmstart", "Label1"), "请选择计算内容：");
    EXPECT_EQ(uitest::text("frmstart", "Opt1"), "电磁屏蔽效能的计算");
    EXPECT_EQ(uitest::text("frmstart", "Opt2"), "多导体传输线串绕的计算");
    EXPECT_EQ(uitest::text("frmstart", "Command1"), "确 定");
    EXPECT_EQ(uitest::text("frmstart", "Command2"), "退 出");
    EXPECT_FALSE(uitest::checked("frmstart", "Opt1"));
    EXPECT_FALSE(uitest::checked("frmstart", "Opt2"));
}

TEST_F(WindowTest, ConfirmWithoutChoiceAsksForOne) {
    uitest::win("frmstart")->show();
    uitest::click("frmstart", "Command1");
    // ASSERT rather than EXPECT: without a message, reading messages()[0] would go past the end of
    // the list.
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::messages()[0].text, "请任意选择一种情况!");
    EXPECT_EQ(uitest::messages()[0].title, "电磁兼容计算程序");
    EXPECT_EQ(uitest::messages()[0].icon, ui::Icon::Question);
    EXPECT_TRUE(uitest::visible("frmstart"));
}

TEST_F(WindowTest, EachChoiceLeadsToItsWindowAfterAMissingOneWasAskedFor) {
    struct Case {
        const char* option;
        const char* window;
    };
    constexpr Case cases[] = {{"Opt1", "frmmain"}, {"Opt2", "forminput"}};
    // Each option is walked from a fresh state: first without a choice, which must leave one
    // message, then with it. The message count staying at 1 shows that the second press raised no
    // new box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        uitest::reset();
        uitest::win("frmstart")->show();
        uitest::click("frmstart", "Command1");
        ASSERT_EQ(uitest::messages().size(), 1u);
        // No window of either branch exists before the choice.
        EXPECT_FALSE(ui::windowExists("frmmain"));
        // In the second round this also relies on reset() having removed the window that the first
        // round opened.
        EXPECT_FALSE(ui::windowExists("forminput"));
        uitest::check("frmstart", c.option);
        uitest::click("frmstart", "Command1");
        EXPECT_EQ(uitest::messages().size(), 1u);
        EXPECT_FALSE(uitest::visible("frmstart"));
        EXPECT_TRUE(uitest::visible(c.window));
        EXPECT_TRUE(uitest::checked("frmstart", c.option));  // until a return clears it
    }
}

TEST_F(WindowTest, StartWindowControlsAreBold10Point5) {
    for (const char* name : {"Label1", "Opt1", "Opt2", "Command1", "Command2"}) {
        SCOPED_TRACE(name);
        const QFont font = ui::control(uitest::win("frmstart"), QString::fromLatin1(name))->font();
        // 10.5 can be held exactly in binary, so no rounding blurs the comparison.
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.5);
        EXPECT_TRUE(font.bold());
    }
}

// The second check has to clear the first option without any help from the test.
TEST_F(WindowTest, OptionsExcludeEachOther) {
    uitest::check("frmstart", "Opt1");
    uitest::check("frmstart", "Opt2");
    EXPECT_FALSE(uitest::checked("frmstart", "Opt1"));
    EXPECT_TRUE(uitest::checked("frmstart", "Opt2"));
}

TEST_F(WindowTest, ExitAndFrameCloseEndTheProgram) {
    uitest::win("frmstart")->show();
    uitest::click("frmstart", "Command2");
    // The request is counted and the program runs on, so the window can still be closed
    // afterwards. The count adds up over both ways out: 1 after the button, 2 after the frame's
    // close.
    EXPECT_EQ(uitest::exitRequests(), 1);
    uitest::win("frmstart")->close();
    EXPECT_EQ(uitest::exitRequests(), 2);
}

TEST_F(WindowTest, ReturnToStartClearsBothChoices) {
    uitest::check("frmstart", "Opt2");
    // A bare widget stands for the calling window: returnToStart() has to hide whichever window it
    // is given, show the start window and clear its options.
    QWidget other;
    other.show();
    ui::returnToStart(&other);
    EXPECT_FALSE(other.isVisible());
    EXPECT_TRUE(uitest::visible("frmstart"));
    EXPECT_FALSE(uitest::checked("frmstart", "Opt1"));
    EXPECT_FALSE(uitest::checked("frmstart", "Opt2"));
}

// Where the choice is kept, in the test run's own settings folder.
QSettings stored() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "emcalc", "emcalc"); }

// The context menu's 语言/Language entry keeps the choice for the next start and says so;
// the windows keep the language they started in.
TEST_F(WindowTest, TheLanguageChosenInTheContextMenuIsTheNextStartsOne) {
    struct Case {
        const char* action;
        const char* stored;
        language::Language next;
    };
    // English comes first, so the stored value has to change in both rows. The second row then
    // shows that the language already running can be chosen again and is written too.
    const Case cases[] = {{"actionLanguageEn", "en", language::Language::English},
                          {"actionLanguageZh", "zh", language::Language::Chinese}};
    QWidget* start = uitest::win("frmstart");
    EXPECT_EQ(start->contextMenuPolicy(), Qt::ActionsContextMenu);
    auto* entry = start->findChild<QAction*>("actionLanguage");
    // Both parts are needed: the entry must exist and must open a submenu, or the lookups below
    // would work on nothing.
    ASSERT_TRUE(entry && entry->menu());
    EXPECT_EQ(entry->text(), "语言/Language");
    EXPECT_TRUE(start->actions().contains(entry));
    // The language running is the one ticked.
    EXPECT_TRUE(start->findChild<QAction*>("actionLanguageZh")->isChecked());
    EXPECT_FALSE(start->findChild<QAction*>("actionLanguageEn")->isChecked());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        uitest::reset();
        // Looked up again after reset() instead of through the start pointer from above, since a
        // reset may leave that one pointing to a window that is gone.
        auto* a = uitest::win("frmstart")->findChild<QAction*>(c.action);
        ASSERT_TRUE(a);
        a->trigger();
        // Each call of stored() builds a new QSettings that lives to the end of the statement, so
        // the value is read from the settings store and not from an object the window holds.
        EXPECT_EQ(stored().value("language").toString(), c.stored);
        EXPECT_EQ(shell::storedLanguage(), c.next);
        ASSERT_EQ(uitest::messages().size(), 1u);
        EXPECT_EQ(uitest::messages()[0].text, "所选的语言在下次启动时生效。");
        EXPECT_EQ(uitest::messages()[0].title, "电磁兼容计算程序");
        EXPECT_EQ(uitest::messages()[0].icon, ui::Icon::Information);
        // English may just have been chosen, yet the text stays Chinese: the running windows are
        // not translated again.
        EXPECT_EQ(uitest::text("frmstart", "Opt1"), "电磁屏蔽效能的计算");
    }
    // Takes the choice out again, so that later tests start with none stored.
    stored().remove("language");
}

// A choice that cannot be kept says so: the settings file is a folder here. The box once
// said the choice would hold at the next start.
TEST_F(WindowTest, ALanguageThatCannotBeKeptIsReportedNotPromised) {
    // Writing a value first makes sure that the settings file and its parent folder exist. The
    // temporary QSettings saves when it is destroyed at the end of the statement, so the file can
    // be removed below.
    stored().setValue("language", "zh");
    const QString file = stored().fileName();
    ASSERT_TRUE(QFile::remove(file));
    // A folder under the file's own name makes the next write fail, whatever rights the user
    // running the tests has.
    ASSERT_TRUE(QDir().mkpath(file));
    uitest::win("frmstart")->findChild<QAction*>("actionLanguageEn")->trigger();
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::messages()[0].text, "文件读写错误");
    EXPECT_EQ(uitest::messages()[0].icon, ui::Icon::Critical);
    // The folder has to go before the key is removed, as no settings file can be written while it
    // is in the way. rmdir succeeds only on an empty folder, so this also shows that nothing was
    // put inside.
    EXPECT_TRUE(QDir().rmdir(file));
    stored().remove("language");
}

// --lang wins over the stored choice, the stored choice over the locale (here C: Chinese).
TEST_F(WindowTest, TheStartLanguageIsAskedThenStoredThenTheLocales) {
    using language::Language;
    struct Case {
        const char* stored;  // nullptr: none
        std::optional<Language> asked;
        Language expected;
    };
    // An unknown stored code such as "xx" counts as none and falls through to the locale. The rows
    // with both a stored and an asked language use opposite ones, so the result tells which of the
    // two won.
    const Case cases[] = {
        {nullptr, std::nullopt, language::fromSystem()}, {"xx", std::nullopt, language::fromSystem()},
        {"en", std::nullopt, Language::English},         {"zh", std::nullopt, Language::Chinese},
        {"en", Language::Chinese, Language::Chinese},    {"zh", Language::English, Language::English},
        {nullptr, Language::English, Language::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Removed before each row, because a row with nullptr writes nothing and would otherwise
        // see the value of the row before.
        stored().remove("language");
        if (c.stored) stored().setValue("language", c.stored);
        EXPECT_EQ(shell::startLanguage(c.asked), c.expected);
    }
    stored().remove("language");
}

}  // namespace
