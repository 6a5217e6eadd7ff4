/*
 * Checks where a matrix element lies in a record file and how such a file reads back. Record
 * numbers start at 1 and run through the upper triangle of one set after another, eight bytes to a
 * record. Tests that need content write it through a RecordWriter, close that, and then open the
 * same path as a RecordFile; the fixture removes the path after each test.
 */
#include "recordfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "recordwriter.h"

namespace {

TEST(DetRecordTest, NumbersTheUpperTriangleRowByRow) {
    // n = 3: (1,1) 1, (1,2) 2, (1,3) 3, (2,2) 4, (2,3) 5, (3,3) 6.
    const int expected[4][4] = {{}, {0, 1, 2, 3}, {0, 0, 4, 5}, {0, 0, 0, 6}};
    for (int i = 1; i <= 3; ++i)
        for (int j = i; j <= 3; ++j) EXPECT_EQ(records::detrecord(i, j, 3), expected[i][j]) << i << "," << j;
    // The last element's number is the size of the set, n(n+1)/2: 6 for n = 3 and 45 for n = 9,
    // hence 9 · 45 = 405 below.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(records::detrecord(n, n, n), records::setSize(n)) << n;
    for (int s = 0; s < 9; ++s) EXPECT_EQ(records::setRecord(s, 1, 1, 1), s + 1);
    EXPECT_EQ(records::setRecord(8, 9, 9, 9), 405);  // nine sets of order 9
}

class RecordFileTest : public ::testing::Test {
protected:
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("emcalc_records_" + std::to_string(::getpid()) + ".det");
    void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(RecordFileTest, AMissingFileReadsAsZerosAndIsNotCreated) {
    records::RecordFile f(path.string());
    EXPECT_FALSE(f.failed());
    EXPECT_EQ(f.read(3), 0.0);
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(RecordFileTest, RecordsAreLittleEndianDoublesAndNeverTruncated) {
    {
        testrecords::RecordWriter f(path.string());
        for (int r = 1; r <= 5; ++r) f.write(r, r * 1.5);
        ASSERT_TRUE(f.close());
    }
    {
        // A second writer on the existing file changes record 2 alone, so the size stays 5 · 8 =
        // 40 bytes.
        testrecords::RecordWriter f(path.string());
        f.write(2, -7.25);
        ASSERT_TRUE(f.close());
    }
    EXPECT_EQ(std::filesystem::file_size(path), 40u);
    std::ifstream raw(path, std::ios::binary);
    unsigned char bytes[16];
    raw.read(reinterpret_cast<char*>(bytes), 16);
    // 1.5 = 0x3FF8000000000000, lowest byte first.
    const unsigned char one_and_half[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    EXPECT_EQ(std::memcmp(bytes, one_and_half, 8), 0);
    records::RecordFile f(path.string());
    EXPECT_EQ(f.read(1), 1.5);
    EXPECT_EQ(f.read(2), -7.25);
    EXPECT_EQ(f.read(5), 7.5);
    EXPECT_EQ(f.read(6), 0.0);
}

TEST_F(RecordFileTest, AFileThatCannotBeOpenedFails) {
    {
        std::ofstream file(path);  // a file, so nothing can lie beneath it
    }
    // A path that leads through a plain file is a failure, unlike a file that is merely absent,
    // though both read as zero.
    records::RecordFile f((path / "x.det").string());
    EXPECT_TRUE(f.failed());
    EXPECT_EQ(f.read(1), 0.0);
    EXPECT_FALSE(f.close());
}

}  // namespace
