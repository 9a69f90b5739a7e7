// The pixel painter: a brush over the edge paints only what lies inside, its place rounds halves to even, and a
// wipe counts down to done.

#include "CarFixture.h"

#include "car/PaintData.h"

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace {

std::shared_ptr<engine::Texture> Solid(int w, int h, glm::u8vec4 c)
{
    auto img = std::make_shared<engine::Image>();
    img->width = w;
    img->height = h;
    for (int k = 0; k < w * h; ++k)
        img->rgba.insert(img->rgba.end(), {c.r, c.g, c.b, c.a});
    return engine::Texture::CreateReadable(img);
}

class PaintDataTest : public CarFixture {
protected:
    PaintData Painter(PaintType type)
    {
        auto mat = engine::Material::Create();
        mat->SetTexture("_MainTex", Solid(4, 4, {0, 0, 0, 255}));
        PaintData p;
        p.CurType = type;
        p.PaintSpeed = 255; // one pass turns a pixel all the way
        p.InitData(mat, Solid(2, 2, {255, 255, 255, 255}), Solid(4, 4, {200, 100, 50, 255}));
        return p;
    }
    static int Turned(const PaintData& p)
    {
        int n = 0;
        for (auto& c : p.FromColors)
            n += c.r == 200;
        return n;
    }
};

TEST_F(PaintDataTest, ABrushOverTheEdgePaintsOnlyInsideAndPlacesItselfByHalfToEven)
{
    const struct {
        float x, y;
        int turned;
        glm::ivec2 corner; // a pixel that must have turned
    } cases[] = {
        {0.5f, 0.5f, 4, {1, 1}},   // centred: 2x2 from (1, 1)
        {0.0f, 0.0f, 1, {0, 0}},   // three quarters outside
        {1.0f, 1.0f, 1, {3, 3}},   // over the far corner
        {0.375f, 0.5f, 4, {0, 1}}, // 0.5 rounds to 0, the even one
        {0.625f, 0.5f, 4, {2, 1}}, // 1.5 rounds to 2
    };
    for (auto c : cases) {
        PaintData p = Painter(PaintType::Paint);
        bool painted = false;
        p.PaintColor(c.x, c.y, painted);
        EXPECT_TRUE(painted);
        EXPECT_EQ(Turned(p), c.turned) << c.x << "," << c.y;
        EXPECT_EQ(p.FromColors[size_t(c.corner.y * 4 + c.corner.x)].r, 200) << c.x << "," << c.y;
    }
}

TEST_F(PaintDataTest, WipingCountsDownToDone)
{
    PaintData p = Painter(PaintType::Clear);
    EXPECT_EQ(p.PixelCount, 8); // half of the sixteen opaque pixels
    bool painted = false;
    EXPECT_FALSE(p.PaintColor(0.25f, 0.25f, painted));
    EXPECT_FALSE(p.PaintColor(0.75f, 0.25f, painted));
    // Eight of sixteen wiped reads as all of the share to wipe, but the work is done only with fewer than eight left.
    EXPECT_NEAR(p.GetFinishedPercent(), 1.0f, 1e-4f);
    EXPECT_TRUE(p.PaintColor(0.25f, 0.75f, painted));
}

} // namespace
