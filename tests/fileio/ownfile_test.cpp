// The program's own files as a hostile folder presents them: each reader and writer of
// fileio meets every case of the table, answers at once, and changes nothing but a regular
// file of the runner or the one a permitted link leads to.
#include "ownfile.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "hostilefolder.h"
#include "stagedfile.h"

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class OwnFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ownfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directory(root / "data");
        fs::create_directory(root / "outside");
    }
    void TearDown() override { fs::remove_all(root); }
    std::string data(const char* name) const { return (root / "data" / name).string(); }
    std::string outside() const { return (root / "outside").string(); }
    size_t entries() const {
        return std::distance(fs::directory_iterator(root / "data"), fs::directory_iterator());
    }

    fs::path root;
};

TEST_F(OwnFileTest, EveryHostileEntryIsRefusedAtOnceAndNothingOutsideChanges) {
    const hostile::HangGuard guard;
    for (const hostile::Case& c : hostile::kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = data("pcb_L.det");
        if (!hostile::make(c.kind, path, outside())) {
            std::cout << "[ SKIPPED  ] " << c.name << ": needs root\n";
            continue;
        }
        struct stat before {};
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        const std::string surroundings = hostile::snapshot(outside());

        fileio::Fault fault;
        std::string bytes, file;
        const int fd = fileio::openOwnFile(path, O_RDONLY, &fault);
        if (fd >= 0) close(fd);
        // A large regular file is opened but not read; replacing one is no reader's business.
        const bool sparse = c.kind == hostile::Kind::sparse;
        EXPECT_EQ(fd < 0, c.refused && !sparse);
        EXPECT_EQ(fileio::acceptable(path, nullptr), !c.refused || sparse);
        EXPECT_EQ(fileio::readOwnFile(path, 3240, bytes, &fault), !c.refused);
        EXPECT_EQ(bytes.size(), c.refused ? 0u : 24u);
        EXPECT_EQ(fileio::replacedFile(path, file, nullptr), !c.refused || sparse);
        const bool replaced = !sparse && fileio::replaceFile(path, "new", &fault);
        EXPECT_EQ(replaced, !c.refused);
        if (c.refused) {
            EXPECT_EQ(fault.path, path);
            EXPECT_FALSE(fault.reason.empty());
            EXPECT_EQ(hostile::snapshot(outside()), surroundings);
            struct stat after {};
            ASSERT_EQ(lstat(path.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_size, before.st_size);
            EXPECT_EQ(entries(), 1u) << "a temporary file left";
        } else {
            EXPECT_TRUE(fs::is_symlink(path));
            EXPECT_EQ(bytesOf(hostile::linkTarget(c.kind, outside())), "new");
        }
        fs::remove_all(path);
        fs::remove_all(outside());
        fs::create_directory(outside());
    }
}

// A regular file of another user in the data folder may be read, as the files of a
// folder shared read-only are, but a rename over it would remove it: it is not replaced.
TEST_F(OwnFileTest, AnotherUsersRegularFileIsReadButNotReplaced) {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody) GTEST_SKIP() << "needs root to make a file of another user";
    const std::string path = data("dynamic.det");
    std::ofstream(path, std::ios::binary) << "theirs";
    ASSERT_EQ(chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    std::string bytes;
    EXPECT_TRUE(fileio::readOwnFile(path, 100, bytes, nullptr));
    EXPECT_EQ(bytes, "theirs");
    fileio::Fault fault;
    EXPECT_FALSE(fileio::replaceFile(path, "mine", &fault));
    EXPECT_EQ(fault.reason, "another user's file");
    EXPECT_EQ(bytesOf(path), "theirs");
}

TEST_F(OwnFileTest, ReadsStopAtTheLimitAndAMissingFileIsEmpty) {
    struct Case {
        const char* name;
        size_t size;
        bool read;
    };
    const Case cases[] = {{"empty", 0, true}, {"at the limit", 3240, true}, {"one byte more", 3241, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = data("pcb_c.det");
        std::ofstream(path, std::ios::binary) << std::string(c.size, 'r');
        std::string bytes = "old";
        EXPECT_EQ(fileio::readOwnFile(path, 3240, bytes, nullptr), c.read);
        EXPECT_EQ(bytes.size(), c.read ? c.size : 0u);
    }
    std::string bytes = "old";
    EXPECT_TRUE(fileio::readOwnFile(data("missing.det"), 3240, bytes, nullptr));
    EXPECT_EQ(bytes, "");
    errno = 0;
    EXPECT_EQ(fileio::openOwnFile(data("missing.det"), O_RDONLY, nullptr), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(fs::exists(data("missing.det")));
}

// Temporary files beside a target: one a killed writer left (unlocked) goes with the next
// write; one a live writer holds stays, and that writer still commits.
TEST_F(OwnFileTest, LeftoversOfKilledWritersGoAndLiveOnesStay) {
    const std::string target = data("pcb_L.det");
    const std::string left = target + ".tmp-AbC123", other = data("pcb_c.det.tmp-AbC123"),
                      odd = target + ".tmp-longer-name";
    for (const std::string& p : {left, other, odd}) std::ofstream(p) << "left";
    ASSERT_EQ(mkfifo((target + ".tmp-FiFo12").c_str(), 0600), 0);  // no writer's: neither opened nor removed
    fileio::StagedFile live(target);
    ASSERT_TRUE(live.ok());
    ASSERT_TRUE(live.write("live"));
    ASSERT_TRUE(live.sync());
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(other)) << "another target's";
    EXPECT_TRUE(fs::exists(odd)) << "no name mkstemp makes";
    ASSERT_TRUE(fileio::replaceFile(target, "second"));  // while live is staged
    EXPECT_TRUE(live.commit());
    EXPECT_EQ(bytesOf(target), "live");
    EXPECT_EQ(entries(), 4u);  // the target, other, odd, the fifo
}

// A writer ended by SIGINT or SIGTERM in the middle of staging removes its temporary files
// and still ends by that signal; an ignored signal stays ignored.
TEST_F(OwnFileTest, SignalsDuringAWriteLeaveNoTemporaryFile) {
    const hostile::HangGuard guard;
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            fileio::removeTemporariesOnSignals();
            fileio::StagedFile a(data("a.det")), b(data("b.det"));
            a.write("part");
            b.write("part");
            (void)!::write(ready[1], "x", 1);
            for (;;) pause();
        }
        char x;
        ASSERT_EQ(read(ready[0], &x, 1), 1);
        close(ready[0]);
        close(ready[1]);
        EXPECT_EQ(entries(), 2u);  // both staged
        kill(child, signal);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(entries(), 0u);
    }
}

}  // namespace
