#pragma once
// Builders for the controls of a window, placed in twips as the window designs give
// them, each carrying its name as objectName.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace ui {

struct Place {
    int x, y, w, h;  // twips
};

QLabel* label(QWidget* parent, const QString& name, const QString& caption, Place at);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, Place at);
QLineEdit* textBox(QWidget* parent, const QString& name, const QString& text, Place at);
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption, Place at);
QComboBox* comboBox(QWidget* parent, const QString& name, const QStringList& entries, Place at);
QListWidget* listBox(QWidget* parent, const QString& name, Place at);
QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, Place at);

// Clears every option of a group, leaving none selected.
void clearOptions(std::initializer_list<QRadioButton*> options);

// The text of a line box as UTF-8, for the number conversions.
std::string utf8(const QLineEdit* box);

// A font of the given family and size; families without an installed font of their
// own (宋体 and the other Chinese faces) map onto an installed CJK font.
QFont font(const QString& family, double points, bool bold = false);

}  // namespace ui
