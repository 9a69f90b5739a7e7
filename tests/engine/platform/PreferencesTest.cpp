/*
 * Checks that preferences come back from their file with value and kind intact, that a broken file
 * is set aside, and that a folder's instance lock has one holder at a time. Each test works in
 * temporary folders, and the preference tests point DataFolder at theirs before calling Reload.
 */
#include "engine/platform/Preferences.h"
#include "TempFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/InstanceLock.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

TEST(Preferences, KindsSurviveARestartAndMismatchesFallBack)
{
    TempFolder dir;
    DataFolder::Use(dir.Path());
    Preferences::Reload();
    Preferences::SetInt("volume", 7);
    Preferences::SetFloat("speed", 0.1f);
    Preferences::SetFloat("bad", std::numeric_limits<float>::infinity());
    Preferences::SetString("name", "Vera Okafor");
    // Written out before the reload, which stands in for a restart and has to find the values in
    // the file.
    ASSERT_TRUE(Files::Flush());

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("volume"), 7);
    EXPECT_EQ(Preferences::GetFloat("speed"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Vera Okafor");
    EXPECT_FALSE(Preferences::HasKey("bad"));
    // A stored number is not converted between kinds: the float 0.1 asked for as an int, or the
    // int 7 as a float, gives the fallback.
    EXPECT_EQ(Preferences::GetInt("speed", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("missing", "x"), "x");
    EXPECT_NE(Files::Read(dir / "preferences.json")->find("0.1"), std::string::npos);

    Preferences::DeleteKey("volume");
    EXPECT_FALSE(Preferences::HasKey("volume"));
    Preferences::DeleteAll();
    ASSERT_TRUE(Files::Flush());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST(Preferences, AnUnreadableFileIsKeptAsideAndStartsEmpty)
{
    TempFolder dir;
    DataFolder::Use(dir.Path());
    // The closing brace is missing, so even the complete "volume" entry is not used and the
    // fallback comes back.
    ASSERT_TRUE(Files::Replace(dir / "preferences.json", "{\"volume\": 3,"));
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        keptAside |= entry.path().filename().string().starts_with("preferences.json.bad-");
    EXPECT_TRUE(keptAside);
    Preferences::Reload();
}

TEST(InstanceLock, OneHolderPerFolder)
{
    TempFolder dir, other;
    {
        InstanceLock first(dir.Path());
        ASSERT_TRUE(first.Held());
        // The temporary lock lasts only for this statement. It is refused although the holder is
        // in the same process.
        EXPECT_FALSE(InstanceLock(dir.Path()).Held());
        EXPECT_TRUE(InstanceLock(other.Path()).Held());
    }
    EXPECT_TRUE(InstanceLock(dir.Path()).Held()); // released with its holder

    // Where no lock file can be made (here a "folder" that is a file), nobody holds it and the game plays on.
    std::ofstream(dir.Path() / "file") << "x";
    const InstanceLock none(dir.Path() / "file");
    EXPECT_FALSE(none.Held());
    // Busy tells the two failures apart: false where no lock could be made, true where another
    // holder has it.
    EXPECT_FALSE(none.Busy());
    InstanceLock first(dir.Path());
    EXPECT_TRUE(InstanceLock(dir.Path()).Busy());
}
