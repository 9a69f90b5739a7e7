#include "engine/platform/Files.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/FileWriter.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// Fails every stage named `stage` for as long as it lives.
class FaultAt {
public:
    explicit FaultAt(std::string stage, int error = ENOSPC)
    {
        Files::fault = [this, stage, error](std::string_view s, const std::filesystem::path&) {
            if (s != stage || !active)
                return 0;
            ++hits;
            return error;
        };
    }
    ~FaultAt() { Files::fault = nullptr; }
    std::atomic<bool> active{true};
    std::atomic<int> hits{0};
};

} // namespace

TEST(Files, KilledMidReplaceLeavesOldOrNew)
{
    TempFolder dir;
    const auto path = dir / "save.json";
    // Big enough that a kill often lands inside a write; each version is one repeated letter.
    const std::string a(3 << 20, 'a'), b(3 << 20, 'b');
    ASSERT_TRUE(Files::Replace(path, a));
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i)
                Files::Replace(path, i % 2 ? a : b);
        }
        usleep(useconds_t(3000 + round * 2500));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const auto text = Files::Read(path);
        ASSERT_TRUE(text);
        ASSERT_TRUE(*text == a || *text == b) << "torn file of " << text->size() << " bytes in round " << round;
    }
}

TEST(Files, FailureAtAnyStageKeepsTheOldVersion)
{
    TempFolder dir;
    const auto path = dir / "save.json";
    ASSERT_TRUE(Files::Replace(path, "old"));
    for (const char* stage : {"open", "write", "sync", "rename"}) {
        FaultAt fault(stage);
        EXPECT_FALSE(Files::Replace(path, "new")) << stage;
        EXPECT_EQ(Files::Read(path), "old") << stage;
        EXPECT_FALSE(std::filesystem::exists(dir / "save.json.tmp")) << stage;
    }
    EXPECT_TRUE(Files::Replace(path, "new"));
    EXPECT_EQ(Files::Read(path), "new");
}

TEST(Files, ReadMissingAndKeepAside)
{
    TempFolder dir;
    EXPECT_FALSE(Files::Read(dir / "none"));
    EXPECT_FALSE(Files::KeepAside(dir / "none"));
    ASSERT_TRUE(Files::Replace(dir / "save.json", "{garbage"));
    const auto first = Files::KeepAside(dir / "save.json");
    ASSERT_TRUE(first);
    EXPECT_NE(first->filename().string().find("save.json.bad-"), std::string::npos);
    EXPECT_EQ(Files::Read(*first), "{garbage");
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json"));
    // A second bad file in the same second does not overwrite the first copy.
    ASSERT_TRUE(Files::Replace(dir / "save.json", "again"));
    const auto second = Files::KeepAside(dir / "save.json");
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(Files::Read(*second), "again");
}

// A folder, a pipe or a loop of links where a save belongs: the first two are moved aside and read as missing (a
// pipe would have held the read for ever), the loop cannot be read at all and stops the game. A file the game may
// not open stops it too, naming the file and the reason, with the file as it was.
TEST(FilesDeathTest, ReadsOnlyFilesAndStopsAtOneItMayNotRead)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder dir;
    std::filesystem::create_directory(dir / "folder.json");
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    for (const char* name : {"folder.json", "pipe.json"}) {
        EXPECT_FALSE(Files::Read(dir / name)) << name;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / name))) << name;
        Files::CheckReadable(dir / name);
    }
    std::filesystem::create_symlink("loop.json", dir / "loop.json");
    EXPECT_EXIT(Files::Read(dir / "loop.json"), testing::ExitedWithCode(1), "cannot read .*loop.json: .*symbolic");
    EXPECT_EXIT(Files::CheckReadable(dir / "loop.json"), testing::ExitedWithCode(1), "loop.json");

    ASSERT_TRUE(Files::Replace(dir / "save.json", "{\"Level\":14}"));
    FaultAt denied("read", EACCES);
    EXPECT_EXIT(Files::Read(dir / "save.json"), testing::ExitedWithCode(1),
                "cannot read .*save.json: Permission denied");
    EXPECT_EXIT(Files::CheckReadable(dir / "save.json"), testing::ExitedWithCode(1), "save.json: Permission denied");
    denied.active = false;
    EXPECT_EQ(Files::Read(dir / "save.json"), "{\"Level\":14}");
}

