/*
 * Finds controls by window and object name and works them through the widgets' own methods, adding
 * the signals that Qt emits only for real input. A control that is missing is recorded as a test
 * failure, and the helper then carries on with a null pointer and gives an empty or false result.
 * What the program does in reply is caught by two interceptors that reset installs; they fill the
 * message list and the exit count shared by this unit. WindowTest runs reset before and after each
 * test.
 */
#include "uitest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTextEdit>

namespace uitest {
namespace {
std::vector<ui::Message> recorded;
int exits = 0;

template <class T>
T* find(const QString& window, const QString& control) {
    T* c = ui::control<T>(ui::window(window), control);
    if (!c) ADD_FAILURE() << "no control " << control.toStdString() << " in " << window.toStdString();
    return c;
}
}  // namespace

// The reference is to the live list, so one kept across a reset sees it emptied.
const std::vector<ui::Message>& messages() { return recorded; }
int exitRequests() { return exits; }

void reset() {
    // Windows go before the records are cleared, so a message raised while they are discarded is
    // not counted for the next test.
    ui::discardAllWindows();
    recorded.clear();
    exits = 0;
    ui::setMessageInterceptor([](const ui::Message& m) { recorded.push_back(m); });
    ui::setExitInterceptor([] { ++exits; });
}

namespace {
// The data folder and the settings (the save dialog's folder) of the test's own name.
void removeOwnFolders() {
    for (auto location : {QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation})
        QDir(QStandardPaths::writableLocation(location)).removeRecursively();
}
}  // namespace

void WindowTest::SetUp() {
    reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Both folders are derived from the application name, so it is set before they are removed or
    // used. A slash in a parameterised test's name would add a folder level: Reads/3 becomes
    // Reads_3.
    QCoreApplication::setApplicationName(QStringLiteral("emcalc-test-%1-%2-%3")
                                             .arg(QCoreApplication::applicationPid())
                                             .arg(QString::fromUtf8(info->test_suite_name()))
                                             .arg(QString::fromUtf8(info->name()).replace('/', '_')));
    // A run that crashed leaves its folders behind and process ids come round again, so the
    // folders are cleared beforehand too.
    removeOwnFolders();
}

void WindowTest::TearDown() {
    reset();
    removeOwnFolders();
}

// A test body does not return to the event loop, where deferred deletions would be carried out, so
// they are sent here for all objects.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QWidget* win(const QString& name) { return ui::window(name); }

void click(const QString& window, const QString& control) {
    if (auto* b = find<QAbstractButton>(window, control)) {
        // Qt ignores a click on a disabled button; without this check the step would silently do
        // nothing.
        EXPECT_TRUE(b->isEnabled()) << control.toStdString() << " is disabled";
        b->click();
    }
}

void type(const QString& window, const QString& control, const QString& text) {
    QWidget* w = find<QWidget>(window, control);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        // setText emits textChanged but not textEdited, which Qt keeps for typing.
        emit e->textEdited(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setEditText(text);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(text);
    } else if (w) {
        ADD_FAILURE() << control.toStdString() << " takes no text";
    }
}

QString text(const QString& window, const QString& control) {
    QWidget* w = find<QWidget>(window, control);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    // Reaches widgets such as labels, which have a text property but none of the classes above.
    if (w && w->property("text").isValid()) return w->property("text").toString();
    return {};
}

bool checked(const QString& window, const QString& control) {
    auto* b = find<QAbstractButton>(window, control);
    return b && b->isChecked();
}

void check(const QString& window, const QString& control) {
    // A click toggles a check box, so a second call clears it again; a radio button stays set.
    if (auto* b = find<QAbstractButton>(window, control)) b->click();
}

bool visible(const QString& window) { return ui::windowExists(window) && ui::window(window)->isVisible(); }

bool shown(const QString& window, const QString& control) {
    QWidget* w = find<QWidget>(window, control);
    // Also true while the window itself is not shown, when isVisible would be false.
    return w && !w->isHidden();
}

bool enabled(const QString& window, const QString& control) {
    QWidget* w = find<QWidget>(window, control);
    return w && w->isEnabled();
}

void pick(const QString& window, const QString& control, int index) {
    QWidget* w = find<QWidget>(window, control);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, also when the same entry is chosen again.
        emit c->activated(index);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->setCurrentRow(index);
    }
}

QStringList listLines(const QString& window, const QString& control) {
    QStringList lines;
    if (auto* l = find<QListWidget>(window, control))
        for (int i = 0; i < l->count(); ++i) lines << l->item(i)->text();
    return lines;
}

}  // namespace uitest
