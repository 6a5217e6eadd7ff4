/*
 * Opens the user guide at the section that fits the window in which F1 was pressed. An event
 * filter on the whole application catches the key, the window's object name is looked up in a
 * table, and the single help window is shown and scrolled to the heading found. Object names,
 * table and guide headings have to agree letter for letter; a heading that does not match raises
 * no error but leaves the guide at its top. The filter and the help window are set up together,
 * and that must happen before help is first shown.
 */
#include "help.h"

#include <QCoreApplication>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "registry.h"

namespace shell {
namespace {

// Pairs a window's objectName with the exact text of a guide heading; several windows may share
// one heading.
struct Section {
    const char* window;
    const char* heading;
};

// Each window's place in the guide, by the guide's own headings.
constexpr Section kSections[] = {
    {"frmstart", "Starting"},
    {"frmmain", "Shielding effectiveness"},
    {"Frmsub1", "Shielding effectiveness"},
    {"Frmsub6", "Shielding effectiveness"},
    {"Frmsub8", "Perforated plate (rectangular or circular holes)"},
    {"Frmsub3", "Shielding effectiveness"},
    {"Frmsub2", "Solid plate"},
    {"Frmsub9", "Perforated plate (rectangular or circular holes)"},
    {"Frmsub10", "Perforated plate (rectangular or circular holes)"},
    {"Frmsub5", "Two plates"},
    {"Frmsub7", "Closed box"},
    {"forminput", "Multiconductor-line analysis"},
    {"outputform", "Multiconductor-line analysis"},
    {"Form1", "Printed-circuit-board lands (PCB线CL矩阵)"},
    {"Form2", "Printed-circuit-board lands (PCB线CL矩阵)"},
    {"forminput_bian", "Ribbon cables (扁平线CL矩阵)"},
    {"formoutput_bian", "Ribbon cables (扁平线CL矩阵)"},
    {"Form1_chang", "Round wires (常规传输线CL矩阵)"},
    {"Form2_chang", "Round wires (常规传输线CL矩阵)"},
    {"Form1_plane", "Lands over a ground plane: microstrip and stripline (微带线/带状线CL矩阵)"},
    {"Form2_plane", "Lands over a ground plane: microstrip and stripline (微带线/带状线CL矩阵)"},
    {"targetDialog", "Lands over a ground plane: microstrip and stripline (微带线/带状线CL矩阵)"},
    {"characteristicDialog", "特性参数… (characteristic figures of a wizard's line)"},
    {"bandWindow", "频率特性… (the line over a frequency band)"},
};

class HelpWindow : public QWidget {
  public:
    HelpWindow() {
        setWindowTitle(QCoreApplication::translate("shell", "帮助"));
        resize(820, 640);
        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("helpBrowser"));
        // Web links open in the desktop's browser, while links inside the guide are followed in
        // this window.
        browser_->setOpenExternalLinks(true);
        // The pictures' relative names resolve inside the same resource folder.
        browser_->setSource(QUrl(QStringLiteral("qrc:/guide/guide.md")), QTextDocument::MarkdownResource);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser_);
    }

    // The target starts as the first block, so an empty or unknown heading shows the top. Body
    // text with the same words is passed over because its heading level is 0, and of two equal
    // headings the first wins.
    void showHeading(const QString& heading) {
        QTextBlock target = browser_->document()->begin();
        for (QTextBlock b = target; b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() > 0 && b.text() == heading) {
                target = b;
                break;
            }
        QTextCursor cursor(target);
        // Moving the cursor only brings the heading into view somewhere; the scroll bar is set
        // afterwards to put it at the upper edge, or as near as the end of the guide allows.
        browser_->setTextCursor(cursor);
        const QRectF where = browser_->document()->documentLayout()->blockBoundingRect(target);
        browser_->verticalScrollBar()->setValue(static_cast<int>(where.top()));
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Hiding keeps the window and its loaded guide for the next F1.
        if (event->key() == Qt::Key_Escape) return hide();
        QWidget::keyPressEvent(event);
    }

  private:
    QTextBrowser* browser_;
};

const QString kHelpWindow = QStringLiteral("helpWindow");

// One help window, kept like the others and discarded with them.
HelpWindow* helpWindow() { return static_cast<HelpWindow*>(ui::window(kHelpWindow)); }

// The section of the window the widget is in, or of the window that window belongs to.
QString sectionOf(QWidget* widget) {
    // Climbs from window to owning window until one has a section. The box "aboutBox" opened from
    // frmstart is not in the table, so the next step tries frmstart and gives "Starting". A null
    // widget gives an empty heading.
    for (QWidget* w = widget ? widget->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (const QString heading = helpSection(w->objectName()); !heading.isEmpty()) return heading;
    return {};
}

class HelpKey : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // An application filter also sees key events sent to objects that are not widgets, such as
        // the native window; the cast to QWidget below relies on their being turned away here.
        if (event->type() != QEvent::KeyPress || !target->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Only plain F1 counts; with Shift or another modifier the key goes on to the widget.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        auto* widget = static_cast<QWidget*>(target);
        // F1 inside the help window is swallowed, so the reader's place in the guide is kept.
        if (widget->window()->objectName() == kHelpWindow) return true;
        showHelp(sectionOf(widget));
        return true;
    }
};

}  // namespace

void installHelpKey() {
    // The factory must return a HelpWindow, since helpWindow() casts whatever the registry gives
    // for this name without a check.
    ui::registerWindow(kHelpWindow, [] { return new HelpWindow; });
    // Needs the application object, which also owns the filter.
    qApp->installEventFilter(new HelpKey(qApp));
}

QString helpSection(const QString& window) {
    for (const Section& s : kSections)
        if (window == QLatin1String(s.window)) return QString::fromUtf8(s.heading);
    return {};
}

QWidget* showHelp(const QString& heading) {
    HelpWindow* window = helpWindow();
    window->show();
    window->raise();
    window->activateWindow();
    // Comes after show(), because the heading's vertical position depends on how the text wraps at
    // the window's width.
    window->showHeading(heading);
    return window;
}

}  // namespace shell
