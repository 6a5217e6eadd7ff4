/*
 * Asks for the line length, the frequency points and the reference impedance of a Touchstone
 * export. ask runs the dialog modally; the OK button leads to accept, which checks the entries,
 * stores them as the choice and only then closes. A refused entry leaves the dialog open with
 * everything as typed.
 */
#include "touchstonedialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "bandresponse.h"
#include "controls.h"
#include "lineband.h"
#include "messagebox.h"
#include "numtext.h"

TouchstoneDialog::TouchstoneDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("touchstoneDialog"));
    setWindowTitle(tr("导出 Touchstone"));
    auto* form = new QFormLayout(this);
    auto field = [&](const char* name, const QString& caption, const QString& value) {
        auto* box = new QLineEdit(value, this);
        box->setObjectName(QString::fromLatin1(name));
        form->addRow(caption, box);
        return box;
    };
    length_ = field("TextLength", tr("线长(米)"), QStringLiteral("1"));
    start_ = field("TextStart", tr("起始频率(赫兹)"), QStringLiteral("1e6"));
    stop_ = field("TextStop", tr("终止频率(赫兹)"), QStringLiteral("1e9"));
    // 201 points make 200 steps, here across the three decades from 1e6 to 1e9 Hz.
    points_ = field("TextPoints", tr("点数"), QStringLiteral("201"));
    log_ = new QCheckBox(tr("对数分布"), this);
    log_->setObjectName(QStringLiteral("CheckLog"));
    log_->setChecked(true);
    form->addRow(QString(), log_);
    z0_ = field("TextZ0", tr("参考阻抗(欧)"), QStringLiteral("50"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TouchstoneDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void TouchstoneDialog::accept() {
    // Text that is no number becomes NaN, which fails the range tests on length, start, stop and
    // z0 without a check of its own.
    auto read = [](const QLineEdit* box) { return numtext::parseDouble(ui::utf8(box)).value_or(NAN); };
    const double length = read(length_), start = read(start_), stop = read(stop_), z0 = read(z0_);
    const int points = band::pointCount(read(points_));
    const bool log = log_->isChecked();
    // A band as the command line takes it: increasing from a start above 0 Hz (at 0 Hz
    // for an even band), at most band::kMaxPoints points.
    const bool band =
        points >= 1 && std::isfinite(stop) && (log ? start > 0 : start >= 0) && (points == 1 || stop > start);
    // With a single point the stop frequency needs only to be finite and may lie below the start.
    // The local variable band does not disturb band::kMaxPoints, since a name before :: is looked
    // up only among namespaces, types and templates.
    if (!(std::isfinite(length) && length > 0) || !band || !(z0 >= 1e-3 && z0 <= 1e6))
        return ui::showMessage(
            this,
            tr("线长、频率范围、点数或参考阻抗不合理(点数至多 %1, 参考阻抗 0.001 至 1e6 欧)")
                .arg(band::kMaxPoints),
            tr("error"), ui::Icon::Exclamation);
    std::vector<double> f = bandFrequencies(start, stop, points, log);
    // Rounding can make neighbours equal when many points share a narrow band. greater_equal finds
    // the first pair that does not rise, as in 1, 1, 2.
    if (std::adjacent_find(f.begin(), f.end(), std::greater_equal<>()) != f.end())
        return ui::showMessage(this, tr("频率点过密, 相邻频率无法区分"), tr("error"), ui::Icon::Exclamation);
    choice_ = {length, std::move(f), z0};
    // The base class closes the dialog; an unqualified accept() would call this method again.
    QDialog::accept();
}

std::optional<TouchstoneChoice> TouchstoneDialog::ask(QWidget* parent) {
    TouchstoneDialog dialog(parent);
    // Cancelling or closing the dialog gives no choice, and the caller then drops the export.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice_;
}
