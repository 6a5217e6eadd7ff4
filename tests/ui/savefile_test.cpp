// Qt's save dialog as the exports open it: the proposed name with its type, the name following
// the type picked, and the folder saved to last, kept between sessions.
#include "savefile.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <functional>

#include "exporttest.h"
#include "uitest.h"

namespace {

const QStringList kPlotTypes = {QStringLiteral("PNG 图像 (*.png)"), QStringLiteral("SVG 矢量图 (*.svg)"),
                                QStringLiteral("PDF 文档 (*.pdf)")};

// What the dialog showed when it opened.
struct Opened {
    QString name, folder, filter;
    QString nameAfterPicking;  // once the type `pick` was picked in its list
};

QLineEdit* nameBox(QFileDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// Opens the dialog, looks at it, picks a type when asked, and saves as `saveAs` (or cancels).
std::pair<ui::SaveChoice, Opened> ask(const QString& proposed, const QString& pick, const QString& saveAs) {
    Opened seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !nameBox(dialog)) {
            ADD_FAILURE() << "no save dialog";
            if (dialog) dialog->reject();
            return;
        }
        seen = {
            nameBox(dialog)->text(), dialog->directory().absolutePath(), dialog->selectedNameFilter(), {}};
        if (!pick.isEmpty()) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            const int i = types->findText(pick, Qt::MatchContains);
            types->setCurrentIndex(i);
            emit types->activated(i);
            emit types->textActivated(types->itemText(i));
            seen.nameAfterPicking = nameBox(dialog)->text();
        }
        if (saveAs.isEmpty()) return dialog->reject();
        nameBox(dialog)->setText(saveAs);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Save)
            ->click();
    });
    const ui::SaveChoice choice = ui::askSaveFile(nullptr, QStringLiteral("保存图像"), kPlotTypes, proposed);
    return {choice, seen};
}

class SaveDialog : public uitest::WindowTest {};

TEST_F(SaveDialog, ProposesTheNameWithItsTypeAndTheNameFollowsTheTypePicked) {
    struct Case {
        const char* proposed;
        const char* filter;  // preselected
        const char* pick;
        const char* afterPicking;
    };
    const Case cases[] = {
        {"band.svg", "SVG 矢量图 (*.svg)", "*.pdf", "band.pdf"},
        {"line_results.png", "PNG 图像 (*.png)", "*.svg", "line_results.svg"},
        {"", "PNG 图像 (*.png)", "*.svg", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        const auto [choice, seen] =
            ask(QString::fromLatin1(c.proposed), QString::fromLatin1(c.pick), QString());
        EXPECT_TRUE(choice.path.isEmpty());  // cancelled
        EXPECT_EQ(seen.name, QString::fromLatin1(c.proposed));
        EXPECT_EQ(seen.filter, QString::fromUtf8(c.filter));
        EXPECT_EQ(seen.nameAfterPicking, QString::fromLatin1(c.afterPicking));
    }
}

TEST_F(SaveDialog, OpensInTheFolderSavedToLastAlsoInALaterSession) {
    const QString first = exporttest::exportFolder() + QStringLiteral("/first");
    QDir().mkpath(first);
    auto [choice, seen] = ask(QStringLiteral("band.svg"), QString(), first + QStringLiteral("/mine.svg"));
    EXPECT_EQ(choice.path, first + QStringLiteral("/mine.svg"));
    EXPECT_EQ(choice.filter, 1);
    // Kept in the settings, which a later session reads.
    const QString app = QCoreApplication::applicationName();
    EXPECT_EQ(QSettings(app, app).value(QStringLiteral("save/folder")).toString(), first);
    std::tie(choice, seen) = ask(QStringLiteral("band.svg"), QString(), QString());
    EXPECT_EQ(seen.folder, first);
    // A folder since removed is not offered.
    QDir(first).removeRecursively();
    std::tie(choice, seen) = ask(QStringLiteral("band.svg"), QString(), QString());
    EXPECT_NE(seen.folder, first);
}

}  // namespace
