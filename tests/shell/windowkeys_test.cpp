// Enter presses a window's one obvious action: walked once by clicks and once by Enter, each
// path leaves the same message boxes, the same windows shown and the same values in them.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <functional>

#include "forminput.h"
#include "uitest.h"

namespace {

// The windows a snapshot looks at, in a fixed order, so that two snapshots can be compared line by
// line. A window absent from this list is not seen by the comparison.
const char* const kWindows[] = {
    "frmstart",    "frmmain",     "Frmsub1",    "Frmsub6",        "Frmsub8",         "Frmsub3",
    "Frmsub2",     "Frmsub9",     "Frmsub10",   "Frmsub5",        "Frmsub7",         "forminput",
    "outputform",  "Form1",       "Form2",      "forminput_bian", "formoutput_bian", "Form1_chang",
    "Form2_chang", "Form1_plane", "Form2_plane"};

// What the user sees: the message boxes so far, and each shown window with its texts and lists.
QStringList seen() {
    // The snapshot is a flat list of text lines, so a mismatch prints as the differing texts.
    // Message boxes come first and add up since the last reset, which makes a step that only
    // raises a box visible too.
    QStringList all;
    for (const ui::Message& m : uitest::messages())
        all << QStringLiteral("box %1 / %2 / %3").arg(m.text, m.title).arg(static_cast<int>(m.icon));
    for (const char* name : kWindows) {
        // Hidden windows are passed over before they are asked for, so taking a snapshot does not
        // reach into windows the path has not shown.
        if (!uitest::visible(QString::fromLatin1(name))) continue;
        QWidget* w = uitest::win(QString::fromLatin1(name));
        all << QStringLiteral("window %1 %2").arg(QString::fromLatin1(name), w->windowTitle());
        // isVisibleTo(w) leaves out fields hidden inside the window, whose leftover texts the user
        // cannot see. The object name goes in with the text, so a value in the wrong field shows
        // up as a difference.
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->isVisibleTo(w)) all << e->objectName() + QLatin1Char('=') + e->text();
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisibleTo(w)) all << l->objectName() + QLatin1Char('=') + l->text();
        // Lists are taken with all their entries and combo boxes with their number of entries;
        // neither is filtered by visibility.
        for (QListWidget* l : w->findChildren<QListWidget*>())
            for (int i = 0; i < l->count(); ++i)
                all << l->objectName() + QLatin1Char(':') + l->item(i)->text();
        for (QComboBox* c : w->findChildren<QComboBox*>())
            all << c->objectName() + QStringLiteral(" entries %1").arg(c->count());
    }
    return all;
}

// A step: what the user types or picks first, then the action, by its button or by Enter in
// the control named.
struct Step {
    // Runs in both walks just before the action. Anything done in here by clicks is therefore the
    // same on both sides; only the action that follows differs.
    std::function<void()> prepare;
    const char* window;
    const char* button;
    const char* enterIn;  // null: Enter in the window itself
};

// A row of steps that begins in the window of its first step, which the test shows before the
// first prepare runs. Each later step has to find its own window already open.
struct Path {
    const char* name;
    std::vector<Step> steps;
};

// Types the texts in the order given. The values are UTF-8 strings, as a user would enter them,
// and an empty string clears a field.
void fill(const char* window, std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (auto [control, text] : texts) uitest::type(window, control, QString::fromUtf8(text));
}

