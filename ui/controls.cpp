/*
 * Each builder creates one Qt control under the given parent, which then owns it, and passes it
 * through a shared helper that names it and converts its place from twips to pixels. The remaining
 * functions are small aids for option groups, text and fonts.
 */
#include "controls.h"

#include "window.h"

namespace ui {
namespace {
// Returns the pointer with its own type, so a builder can create, place and return in one
// expression.
template <class T>
T* placed(T* w, const QString& name, Place at) {
    w->setObjectName(name);
    w->setGeometry(twips(at.x), twips(at.y), twips(at.w), twips(at.h));
    return w;
}
}  // namespace

QLabel* label(QWidget* parent, const QString& name, const QString& caption, Place at) {
    return placed(new QLabel(caption, parent), name, at);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, Place at) {
    return placed(new QPushButton(caption, parent), name, at);
}

QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, Place at) {
    return placed(new QLineEdit(text, parent), name, at);
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, Place at) {
    return placed(new QRadioButton(caption, parent), name, at);
}

QComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& entries, Place at) {
    auto* c = placed(new QComboBox(parent), name, at);
    // Editable, so a value outside the entries can be typed.
    c->setEditable(true);
    c->addItems(entries);
    return c;
}

QListWidget* listBox(QWidget* parent, const QString& name, Place at) {
    return placed(new QListWidget(parent), name, at);
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, Place at) {
    return placed(new QGroupBox(caption, parent), name, at);
}

void clearOptions(std::initializer_list<QRadioButton*> options) {
    for (QRadioButton* o : options) {
        // Qt refuses to uncheck the selected button of an auto-exclusive group, so exclusivity is
        // lifted for the change and restored afterwards.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

std::string utf8(const QLineEdit* box) { return box->text().toStdString(); }

QFont font(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace ui
