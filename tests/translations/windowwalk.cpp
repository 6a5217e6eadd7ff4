/*
 * Builds the program's windows and dialogs and turns them into data that tests can compare.
 * everyWindow comes first, with the wanted language already installed; it also forces the layouts,
 * because controls and cut read geometry that is not settled in a window never shown. controls
 * then records names, places and texts, cut measures the texts against the room they have, and
 * hasCjk judges single texts.
 */
#include "windowwalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QStyleOptionButton>

#include "bandwindow.h"
#include "characteristicdialog.h"
#include "registry.h"
#include "targetdialog.h"
#include "touchstonedialog.h"

namespace walk {
namespace {

// Names to ask the registry for; their order is also the order of the windows in a recorded walk,
// so moving one changes the record.
constexpr const char* kWindows[] = {
    "frmstart", "frmmain",     "Frmsub1",     "Frmsub2",        "Frmsub3",        "Frmsub5",    "Frmsub6",
    "Frmsub7",  "Frmsub8",     "Frmsub9",     "Frmsub10",       "forminput",      "outputform", "Form1",
    "Form2",    "Form1_chang", "Form2_chang", "forminput_bian", "formoutput_bian",
                                    "Form1_plane", "Form2_plane"};

QString kindOf(const QWidget* w) { return QString::fromLatin1(w->metaObject()->className()); }

// The width a text takes in a widget's font, its widest line.
int textWidth(const QWidget* w, const QString& text) {
    // Lines are measured one by one, since a text with line breaks needs only the width of its
    // longest line.
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}
}  // namespace

bool hasCjk(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Punctuation and full-width forms count as well as ideographs, so a full-width comma
        // (U+FF0C) left in an English text is found. Japanese kana and Korean syllables count too,
        // while a sign such as × (U+00D7) does not.
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x3000 && u <= 0x303F) ||
            (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0x3040 && u <= 0x30FF))
            return true;
    }
    return false;
}

std::vector<QWidget*> everyWindow() {
    std::vector<QWidget*> windows;
    for (const char* name : kWindows) windows.push_back(ui::window(QString::fromLatin1(name)));
    QWidget* results = ui::window(QStringLiteral("outputform"));
    // This dialog and the three below are built anew on each call, so a second walk without a
    // reset adds another set.
    auto* band = new bandwindow(results);
    windows.push_back(band);
    windows.push_back(new TouchstoneDialog(ui::window(QStringLiteral("Form2"))));
    windows.push_back(new CharacteristicDialog(ui::window(QStringLiteral("Form2"))));
    windows.push_back(new TargetDialog(ui::window(QStringLiteral("Form2_plane"))));
    // Laid out as when they are first shown.
    for (QWidget* w : windows)
        if (w->layout()) w->layout()->activate();
    return windows;
}

std::vector<Control> controls(QWidget* window) {
    std::vector<Control> found;
    const QString win = window->objectName();
    // The window itself comes first, with its size but with 0,0 for its position, so where it
    // stands on the screen does not matter.
    found.push_back({win, win, kindOf(window), QRect(QPoint(), window->size()), {window->windowTitle()}});
    for (QWidget* c : window->findChildren<QWidget*>()) {
        // The search also goes down into dialogs that are children of this window; their widgets
        // belong to another window and are left out.
        if (c->objectName().isEmpty() || c->window() != window) continue;
        Control control{win, c->objectName(), kindOf(c), c->geometry(), {}};
        if (auto* l = qobject_cast<QLabel*>(c)) control.texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c)) control.texts << b->text() << b->toolTip();
        if (auto* g = qobject_cast<QGroupBox*>(c)) control.texts << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(c)) control.texts << e->text() << e->placeholderText();
        if (auto* box = qobject_cast<QComboBox*>(c)) {
            for (int k = 0; k < box->count(); ++k) control.texts << box->itemText(k);
            // The current text follows the full list, so a changed preselection shows: entries A
            // and B with B chosen give A, B, B.
            control.texts << box->currentText();
        }
        if (auto* list = qobject_cast<QListWidget*>(c))
            for (int k = 0; k < list->count(); ++k) control.texts << list->item(k)->text();
        // An empty string equals a null one in Qt, so this drops unset tooltips and placeholders
        // too.
        control.texts.removeAll(QString());
        found.push_back(control);
    }
    // Sorting by name makes the result independent of the order in which the widgets were created;
    // the window's own entry stays in front.
    std::sort(found.begin() + 1, found.end(),
              [](const Control& a, const Control& b) { return a.name < b.name; });
    return found;
}

QStringList cut(QWidget* window) {
    QStringList cut;
    const QString win = window->objectName();
    auto report = [&](const QWidget* c, const QString& text) {
        cut << win + QLatin1Char('/') + c->objectName() + QStringLiteral(": ") + text;
    };
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->window() != window) continue;
        if (auto* l = qobject_cast<QLabel*>(c); l && !l->text().isEmpty()) {
            const QRect room = l->contentsRect();
            // A wrapping label is too small when its text needs more height at the given width;
            // any other when its widest line is too wide, such as 120 pixels in a room of 100.
            if (l->wordWrap() ? l->heightForWidth(room.width()) > room.height()
                              : textWidth(l, l->text()) > room.width())
                report(c, l->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty() &&
                                                              (qobject_cast<QPushButton*>(c) || qobject_cast<QToolButton*>(c))) {
            // The text inside the button's frame.
            const int frame = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            // The margin counts on both sides: with a margin of 6, a text of 70 needs 82 pixels
            // and is reported on a button 80 wide.
            if (textWidth(b, b->text()) + frame > b->width()) report(c, b->text());
        } else if (auto* b = qobject_cast<QAbstractButton*>(c);
                   b && !b->text().isEmpty() &&
                   (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c))) {
            // The size hint includes the indicator and its spacing, which the text's width alone
            // would miss.
            if (b->sizeHint().width() > b->width()) report(c, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(c); g && !g->title().isEmpty()) {
            if (textWidth(g, g->title()) + 16 > g->width()) report(c, g->title());
        } else if (auto* box = qobject_cast<QComboBox*>(c)) {
            const int arrow = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
            // Every entry is measured, not just the current one, since each can be chosen. With an
            // arrow of 16, an entry of 60 needs a box at least 84 wide.
            for (int k = 0; k < box->count(); ++k)
                if (textWidth(box, box->itemText(k)) + arrow + 8 > box->width()) report(c, box->itemText(k));
        }
    }
    return cut;
}

}  // namespace walk
