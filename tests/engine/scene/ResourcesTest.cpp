/*
 * Looks files and shared objects up by name in a small folder tree that is written to the
 * temporary directory before each test and deleted afterwards. The resource root, the overlay and
 * the list of missing names are static state, so the fixture sets or clears them around the test
 * bodies. Failed file and template lookups leave entries in that list, which the tests read back.
 */
#include "scene/WorldFixture.h"

#include "engine/scene/Resources.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

class ResourceFiles : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's tree.
        root = fs::temp_directory_path() / ("dunmere-res-" + std::to_string(::getpid()));
        fs::create_directories(root / "_GLD" / "icon_role_ (1)");
        Write(root / "_GLD" / "Dunmere_used_car_GLD_TW - 车辆问题表.csv", "sheet");
        Write(root / "_GLD" / "icon_role_ (1)" / "Face.svg", "<svg/>");
        Resources::SetRoot(root);
        Resources::ClearMissing();
    }
    void TearDown() override
    {
        Resources::SetOverlay({});
        Resources::SetRoot({});
        fs::remove_all(root);
        WorldTest::TearDown();
    }
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    fs::path root;
};

TEST_F(ResourceFiles, PathsIgnoreCaseAndHoldChineseAndBlanks)
{
    EXPECT_EQ(Resources::ReadText("_gld/dunmere_USED_car_gld_tw - 车辆问题表.CSV"), "sheet");
    EXPECT_TRUE(Resources::FindFile("_GLD\\ICON_ROLE_ (1)/face.svg"));
    EXPECT_EQ(Resources::List("_GLD").size(), 2u);
    EXPECT_FALSE(Resources::ReadText("_GLD/none.csv"));
    // The two lookups above succeeded and SetUp cleared the list, so the one entry comes from
    // none.csv, in the spelling it was asked for.
    ASSERT_EQ(Resources::Missing().size(), 1u);
    EXPECT_EQ(Resources::Missing()[0], "file _GLD/none.csv");
}

TEST_F(ResourceFiles, AnOverlayTakesThePlaceOfShippedFiles)
{
    // Appending to the string makes a sibling of root, not a folder inside it, so TearDown's
    // removal does not reach it and the test removes it itself.
    const fs::path overlay = root.string() + "-overlay";
    fs::create_directories(overlay / "_gld");
    Write(overlay / "_gld" / "DUNMERE_used_car_GLD_TW - 车辆问题表.csv", "patched");
    Resources::SetOverlay(overlay);
    EXPECT_EQ(Resources::ReadText("_GLD/Dunmere_used_car_GLD_TW - 车辆问题表.csv"), "patched");
    fs::remove_all(overlay);
}

TEST_F(ResourceFiles, MissingTemplatesAreNotedAndGiveNothing)
{
    EXPECT_EQ(Resources::Instantiate("_Popup/Nowhere"), nullptr);
    EXPECT_EQ(Resources::Missing().back(), "template _Popup/Nowhere");
    Library<int>::Register("Numbers/Seven", [] { return std::make_shared<int>(7); });
    EXPECT_EQ(*Library<int>::Get("numbers/SEVEN"), 7);
    EXPECT_EQ(Library<int>::Get("numbers/SEVEN"), Library<int>::Get("Numbers/Seven")); // built once, shared
    EXPECT_EQ(Library<int>::Get("Numbers/Eight"), nullptr);
}

} // namespace
} // namespace engine::testing
