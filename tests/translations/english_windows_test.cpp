// Every window and dialog, in English and in Chinese: in English no Chinese character is
// left and no text is cut; in Chinese every window shows the texts and geometry it always
// had, which english_windows_zh.txt records.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextStream>

#include "handover.h"
#include "language.h"
#include "uitest.h"
#include "windowwalk.h"
#include "wizardmessages.h"

namespace {

using language::Language;

// The installed language outlives a test, so Chinese is put back after each one, once the base
// class has discarded the windows.
class LanguageWalk : public uitest::WindowTest {
  protected:
    void TearDown() override {
        uitest::WindowTest::TearDown();
        language::install(Language::Chinese);
    }
    // Discards the windows before the language changes, so that the walk that follows does not
    // meet windows still holding the old texts.
    static void start(Language l) {
        uitest::reset();
        language::install(l);
    }
};

// Writes one line per control, to be compared as text. A QPushButton Command1 in Form1 at 10,20,
// 80 wide and 24 high, with the text OK, gives "Form1/Command1 QPushButton 10,20 80x24 |OK".
QString dump(const std::vector<walk::Control>& controls) {
    QString s;
    QTextStream out(&s);
    for (const walk::Control& c : controls) {
        out << c.window << '/' << c.name << ' ' << c.kind << ' ' << c.geometry.x() << ',' << c.geometry.y()
            << ' ' << c.geometry.width() << 'x' << c.geometry.height();
        // A line break inside a text is written as backslash and n; a real one would split the
        // control's line and shift all lines after it in the comparison.
        for (const QString& t : c.texts) out << " |" << QString(t).replace('\n', QStringLiteral("\\n"));
        out << '\n';
    }
    return s;
}

TEST_F(LanguageWalk, InEnglishEveryTextIsEnglishAndWhole) {
    start(Language::English);
    for (QWidget* w : walk::everyWindow()) {
        SCOPED_TRACE(w->objectName().toStdString());
        for (const walk::Control& c : walk::controls(w))
            for (const QString& t : c.texts)
                EXPECT_FALSE(walk::hasCjk(t)) << c.name.toStdString() << ": " << t.toStdString();
        // Actions are not widgets, so walk::controls does not return them and their texts are
        // checked separately.
        for (QAction* a : w->findChildren<QAction*>()) {
            if (a->objectName().startsWith(QStringLiteral("actionLanguage")))
                continue;  // named in both languages
            EXPECT_FALSE(walk::hasCjk(a->text()))
                << a->objectName().toStdString() << ": " << a->text().toStdString();
        }
        const QStringList cut = walk::cut(w);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    }
}

TEST_F(LanguageWalk, InChineseEveryWindowIsAsItAlwaysWas) {
    // ZH_WINDOWS must be a string literal with the file's path, because QStringLiteral puts a
    // prefix in front of it.
    QFile golden(QStringLiteral(ZH_WINDOWS));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString expected = QString::fromUtf8(golden.readAll());
    // Chinese from the start, and Chinese again after a walk in English.
    for (Language before : {Language::Chinese, Language::English}) {
        SCOPED_TRACE(language::code(before).toStdString());
        start(before);
        // The result is dropped on purpose: this walk only builds every window in the earlier
        // language, so that anything it leaves behind would show in the Chinese walk below.
        walk::everyWindow();
        start(Language::Chinese);
        QString shown;
        for (QWidget* w : walk::everyWindow()) shown += dump(walk::controls(w));
        // With this variable set to a path, the texts found are written there, the second round
        // over the first. The comparison with the present record still follows, so a run that
        // writes a changed record fails.
        if (qEnvironmentVariableIsSet("EMCALC_WRITE_GOLDEN")) {
            QFile out(QString::fromLocal8Bit(qgetenv("EMCALC_WRITE_GOLDEN")));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
            out.write(shown.toUtf8());
        }
        const QStringList want = expected.split('\n'), got = shown.split('\n');
        // Must stop the test here, since the loop below indexes both lists up to the length of
        // want.
        ASSERT_EQ(got.size(), want.size());
        for (qsizetype k = 0; k < want.size(); ++k) EXPECT_EQ(got[k].toStdString(), want[k].toStdString());
    }
}

// The message boxes a person meets first, in English: text and title, a limit in its place.
TEST_F(LanguageWalk, InEnglishTheMessageBoxesAreEnglish) {
    // A window, the button pressed in it straight after it opens, and the one message box expected
    // in reply.
    struct Case {
        const char* window;
        const char* button;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"frmstart", "Command1", "Please make a choice!", "EMC Calculator"},
        {"frmmain", "Com1", "Please make a choice!", "Shielding effectiveness"},
        {"Form1", "Command1", "N cannot be 1 or 0\nPlease enter it again", "Error"},
        {"forminput", "Command1", "Enter the parameters", "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Starting afresh in each round empties the message list, so the single message counted
        // below comes from this click.
        start(Language::English);
        uitest::win(c.window)->show();
        uitest::click(c.window, c.button);
        // An assertion rather than an expectation: the lines below read the first message and need
        // it to exist.
        ASSERT_EQ(uitest::messages().size(), 1u);
        EXPECT_EQ(uitest::messages()[0].text.toStdString(), c.text);
        EXPECT_EQ(uitest::messages()[0].title.toStdString(), c.title);
    }
    start(Language::English);
    ui::showFileError(nullptr);
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::messages()[0].text, "File read/write error");
    EXPECT_EQ(uitest::messages()[0].title, "Error");
    EXPECT_EQ(shownText(wizardmessages::message(wizard::Code::pcbTooLarge)),
              "Unreasonable parameters; cannot compute!\nLands × segments may not exceed 2000");
    // The same code is asked for again after the switch, so the text has to follow the language
    // now installed, with the limit of 2000 in both.
    start(Language::Chinese);
    EXPECT_EQ(shownText(wizardmessages::message(wizard::Code::pcbTooLarge)),
              "参数不合理,无法计算!\n导体数目×分段数不能超过2000");
}

}  // namespace
