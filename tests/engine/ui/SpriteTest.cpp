/*
 * Checks that ui::Sprite pictures load by path with their size and slice borders, that the root
 * attributes of an SVG are read, and that ui::SpriteAtlas keeps pictures apart on its pages. The
 * resource overlay, missing list, sprite cache and shared atlas are state common to the tests, so
 * SetUp resets them and points at the test pictures, and TearDown lifts the overlay.
 */
#include "ui/UiFixture.h"

#include "engine/scene/Resources.h"
#include "engine/ui/graphics/PictureFile.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/SpriteAtlas.h"

#include "SourcePaths.h"
#include <filesystem>

namespace engine::testing {
namespace {

class SpriteTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Resources::SetOverlay(testing_paths::TestsDir() / "engine" / "ui" / "pictures");
        Resources::ClearMissing();
        Library<ui::Sprite>::ClearCache();
        ui::SpriteAtlas::Shared().Clear();
        ui::Sprite::RegisterPictures();
    }
    void TearDown() override
    {
        Resources::SetOverlay({});
        UiTest::TearDown();
    }
};

TEST_F(SpriteTest, PicturesLoadByPathWithTheirSizeAndSlices)
{
    std::shared_ptr<ui::Sprite> panel = Library<ui::Sprite>::Get("Sheet/Panel"); // any case
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->NativeSize(), glm::vec2(120, 120));
    EXPECT_EQ(panel->BorderUnits(), glm::vec4(36));
    EXPECT_EQ(Library<ui::Sprite>::Get("sheet/panel"), panel); // kept, not loaded twice

    // Asked at twice the size: twice the pixels, the same size in units.
    std::shared_ptr<ui::Sprite> sharp = ui::Sprite::Load("sheet/header", {240, 240});
    ASSERT_TRUE(sharp);
    EXPECT_EQ(sharp->PixelSize(), glm::vec2(240, 240));
    EXPECT_EQ(sharp->NativeSize(), glm::vec2(120, 120));
    // Border is in pixels, so it doubles with the picture: 36 becomes 72 and 16 becomes 32. The
    // order is left, bottom, right, top.
    EXPECT_EQ(sharp->Border(), glm::vec4(72, 32, 72, 72)); // written top 36, sides 36, bottom 16

    EXPECT_FALSE(Library<ui::Sprite>::Get("sheet/nowhere"));
    ASSERT_EQ(Resources::Missing().size(), 1u);
    EXPECT_NE(Resources::Missing()[0].find("sheet/nowhere"), std::string::npos);
}

TEST_F(SpriteTest, SvgRootAttributesAreRead)
{
    EXPECT_EQ(ui::PictureFile::SvgSize(R"(<svg xmlns="x" width="64px" height="32">)"), glm::vec2(64, 32));
    // With no width or height the last two viewBox numbers count; stroke-width must not pass for
    // width.
    EXPECT_EQ(ui::PictureFile::SvgSize(R"(<svg viewBox="0 0 100 50" stroke-width="3">)"), glm::vec2(100, 50));
    // The attribute is written top, right, bottom, left, and the result is reordered to left,
    // bottom, right, top.
    EXPECT_EQ(ui::PictureFile::SvgSlice(R"(<svg data-slice="1 2 3 4">)"), glm::vec4(4, 3, 2, 1));
    // Only the root's own slice counts, so one on a child leaves zeros.
    EXPECT_EQ(ui::PictureFile::SvgSlice(R"(<svg width="9"><rect data-slice="5"/>)"), glm::vec4(0));
}

TEST_F(SpriteTest, TheAtlasPacksPicturesApartOnShelves)
{
    ui::SpriteAtlas atlas;
    const std::vector<uint8_t> pixels(300 * 200 * 4, 255);
    std::vector<ui::AtlasSlot> slots;
    for (int i = 0; i < 12; ++i)
        slots.push_back(atlas.Add(300, 200, pixels.data()));
    EXPECT_EQ(atlas.PageCount(), 1);
    for (size_t a = 0; a < slots.size(); ++a)
        for (size_t b = a + 1; b < slots.size(); ++b) {
            const ui::Rect ra{slots[a].position, slots[a].size}, rb{slots[b].position, slots[b].size};
            // Growing one rectangle of the pair by Padding on every side is enough: if it still
            // misses the other, the gap between them is at least Padding.
            const ui::Rect grown{ra.min - glm::vec2(ui::SpriteAtlas::Padding),
                                 ra.size + glm::vec2(2 * ui::SpriteAtlas::Padding)};
            EXPECT_FALSE(grown.Overlaps(rb)) << a << " and " << b;
        }
    // Too large for a shared page: a page of its own.
    const std::vector<uint8_t> big(3000 * 10 * 4, 0);
    EXPECT_EQ(atlas.Add(3000, 10, big.data()).page, 1);
    // Pixels are four bytes each in rows of PageSize, so this reads the first byte of the first
    // picture's corner pixel.
    EXPECT_EQ(
        atlas.Pixels(0)[(size_t(slots[0].position.y) * ui::SpriteAtlas::PageSize + size_t(slots[0].position.x)) * 4],
        255);
}

} // namespace
} // namespace engine::testing