TEST(FileWriter, LatestSaveWinsAndFlushWaits)
{
    TempFolder dir;
    FileWriter writer;
    for (int i = 0; i < 100; ++i)
        writer.Save(dir / "a", std::to_string(i));
    writer.Save(dir / "b", "b");
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Files::Read(dir / "a"), "99");
    EXPECT_EQ(Files::Read(dir / "b"), "b");
    EXPECT_EQ(writer.PendingCount(), 0u);
}

// A large record is turned into text on the writer: once per save that reaches the disk, never for one replaced
// while it waited, and not again when its write is retried.
TEST(FileWriter, MakesTheBytesOfTheLatestSaveOnceOnItsThread)
{
    TempFolder dir;
    FileWriter writer;
    std::atomic<int> made{0};
    std::atomic<bool> elsewhere{true};
    const auto caller = std::this_thread::get_id();
    auto maker = [&](std::string text) {
        return [&, text] {
            ++made;
            elsewhere = elsewhere && std::this_thread::get_id() != caller;
            return text;
        };
    };
    {
        FaultAt full("write");
        writer.Save(dir / "a", maker("first"));
        writer.Flush();
        EXPECT_EQ(made, 1);
        writer.Flush();
        EXPECT_EQ(made, 1);
    }
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Files::Read(dir / "a"), "first");
    EXPECT_EQ(made, 1);

    // While the writer is held inside a save, fifty saves of one path come: only the last is made.
    std::atomic<bool> held{false}, open{false};
    writer.Save(dir / "held", [&] {
        held = true;
        while (!open)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::string("held");
    });
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 50; ++i)
        writer.Save(dir / "later", maker(std::to_string(i)));
    open = true;
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Files::Read(dir / "later"), "49");
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(elsewhere);
}

TEST(FileWriter, FullDiskIsRetriedWithTheKeptBytes)
{
    TempFolder dir;
    ASSERT_TRUE(Files::Replace(dir / "save", "old"));
    FileWriter writer;
    FaultAt full("write");
    log::TakeRecent();
    writer.Save(dir / "save", "new");
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(writer.PendingCount(), 1u);
    EXPECT_EQ(Files::Read(dir / "save"), "old");
    bool logged = false;
    for (const auto& line : log::TakeRecent())
        logged |= line.find("No space left") != std::string::npos;
    EXPECT_TRUE(logged);

    // Each Flush tries again; once the disk has room the kept bytes land.
    const int before = full.hits;
    EXPECT_FALSE(writer.Flush());
    EXPECT_GT(full.hits, before);
    full.active = false;
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(Files::Read(dir / "save"), "new");
}

// Pause and quit write the save at once while an older copy may still wait on the writer: the older one must not
// land afterwards.
TEST(FileWriter, AReplaceNowIsNeverOverwrittenByAnOlderPendingSave)
{
    TempFolder dir;
    {
        FaultAt full("write");
        Files::SaveAsync(dir / "save", "older");
        EXPECT_FALSE(Files::Flush());
    }
    ASSERT_TRUE(Files::Replace(dir / "save", "newer"));
    EXPECT_TRUE(Files::Flush());
    EXPECT_EQ(Files::Read(dir / "save"), "newer");
}

TEST(FileWriter, RetriesOnItsOwnAfterAWhileAndOnTheNextSave)
{
    TempFolder dir;
    FileWriter writer;
    {
        FaultAt full("rename");
        writer.Save(dir / "a", "a1");
        writer.Flush();
        ASSERT_EQ(writer.PendingCount(), 1u);
    }
    // No further save and no Flush: the writer retries by itself after its delay.
    const auto giveUp = std::chrono::steady_clock::now() + FileWriter::RetryDelay * 3;
    while (Files::Read(dir / "a") != "a1" && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Files::Read(dir / "a"), "a1");

    FaultAt full("rename");
    writer.Save(dir / "a", "a2");
    writer.Flush();
    const int before = full.hits;
    full.active = false;
    writer.Save(dir / "b", "b"); // any new save retries the kept one at once, well before the retry delay
    const auto soon = std::chrono::steady_clock::now() + FileWriter::RetryDelay / 2;
    while (Files::Read(dir / "a") != "a2" && std::chrono::steady_clock::now() < soon)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Files::Read(dir / "a"), "a2");
    EXPECT_EQ(full.hits, before);
}
