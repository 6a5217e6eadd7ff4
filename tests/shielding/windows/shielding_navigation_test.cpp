// The hand-overs of the shielding branch: choices, their messages, "返 回", "完 成",
// the fields each way forward empties or keeps, and "退 出" from every window.
#include <QComboBox>

#include "shieldflow.h"

namespace {

using uitest::WindowTest;
using namespace shieldflow;

// Expects exactly one message since the last reset, so callers that loop must reset between
// rounds. The size is asserted first because the lines below index element 0; on failure the
// ASSERT leaves this helper only, and the calling test carries on.
void expectOneMessage(const char* text, const char* title, ui::Icon icon) {
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::messages()[0].text, QString::fromUtf8(text));
    EXPECT_EQ(uitest::messages()[0].title, QString::fromUtf8(title));
    EXPECT_EQ(uitest::messages()[0].icon, icon);
}

// Entries 1 to 3 share the window Frmsub1, so its caption is what tells the topics apart; entry 4
// has Frmsub6 to itself.
TEST_F(WindowTest, EachMenuEntryLeadsToItsSourceWindowWithTheTopicAsCaption) {
    struct Case {
        int entry;
        const char* window;
        const char* caption;
    };
    constexpr Case cases[] = {{1, "Frmsub1", "实心屏蔽体的屏效计算"},
                              {2, "Frmsub1", "非实心型屏蔽体的屏效计算"},
                              {3, "Frmsub1", "双层屏蔽体的屏效计算"},
                              {4, "Frmsub6", "长方体导体壳体屏效计算"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Each round starts afresh, so neither an earlier topic's caption nor its choices can make
        // this one pass.
        uitest::reset();
        enterMenu();
        EXPECT_EQ(onlyVisible(), "frmmain");
        chooseTopic(c.entry);
        EXPECT_EQ(onlyVisible(), c.window);
        EXPECT_EQ(uitest::win(c.window)->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(uitest::messages().empty());
    }
}

// Covers the menu first, then the source windows. In both the message must leave the same window
// in front, so that the user can choose and confirm again.
TEST_F(WindowTest, ConfirmingWithoutAChoiceAsksForOneUnderEachWindowsTitle) {
    enterMenu();
    uitest::click("frmmain", "Com1");
    expectOneMessage("请任意选择一种情况!", "电磁屏蔽效能计算", ui::Icon::Question);
    EXPECT_EQ(onlyVisible(), "frmmain");

    struct Case {
        int entry;
        const char* window;
        const char* title;
    };
    constexpr Case cases[] = {{1, "Frmsub1", "实心屏蔽体的屏效计算"},
                              {2, "Frmsub1", "非实心型屏蔽体的屏效计算"},
                              {3, "Frmsub1", "双层屏蔽体的屏效计算"},
                              {4, "Frmsub6", "长方体导体壳体屏蔽计算"}};  // 屏蔽 here, not 屏效
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Clears the previous round's message; without it expectOneMessage would count two in the
        // second round.
        uitest::reset();
        enterMenu();
        chooseTopic(c.entry);
        // chooseTopic has just opened this window and no source option has been ticked, so
        // confirming meets the empty choice.
        uitest::click(c.window, "Comm2");
        expectOneMessage("请任意选择一种情况!", c.title, ui::Icon::Question);
        EXPECT_EQ(onlyVisible(), c.window);
    }
}

// Unlike the menu and the source windows, this one neither shows a message nor moves on when
// confirmed without a choice.
TEST_F(WindowTest, HoleShapeWindowIgnoresAMissingChoice) {
    enterMenu();
    chooseTopic(2);
    chooseSource("Frmsub1", 1);
    EXPECT_EQ(onlyVisible(), "Frmsub8");
    uitest::click("Frmsub8", "Com5");
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_EQ(onlyVisible(), "Frmsub8");
}

TEST_F(WindowTest, MenuReturnShowsTheStartWindowWithNothingChosen) {
    enterMenu();
    uitest::check("frmmain", "Opt2");
    uitest::click("frmmain", "Com3");
    EXPECT_EQ(onlyVisible(), "frmstart");
    for (const char* o : {"Opt1", "Opt2"}) EXPECT_FALSE(uitest::checked("frmstart", o));
    // Going forward again shows that the Opt2 ticked before the return has not survived in the
    // menu.
    enterMenu();
    for (const char* o : {"Opt1", "Opt2", "Opt3", "Opt4"}) EXPECT_FALSE(uitest::checked("frmmain", o));
}

TEST_F(WindowTest, SourceWindowReturnsClearTheChoicesThatLedThere) {
    // Solid shield's source window: back to the menu, both choices cleared.
    enterMenu();
    chooseTopic(1);
    uitest::check("Frmsub1", "Opt2");
    uitest::click("Frmsub1", "Comm1");
    EXPECT_EQ(onlyVisible(), "frmmain");
    for (const char* o : {"Opt1", "Opt2", "Opt3", "Opt4"}) EXPECT_FALSE(uitest::checked("frmmain", o));
    for (const char* o : {"Opt1", "Opt2", "Opt3"}) EXPECT_FALSE(uitest::checked("Frmsub1", o));

    // Enclosure's source window: back to the menu; its own choice is cleared when the
    // menu opens it again.
    chooseTopic(4);
    uitest::check("Frmsub6", "Opt2");
    uitest::click("Frmsub6", "Comm1");
    EXPECT_EQ(onlyVisible(), "frmmain");
    for (const char* o : {"Opt1", "Opt2", "Opt3", "Opt4"}) EXPECT_FALSE(uitest::checked("frmmain", o));
    // Frmsub1 had lost its choice by this point, while Frmsub6 still holds it behind the menu. The
    // two windows clear at different moments, and this line pins that difference.
    EXPECT_TRUE(uitest::checked("Frmsub6", "Opt2"));
    chooseTopic(4);
    for (const char* o : {"Opt1", "Opt2"}) EXPECT_FALSE(uitest::checked("Frmsub6", o));
}

TEST_F(WindowTest, MenuConfirmClearsBothSourceWindowsChoices) {
    enterMenu();
    chooseTopic(3);
    uitest::check("Frmsub1", "Opt3");
    uitest::click("Frmsub1", "Comm1");
    uitest::check("Frmsub6", "Opt1");  // a hidden window's choice
    // Entry 1 leads to Frmsub1, yet the choice in Frmsub6 must go too: confirming the menu clears
    // both source windows, not just the one it opens.
    chooseTopic(1);
    for (const char* o : {"Opt1", "Opt2", "Opt3"}) EXPECT_FALSE(uitest::checked("Frmsub1", o));
    for (const char* o : {"Opt1", "Opt2"}) EXPECT_FALSE(uitest::checked("Frmsub6", o));
}

// Walks each of the five routes to its calculator and takes one step back. The hole calculators
// return to the shape window, the other three to their source window.
TEST_F(WindowTest, CalculatorReturnsGoBackOneWindow) {
    struct Case {
        int entry;
        const char* sourceWindow;
        int shape;  // 0: no hole-shape window on the way
        const char* calculator;
        const char* backTo;
        // False for the two hole calculators: their return stops at Frmsub8, and the source choice
        // stays until that window's own return clears it.
        bool sourceCleared;  // the source choice is cleared on the way back
    };
    constexpr Case cases[] = {
        {1, "Frmsub1", 0, "Frmsub2", "Frmsub1", true},   {2, "Frmsub1", 1, "Frmsub9", "Frmsub8", false},
        {2, "Frmsub1", 2, "Frmsub10", "Frmsub8", false}, {3, "Frmsub1", 0, "Frmsub5", "Frmsub1", true},
        {4, "Frmsub6", 0, "Frmsub7", "Frmsub6", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calculator);
        uitest::reset();
        enterMenu();
        chooseTopic(c.entry);
        // Option 2 exists in both source windows, so one number serves every row and the check on
        // "Opt2" below fits them all.
        chooseSource(c.sourceWindow, 2);
        if (c.shape) chooseShape(c.shape);
        EXPECT_EQ(onlyVisible(), c.calculator);
        uitest::click(c.calculator, "Comm1");
        EXPECT_EQ(onlyVisible(), c.backTo);
        // For Frmsub9 sourceCleared is false, so Opt2 must still be ticked; for Frmsub2 it is
        // true, so Opt2 must be clear.
        EXPECT_EQ(uitest::checked(c.sourceWindow, "Opt2"), !c.sourceCleared);
    }
}

TEST_F(WindowTest, HoleShapeReturnClearsTheSourceChoiceAndKeepsTheShape) {
    enterMenu();
    chooseTopic(2);
    chooseSource("Frmsub1", 3);
    // Ticked but not confirmed, so the window is still in front when its return button is clicked.
    uitest::check("Frmsub8", "Opt2");
    uitest::click("Frmsub8", "Command3");
    EXPECT_EQ(onlyVisible(), "Frmsub1");
    for (const char* o : {"Opt1", "Opt2", "Opt3"}) EXPECT_FALSE(uitest::checked("Frmsub1", o));
    chooseSource("Frmsub1", 1);
    EXPECT_EQ(onlyVisible(), "Frmsub8");
    // The shape ticked before the return is still there after a new source choice, so the user
    // could confirm it straight away.
    EXPECT_TRUE(uitest::checked("Frmsub8", "Opt2"));
}

// Fills a calculator, goes back one window and comes forward again, then compares what is left. In
// Frmsub7 Text1 to Text4 come back empty while Text5 still reads "7".
TEST_F(WindowTest, ForwardWaysEmptyTheCalculatorsFieldsAndKeepTheEnclosureHeight) {
    struct Case {
        int entry;
        const char* sourceWindow;
        int shape;
        const char* calculator;
        QStringList emptied;
        QStringList lists;
        QStringList kept;
    };
    // Not constexpr like the other case tables, because QStringList allocates its contents at run
    // time. Frmsub5 has no Text4, hence the gap in its row.
    const Case cases[] = {
        {1, "Frmsub1", 0, "Frmsub2", {"Text1", "Text2", "Text3"}, {"Combo1"}, {}},
        {2,
         "Frmsub1",
         1,
         "Frmsub9",
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"},
         {"Com1"},
         {}},
        {2, "Frmsub1", 2, "Frmsub10", {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}, {"Com1"}, {}},
        {3, "Frmsub1", 0, "Frmsub5", {"Text1", "Text2", "Text3", "Text5", "Text6"}, {"Combo1", "Combo2"}, {}},
        {4, "Frmsub6", 0, "Frmsub7", {"Text1", "Text2", "Text3", "Text4"}, {"Combo1"}, {"Text5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calculator);
        uitest::reset();
        enterMenu();
        chooseTopic(c.entry);
        chooseSource(c.sourceWindow, 1);
        if (c.shape) chooseShape(c.shape);
        // Boxes expected to be emptied and boxes expected to be kept get the same value, so the
        // difference afterwards comes from the way forward alone. The loop runs over pointers to
        // avoid copying the two lists.
        for (const QStringList* boxes : {&c.emptied, &c.kept})
            for (const QString& box : *boxes) uitest::type(c.calculator, box, "7");
        for (const QString& list : c.lists) uitest::pick(c.calculator, list, 2);
        uitest::click(c.calculator, "Comm1");
        // The way forward again, from the window "返 回" led to.
        if (c.shape) {
            chooseShape(c.shape);
        } else {
            chooseSource(c.sourceWindow, 1);
        }
        EXPECT_EQ(onlyVisible(), c.calculator);
        for (const QString& box : c.emptied)
            EXPECT_EQ(uitest::text(c.calculator, box), "") << box.toStdString();
        for (const QString& box : c.kept)
            EXPECT_EQ(uitest::text(c.calculator, box), "7") << box.toStdString();
        // Both views of a cleared list are checked: the prompt is showing again, and no entry is
        // selected behind it.
        for (const QString& list : c.lists) {
            EXPECT_EQ(uitest::text(c.calculator, list), "--请选择--");
            EXPECT_EQ(ui::control<QComboBox>(uitest::win(c.calculator), list)->currentIndex(), -1);
        }
    }
}

// The windows are shown directly instead of being reached through the menu, as the way out must
// not depend on the route taken.
TEST_F(WindowTest, ExitEndsTheProgramFromEveryWindow) {
    struct Case {
        const char* window;
        const char* button;
    };
    // Nine windows; Frmsub3 is absent because it has no exit button, and it appears only among the
    // frames closed below.
    constexpr Case cases[] = {{"frmmain", "Com2"},     {"Frmsub1", "Comm4"}, {"Frmsub6", "Comm4"},
                              {"Frmsub8", "Command4"}, {"Frmsub2", "Comm4"}, {"Frmsub9", "Comm4"},
                              {"Frmsub10", "Comm4"},   {"Frmsub5", "Comm4"}, {"Frmsub7", "Comm4"}};
    // A running total across both loops, which never reset in between: the buttons bring it from 1
    // to 9 and the frames from 10 to 19. An exit requested twice fails just as a missing one does.
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        uitest::win("frmstart");  // other windows exist, hidden
        uitest::win(c.window)->show();
        uitest::click(c.window, c.button);
        EXPECT_EQ(uitest::exitRequests(), ++expected);
    }
    // Closing any of them through its frame does the same.
    for (const char* w : {"frmmain", "Frmsub1", "Frmsub6", "Frmsub8", "Frmsub3", "Frmsub2", "Frmsub9",
                          "Frmsub10", "Frmsub5", "Frmsub7"}) {
        SCOPED_TRACE(w);
        uitest::win(w)->close();
        EXPECT_EQ(uitest::exitRequests(), ++expected);
    }
}

}  // namespace
