// emcalc TASK.json: the program starts with the task in the input window, ready to run; a
// file it cannot open is said so, and the start window shows as without one.
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "commandline.h"
#include "taskdocument.h"
#include "uitest.h"
#include "windows.h"

namespace {

// Gives the tests a place for task files below the program's data folder.
class StartTask : public uitest::WindowTest {
  protected:
    static QString folder() {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/tasks";
        // mkpath also succeeds when the folder is already there, so each test may ask for it
        // again.
        QDir().mkpath(dir);
        return dir;
    }
};

TEST_F(StartTask, TheTaskNamedOnTheCommandLineOpensReadyToRun) {
    // The task is built in memory and saved by the program's own code, so the file has the format
    // that the loader expects. The numbers are kept as text, the way they stand in the input
    // fields.
    taskdocument::Document d;
    d.line = "ribbon";
    d.general = {"3", "0.75", "2", "1.291", "14.218e6", "2e6"};
    d.conductors = {{"1.291", "14.218e6", "1", "0", "0", "0"}, {"1.5", "14.218e6", "0", "0", "0", "0.5"}};
    d.elements = {{"50", "0", "60", "0"}, {"1", "0", "2", "0"}, {"50", "1", "60", "-1"}};
    // The line matrices come with the task, so the wizard that would compute them is not needed
    // and the run button can be ready at once.
    d.matrices.source = taskdocument::Matrices::Source::given;
    RealMatrix<double> L(2, 2), C(2, 2);
    L.data = {4e-7, 1e-7, 1e-7, 4e-7};
    C.data = {9e-11, -2e-11, -2e-11, 9e-11};
    d.matrices.sets = {2, {L}, {C}};
    const QString path = folder() + "/任务.emcalc.json";
    ASSERT_TRUE(taskdocument::save(path.toStdString(), d));

    // The path takes the route of a real start: first through the command line's answer, then into
    // showFirstWindow().
    const shell::CommandLineAnswer a = shell::answerCommandLine({"emcalc", path});
    ASSERT_TRUE(a.start);
    showFirstWindow(a.task);
    EXPECT_TRUE(uitest::messages().empty());
    EXPECT_TRUE(uitest::visible("forminput"));
    EXPECT_FALSE(uitest::visible("frmstart"));
    EXPECT_EQ(uitest::text("forminput", "Combo1"), "扁平线CL矩阵");
    // 0.75 is the second general entry and -1 below is the last entry of the last row in elements,
    // so both ends of the document are seen to reach the window.
    EXPECT_EQ(uitest::text("forminput", "TextLEN"), "0.75");
    EXPECT_EQ(uitest::text("forminput", "TextZLI"), "-1");
    EXPECT_TRUE(uitest::shown("forminput", "Commandenter2"));
    EXPECT_TRUE(uitest::enabled("forminput", "Commandenter2"));
}

TEST_F(StartTask, AFileThatIsNoTaskShowsTheStartWindowAfterSayingSo) {
    // The folder exists but the file does not, so it is the opening of the file that fails. The
    // name is still accepted on the command line, as it is not looked up there.
    const QString path = folder() + "/missing.emcalc.json";
    showFirstWindow(shell::answerCommandLine({"emcalc", path}).task);
    ASSERT_EQ(uitest::messages().size(), 1u);
    EXPECT_EQ(uitest::messages()[0].text, "无法读取任务文件 " + path);
    EXPECT_TRUE(uitest::visible("frmstart"));
    EXPECT_FALSE(uitest::visible("forminput"));
}

TEST_F(StartTask, WithoutATaskTheStartWindowShows) {
    showFirstWindow(QString());
    EXPECT_TRUE(uitest::visible("frmstart"));
    // Stricter than not visible: without a task the input window must not even have been created.
    EXPECT_FALSE(ui::windowExists("forminput"));
    EXPECT_TRUE(uitest::messages().empty());
}

}  // namespace
