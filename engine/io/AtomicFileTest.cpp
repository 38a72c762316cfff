/*
 * Plants something at the temporary path before an atomic write, then checks that the write
 * replaces it, leaves whatever it pointed to alone and cleans up after itself. The six cases pair
 * three kinds of plant with backup off and on, each in its own temporary folder.
 */
#include "engine/io/AtomicFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

// A file that cannot be opened reads as an empty string, so a missing file fails a comparison with
// expected text.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(AtomicFileTest, WhateverSitsAtTheTemporaryIsReplacedNotFollowed) {
    enum class Plant { LinkToFile, DanglingLink, StaleFile };
    for (Plant plant : {Plant::LinkToFile, Plant::DanglingLink, Plant::StaleFile}) {
        for (bool backup : {false, true}) {
            // The number is the enum's value: "1 with backup" means DanglingLink with a backup.
            SCOPED_TRACE(std::to_string(static_cast<int>(plant)) + (backup ? " with backup" : ""));
            mktest::TempDir dir;
            const fs::path file = dir / "save.es3";
            const fs::path victim = dir / "victim.txt";
            const fs::path tmp = AtomicFile::TempPath(file);
            ASSERT_TRUE(AtomicFile::Write(file, std::string_view("old"), backup));
            if (plant == Plant::LinkToFile) std::ofstream(victim) << "precious";
            if (plant == Plant::StaleFile)
                std::ofstream(tmp) << "half a save from a crash";
            else
                fs::create_symlink(victim, tmp);

            ASSERT_TRUE(AtomicFile::Write(file, std::string_view("new"), backup));
            EXPECT_FALSE(fs::is_symlink(file));
            EXPECT_EQ(Slurp(file), "new");
            // symlink_status looks at the link itself; plain exists(tmp) would follow a dangling
            // link and report nothing there even if it remained.
            EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
            if (plant == Plant::LinkToFile) {
                EXPECT_EQ(Slurp(victim), "precious");
            }
            if (plant == Plant::DanglingLink) {
                EXPECT_FALSE(fs::exists(victim));
            }
            if (backup) {
                EXPECT_EQ(Slurp(AtomicFile::BackupPath(file)), "old");
            }
        }
    }
}

} // namespace
