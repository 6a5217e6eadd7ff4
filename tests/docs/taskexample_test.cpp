// The user guide's task file: canonical as the writer writes it, run by emcalc-cli line and
// opened and run in the input window, to the same nine steps bit for bit.
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <sstream>

#include "clirun.h"
#include "datafiles.h"
#include "linestepscheck.h"
#include "recordfile.h"
#include "taskdocument.h"
#include "taskmenu.h"
#include "forminput.h"
#include "uitest.h"

namespace {

// The guide's fenced json block that holds a task.
std::string taskExample() {
    std::ifstream guide(EMCALC_GUIDE);
    std::string line, block;
    bool inside = false;
    while (std::getline(guide, line)) {
        if (!inside && line == "```json") {
            inside = true;
            block.clear();
        } else if (inside && line == "```") {
            inside = false;
            if (block.find("\"emcalc-task\"") != std::string::npos) return block;
        } else if (inside) {
            block += line + "\n";
        }
    }
    return {};
}

class TaskExample : public uitest::WindowTest {};

TEST_F(TaskExample, GuideExampleRunsInTheCommandAndTheWindow) {
    const std::string example = taskExample();
    ASSERT_FALSE(example.empty()) << "no task example in the guide";
    taskdocument::Document d;
    ASSERT_FALSE(taskdocument::parse(example, d));
    EXPECT_FALSE(taskdocument::check(d));
    EXPECT_EQ(taskdocument::write(d), example);  // the guide shows the writer's own text

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("example.emcalc.json"));
    std::ofstream(file.toStdString(), std::ios::binary) << example;
    const clirun::Run cli = clirun::run({"line", file});
    ASSERT_EQ(cli.status, 0) << cli.err;

    auto* input = ui::windowAs<forminput>(QStringLiteral("forminput"));
    input->show();
    ASSERT_TRUE(openTask(input, file));
    uitest::click("forminput", "Commandenter2");
    ASSERT_TRUE(uitest::messages().empty()) << uitest::messages()[0].text.toStdString();
    records::RecordFile result(ui::dataFilePath(QStringLiteral("c:\\dynamic.det")));
    linesteps::expectCsvEqualsResultFile(cli.out, result);
}

}  // namespace
