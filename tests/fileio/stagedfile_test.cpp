#include "stagedfile.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

class StagedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "stagedfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Everything in the folder: a failed or abandoned write leaves no temporary file behind.
    size_t entries() const { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); }

    fs::path dir;
};

TEST_F(StagedFileTest, ReplacesWholeAndKeepsPermissions) {
    const std::string target = path("a.det");
    ASSERT_TRUE(fileio::replaceFile(target, "first"));
    EXPECT_EQ(read(target), "first");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(fileio::replaceFile(target, std::string(100000, 'x')));
    EXPECT_EQ(read(target), std::string(100000, 'x'));
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_TRUE(fileio::replaceFile(target, ""));
    EXPECT_EQ(read(target), "");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(StagedFileTest, WritesThroughASymbolicLinkWhichStaysALink) {
    fs::create_directory(dir / "real");
    const std::string target = path("real/d.det"), link = path("d.det");
    ASSERT_TRUE(fileio::replaceFile(target, "old"));
    fs::create_symlink("real/d.det", link);
    ASSERT_TRUE(fileio::replaceFile(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path("real/d.det"));
    EXPECT_EQ(read(target), "new");
    EXPECT_EQ(entries(), 2u);  // no temporary file left beside the link or in real/
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
}

// A set of files is written whole or not at all: a folder in the place of the last file,
// or a folder missing under it, leaves the files before it as they were.
TEST_F(StagedFileTest, ASetOfFilesIsAllWrittenOrNone) {
    const std::string a = path("a.rlgc"), b = path("b.rlgc");
    ASSERT_TRUE(fileio::replaceFile(a, "old"));
    fs::create_directory(dir / "c.rlgc");
    for (const std::string& last : {path("c.rlgc"), path("missing/c.rlgc")}) {
        SCOPED_TRACE(last);
        EXPECT_FALSE(fileio::replaceFiles({{a, "new"}, {b, "new"}, {last, "new"}}));
        EXPECT_EQ(read(a), "old");
        EXPECT_FALSE(fs::exists(b));
        EXPECT_EQ(entries(), 2u);
    }
    ASSERT_TRUE(fileio::replaceFiles({{a, "new a"}, {b, "new b"}}));
    EXPECT_EQ(read(a), "new a");
    EXPECT_EQ(read(b), "new b");
}

TEST_F(StagedFileTest, NothingChangesUnlessCommitted) {
    const std::string target = path("b.det");
    ASSERT_TRUE(fileio::replaceFile(target, "old"));
    {
        fileio::StagedFile staged(target);
        ASSERT_TRUE(staged.ok());
        ASSERT_TRUE(staged.write("new"));
        EXPECT_FALSE(staged.commit());  // not synced yet
        ASSERT_TRUE(staged.sync());
        EXPECT_FALSE(staged.write("more"));
    }
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

// What a write comes to in a child process of an ordinary user: root writes into read-only
// folders, so under root the child becomes nobody first. 3: the child could not drop root.
template <class Write>
int asOrdinaryUser(Write&& write) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(3);
        }
        _exit(write() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(StagedFileTest, AFolderThatIsMissingOrReadOnlyRefuses) {
    EXPECT_FALSE(fileio::replaceFile(path("missing/c.det"), "x"));
    // The file itself may be written by anyone; only its folder refuses new entries.
    const std::string target = path("c.det");
    ASSERT_TRUE(fileio::replaceFile(target, "old"));
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    EXPECT_EQ(asOrdinaryUser([&] { return fileio::replaceFile(target, "new"); }), 1);
    ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(StagedFileTest, AFileThatMayOnlyBeReadIsNotReplaced) {
    const std::string target = path("f.det");
    ASSERT_TRUE(fileio::replaceFile(target, "old"));
    ASSERT_EQ(chmod(target.c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    EXPECT_EQ(asOrdinaryUser([&] { return fileio::replaceFile(target, "new"); }), 1);
    ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(entries(), 1u);
}

// A disk that fills up part-way: a child process whose files may not grow past 64 KiB.
TEST_F(StagedFileTest, AWriteThatFailsPartWayLeavesTheOldFile) {
    const std::string target = path("d.det");
    const std::string old(1000, 'a');
    ASSERT_TRUE(fileio::replaceFile(target, old));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{65536, 65536};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(fileio::replaceFile(target, std::string(1 << 20, 'b')) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(read(target), old);
    EXPECT_EQ(entries(), 1u);
}

// Killed at many moments of a large write, the target is always the old or the new content.
TEST_F(StagedFileTest, AKillAtAnyMomentLeavesOldOrNew) {
    const std::string target = path("e.det");
    const std::string old(4 << 20, 'a'), fresh(3 << 20, 'b');
    for (int k = 0; k < 25; ++k) {
        ASSERT_TRUE(fileio::replaceFile(target, old));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(fileio::replaceFile(target, fresh) ? 0 : 3);
        std::this_thread::sleep_for(std::chrono::microseconds(400 * k));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string now = read(target);
        EXPECT_TRUE(now == old || now == fresh) << "kill after " << 400 * k << " us left " << now.size() << " bytes";
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path() != target) fs::remove(e.path());  // a killed writer cannot clean up its temporary file
    }
}

}  // namespace