// Building the list does nothing to the windows: the lambdas run later, once in the walk by clicks
// and once in the walk by Enter. They capture nothing, so they can be run again after a reset.
std::vector<Path> paths() {
    auto none = [] {};
    // A step added here has to change the snapshot, by a new box, another window or a new value,
    // because the test compares each step with the one before it.
    return {
        {"start without a choice, then the line analysis",
         {{none, "frmstart", "Command1", "Opt1"},
          {[] { uitest::check("frmstart", "Opt2"); }, "frmstart", "Command1", nullptr}}},
        {"solid plate: empty fields, then a result",
         {{[] { uitest::check("frmstart", "Opt1"); }, "frmstart", "Command1", nullptr},
          {[] { uitest::check("frmmain", "Opt1"); }, "frmmain", "Com1", nullptr},
          {[] { uitest::check("Frmsub1", "Opt1"); }, "Frmsub1", "Comm2", nullptr},
          {none, "Frmsub2", "Comm2", "Text1"},
          {[] {
               // Comes after a step that pressed the same button with the fields empty, so the
               // path covers both the complaint and the result.
               fill("Frmsub2", {{"Text1", "1"}, {"Text2", "0.1"}, {"Text3", "10"}});
           },
           "Frmsub2", "Comm2", "Text3"}}},
        {"hole array through its shape",
         {{[] { uitest::check("frmstart", "Opt1"); }, "frmstart", "Command1", nullptr},
          {[] { uitest::check("frmmain", "Opt2"); }, "frmmain", "Com1", nullptr},
          {[] { uitest::check("Frmsub1", "Opt2"); }, "Frmsub1", "Comm2", nullptr},
          {[] { uitest::check("Frmsub8", "Opt2"); }, "Frmsub8", "Com5", nullptr},
          {none, "Frmsub10", "Comm2", nullptr}}},
        {"rectangular holes, two plates and the box, each with an empty field",
         {{[] { uitest::check("frmstart", "Opt1"); }, "frmstart", "Command1", nullptr},
          {[] { uitest::check("frmmain", "Opt2"); }, "frmmain", "Com1", nullptr},
          {[] { uitest::check("Frmsub1", "Opt1"); }, "Frmsub1", "Comm2", nullptr},
          {[] { uitest::check("Frmsub8", "Opt1"); }, "Frmsub8", "Com5", nullptr},
          {none, "Frmsub9", "Comm2", nullptr},
          {[] {
               // Walks back to the first choice by clicks in both runs, since only the window's
               // main action is reached by Enter. The next step then starts from frmmain with
               // another option.
               uitest::click("Frmsub9", "Comm1");
               uitest::click("Frmsub8", "Command3");
               uitest::click("Frmsub1", "Comm1");
               uitest::check("frmmain", "Opt3");
           },
           "frmmain", "Com1", nullptr},
          {[] { uitest::check("Frmsub1", "Opt3"); }, "Frmsub1", "Comm2", nullptr},
          {none, "Frmsub5", "Comm2", nullptr},
          {[] {
               // The same way back, one window shorter, to reach the fourth option.
               uitest::click("Frmsub5", "Comm1");
               uitest::click("Frmsub1", "Comm1");
               uitest::check("frmmain", "Opt4");
           },
           "frmmain", "Com1", nullptr},
          {[] { uitest::check("Frmsub6", "Opt1"); }, "Frmsub6", "Comm2", nullptr},
          {none, "Frmsub7", "Comm2", nullptr}}},
        {"line analysis with the PCB wizard",
         {{[] {
               // Enter is sent to the combo box itself here: it has to act as the button does and
               // not be kept by the box.
               fill("forminput", {{"TextNP1", "3"}, {"TextLEN", "0.3"}});
               uitest::pick("forminput", "Combo1", 0);
           },
           "forminput", "Command1", "Combo1"},
          {[] {
               fill("Form1", {{"Text1(0)", "10"},
                              {"Text1(1)", "2"},
                              {"Text1(2)", "0.4"},
                              {"Text1(3)", "0.2"},
                              {"Text1(5)", "1.194"},
                              {"Text1(6)", "4.7"}});
           },
           "Form1", "Command1", "Text1(6)"},
          {[] {
               // Leaves the result window and lets the events it caused run out before the next
               // values go into forminput.
               uitest::click("Form2", "Command1");
               uitest::settle();
               fill("forminput", {{"TextRDC", "1"},
                                  {"TextRFREQ", "1"},
                                  {"TextVSR", "1"},
                                  {"TextVSI", "1"},
                                  {"TextVLR", "1"},
                                  {"TextVLI", "1"}});
           },
           "forminput", "Commandnext1", "TextVLI"},
          {none, "forminput", "Commandenter1", "TextRDC"}}},
        {"ground-plane wizard: the width left empty, then given",
         {{[] {
               // The same start as the PCB path, with the fourth entry of the combo box instead of
               // the first.
               fill("forminput", {{"TextNP1", "3"}, {"TextLEN", "0.3"}});
               uitest::pick("forminput", "Combo1", 3);
           },
           "forminput", "Command1", "Combo1"},
          {[] { uitest::type("Form1_plane", "Text1(1)", ""); }, "Form1_plane", "Command1", "Text1(1)"},
          {[] { uitest::type("Form1_plane", "Text1(1)", "0.25"); }, "Form1_plane", "Command1", "Text1(1)"}}},
        {"ribbon wizard",
         {{[] {
               // Sets the conductor count directly and opens the wizard by itself, which skips the
               // steps in forminput that would normally lead here. The fields are left empty first
               // and filled in the next step.
               ui::windowAs<forminput>("forminput")->nn = 3;
               ui::window("forminput_bian")->show();
           },
           "forminput_bian", "commandenter", "Texts"},
          {[] {
               fill("forminput_bian", {{"Textrw", "0.2"}, {"Texts", "1.27"}});
           },
           "forminput_bian", "commandenter", "Textrw"}}},
        {"round wires: medium, then two wires",
         {{[] {
               // Prepared directly as in the ribbon path. Command1(2) is then pressed before the
               // medium is filled in, in the group of controls with index 2.
               ui::windowAs<forminput>("forminput")->nn = 3;
               ui::window("Form1_chang")->show();
               uitest::click("Form1_chang", "Command1(2)");
               fill("Form1_chang", {{"TextN(2)", "2"}, {"textER(2)", "1"}, {"TextMUR(2)", "1"}});
           },
           "Form1_chang", "Command2(2)", "TextMUR(2)"},
          {[] {
               // The first of the two wires announced in TextN(2). Enter means CommandNEXT(2) here
               // but Commandenter(2) for the second wire, so the action behind the key has to
               // follow the state of the window.
               fill("Form1_chang", {{"TextR(2)", "0.5"}, {"TextX(2)", "0.01"}, {"TextY(2)", "0"}});
           },
           "Form1_chang", "CommandNEXT(2)", "TextY(2)"},
          {[] {
               fill("Form1_chang", {{"TextR(2)", "0.5"}, {"TextX(2)", "0.01"}, {"TextY(2)", "0.02"}});
           },
           "Form1_chang", "Commandenter(2)", "TextR(2)"}}},
    };
}

// Adds nothing to the base class; it gives these tests a suite name of their own.
class WindowKeys : public uitest::WindowTest {};

TEST_F(WindowKeys, EnterDoesWhatAClickOnTheWindowsActionDoes) {
    for (const Path& path : paths()) {
        SCOPED_TRACE(path.name);
        // One snapshot per step and walk. The walk by clicks comes first and serves as the measure
        // for the walk by Enter.
        std::vector<QStringList> byClick, byEnter;
        for (bool enter : {false, true}) {
            // Both walks must begin alike: messages, windows or values left by the first one would
            // show up as differences in the second.
            uitest::reset();
            QWidget* first = uitest::win(QString::fromLatin1(path.steps.front().window));
            first->show();
            for (const Step& step : path.steps) {
                // Runs before the window is looked up, since prepare may be what opens it.
                step.prepare();
                QWidget* window = uitest::win(QString::fromLatin1(step.window));
                // Stops the test when an earlier step did not lead here. Otherwise the keys would
                // go to a hidden window and the snapshots would say little.
                ASSERT_TRUE(window->isVisible()) << step.window;
                if (enter) {
                    QWidget* target =
                        step.enterIn ? ui::control(window, QString::fromLatin1(step.enterIn)) : window;
                    ASSERT_NE(target, nullptr) << step.enterIn;
                    QTest::keyClick(target, Qt::Key_Return);
                } else {
                    uitest::click(QString::fromLatin1(step.window), QString::fromLatin1(step.button));
                }
                // Waits for the effects of the action before the snapshot, so that timing alone
                // cannot make the two walks differ.
                uitest::settle();
                (enter ? byEnter : byClick).push_back(seen());
            }
        }
        // Equal lengths are needed before the loop uses one index for both lists.
        ASSERT_EQ(byEnter.size(), byClick.size());
        for (size_t i = 0; i < byClick.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(byEnter[i], byClick[i]);
        }
        // Every step left something to see: a box or another window.
        for (size_t i = 1; i < byClick.size(); ++i) EXPECT_NE(byClick[i], byClick[i - 1]) << i;
    }
}

// The keypad's Enter does the same; a button with the focus is pressed itself, and a window
// with no action ignores the key.
TEST_F(WindowKeys, KeypadEnterCountsAFocusedButtonIsPressedAndAResultWindowIgnoresTheKey) {
    uitest::win("frmstart")->show();
    // The keypad sends another key code than the main Enter, along with a modifier, so a handler
    // that knows Key_Return alone would miss it. With no option chosen, the one message is the
    // request to choose.
    QTest::keyClick(ui::control(uitest::win("frmstart"), "Opt1"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(uitest::messages().size(), 1u);
    // Command2 is the exit button. The message count staying at 1 shows that the window's own
    // action was not run as well, and the one exit request shows that the button was pressed.
    QTest::keyClick(ui::control(uitest::win("frmstart"), "Command2"), Qt::Key_Return);
    EXPECT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::exitRequests(), 1);
    uitest::win("Frmsub3")->show();
    QTest::keyClick(uitest::win("Frmsub3"), Qt::Key_Return);
    // Staying visible is what is tested: the key must not close a result window that has no action
    // to press.
    EXPECT_TRUE(uitest::visible("Frmsub3"));
}

}  // namespace
