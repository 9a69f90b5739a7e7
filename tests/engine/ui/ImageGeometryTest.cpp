/*
 * Checks the triangles an image generates for its sliced, filled, tiled and aspect-preserving
 * modes, without drawing anything. A test sets up one image, asks it to fill a mesh for a
 * rectangle passed in by hand, and reduces that mesh to a few numbers: index count, total area,
 * mean vertex position, or the distinct coordinates along an axis. The expected values are worked
 * out from sprite size, border and density, so they hold however the vertices are ordered.
 */
#include "ui/UiFixture.h"

#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/UiMesh.h"

#include <set>

namespace engine::testing {
namespace {

class ImageGeometryTest : public UiTest {
protected:
    ui::Image& MakeImage(glm::vec2 size)
    {
        ui::Canvas& canvas = MakeCanvas();
        return Picture(canvas.object(), "Image", {0, 0}, size);
    }
    // The rectangle is passed straight to FillMesh, so a test can try several shapes on one image
    // without resizing its transform or running a layout.
    static ui::UiMesh Mesh(ui::Image& image, ui::Rect rect)
    {
        ui::UiMesh mesh;
        image.FillMesh(mesh, rect);
        return mesh;
    }
    // Sums half the absolute cross product of the triangles' edges, so winding does not matter,
    // but overlapping triangles count twice. Writing the bound as i + 2 < size keeps an empty mesh
    // from wrapping the unsigned arithmetic.
    static float Area(const ui::UiMesh& m)
    {
        float area = 0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const glm::vec2 a(m.vertices[m.indices[i]].position), b(m.vertices[m.indices[i + 1]].position),
                c(m.vertices[m.indices[i + 2]].position);
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    // A plain mean of the vertices, not weighted by area, which is enough to tell which side a
    // shape leans to. An empty mesh would divide by zero, so callers check for that first.
    static glm::vec2 Centroid(const ui::UiMesh& m)
    {
        glm::vec2 sum(0);
        for (const UiVertex& v : m.vertices)
            sum += glm::vec2(v.position);
        return sum / float(m.vertices.size());
    }
    // Collects the distinct x (axis 0) or y (axis 1) values of positions or texture coordinates.
    // Vertices on a shared grid line collapse into one entry, so the set lists the cuts. The
    // comparison is exact: two nearly equal floats would show up as two cuts.
    static std::set<float> Column(const ui::UiMesh& m, int axis, bool uv)
    {
        std::set<float> out;
        for (const UiVertex& v : m.vertices)
            out.insert(uv ? v.uv[axis] : v.position[axis]);
        return out;
    }
};

TEST_F(ImageGeometryTest, SlicedKeepsCornersAndStretchesTheRest)
{
    ui::Image& image = MakeImage({300, 200});
    image.SetSprite(std::make_shared<ui::Sprite>(glm::vec2(100, 100), glm::vec4(30), 1));
    image.SetType(ui::ImageType::Sliced);
    ui::UiMesh mesh = Mesh(image, {{0, 0}, {300, 200}});
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    // With a border of 30 at density 1 the cuts fall at 30 and 300 - 30 = 270; nine quads of six
    // indices make up the grid.
    EXPECT_EQ(Column(mesh, 0, false), (std::set<float>{0, 30, 270, 300}));
    EXPECT_EQ(Column(mesh, 1, false), (std::set<float>{0, 30, 170, 200}));
    const std::set<float> uvs = Column(mesh, 0, true);
    EXPECT_EQ(uvs.size(), 4u);
    // The second cut in the texture stays at 30 / 100 = 0.3 of the sprite, however far the middle
    // is stretched.
    EXPECT_NEAR(*std::next(uvs.begin()), 0.3f, 1e-6f);

    image.SetFillCenter(false);
    EXPECT_EQ(Mesh(image, {{0, 0}, {300, 200}}).indices.size(), 8u * 6);
    // Narrower than its two corners: they shrink alike and meet in the middle.
    image.SetFillCenter(true);
    mesh = Mesh(image, {{0, 0}, {40, 200}});
    // Two borders of 30 need 60 units but have 40, so both scale by 40 / 60 to 20. The inner cuts
    // coincide, leaving three distinct values, and the area check shows the corners neither
    // overlap nor leave a gap.
    EXPECT_EQ(Column(mesh, 0, false), (std::set<float>{0, 20, 40}));
    EXPECT_FLOAT_EQ(Area(mesh), 40 * 200);
}

TEST_F(ImageGeometryTest, SlicedBordersAreInUnitsOfThePicturesDensity)
{
    ui::Image& image = MakeImage({300, 200});
    image.SetSprite(std::make_shared<ui::Sprite>(glm::vec2(200, 200), glm::vec4(72), 2)); // drawn at twice the size
    image.SetType(ui::ImageType::Sliced);
    // The border of 72 pixels at density 2 takes 72 / 2 = 36 units, and the native size is
    // likewise 200 / 2 = 100.
    EXPECT_EQ(Column(Mesh(image, {{0, 0}, {300, 200}}), 0, false), (std::set<float>{0, 36, 264, 300}));
    image.SetNativeSize();
    EXPECT_EQ(image.rect().Size(), glm::vec2(100, 100));
}

struct FillCase {
    const char* what;
    ui::FillMethod method;
    ui::FillOrigin origin;
    bool clockwise;
    float amount;
    float areaShare;
    glm::vec2 centroidSide; // sign of the filled part's centroid from the centre; 0 for either
};

TEST_F(ImageGeometryTest, FilledImagesCoverTheirShare)
{
    // Here y points up, so a bar rising from the bottom has its centroid at negative y. Clockwise
    // from the bottom sweeps first into the lower left, anticlockwise into the lower right. Area
    // shares are those after clamping: 1.2 covers the whole and -0.3 nothing.
    const FillCase cases[] = {
        {"quarter bar from the left", ui::FillMethod::Horizontal, ui::FillOrigin::Left, true, 0.25f, 0.25f, {-1, 0}},
        {"quarter bar from the right", ui::FillMethod::Horizontal, ui::FillOrigin::Right, true, 0.25f, 0.25f, {1, 0}},
        {"rising bar", ui::FillMethod::Vertical, ui::FillOrigin::Bottom, true, 0.6f, 0.6f, {0, -1}},
        {"bar formula overshoot is clamped", ui::FillMethod::Horizontal, ui::FillOrigin::Left, true, 1.2f, 1, {0, 0}},
        {"negative is empty", ui::FillMethod::Vertical, ui::FillOrigin::Top, true, -0.3f, 0, {0, 0}},
        {"radial eighth", ui::FillMethod::Radial360, ui::FillOrigin::Bottom, true, 0.125f, 0.125f, {-1, -1}},
        {"radial quarter clockwise", ui::FillMethod::Radial360, ui::FillOrigin::Bottom, true, 0.25f, 0.25f, {-1, -1}},
        {"radial quarter anticlockwise",
         ui::FillMethod::Radial360,
         ui::FillOrigin::Bottom,
         false,
         0.25f,
         0.25f,
         {1, -1}},
        {"radial half from the top", ui::FillMethod::Radial360, ui::FillOrigin::Top, true, 0.5f, 0.5f, {1, 0}},
        {"radial seven eighths", ui::FillMethod::Radial360, ui::FillOrigin::Left, false, 0.875f, 0.875f, {0, 0}},
        {"radial full", ui::FillMethod::Radial360, ui::FillOrigin::Right, true, 1, 1, {0, 0}},
    };
    ui::Image& image = MakeImage({200, 200});
    image.SetType(ui::ImageType::Filled);
    // Centred on the origin, so the sign of a centroid coordinate directly tells the side.
    const ui::Rect rect{{-100, -100}, {200, 200}};
    // One image serves every case, so all four fill settings are written each time and nothing
    // carries over from the case before.
    for (const FillCase& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        EXPECT_GE(image.FillAmount(), 0) << c.what;
        EXPECT_LE(image.FillAmount(), 1) << c.what;
        const ui::UiMesh mesh = Mesh(image, rect);
        EXPECT_NEAR(Area(mesh), c.areaShare * 200 * 200, 1) << c.what;
        if (mesh.Empty())
            continue;
        const glm::vec2 centroid = Centroid(mesh);
        for (int a = 0; a < 2; ++a) {
            if (c.centroidSide[a] != 0) {
                EXPECT_GT(centroid[a] * c.centroidSide[a], 0) << c.what << " axis " << a;
            }
        }
    }
}

TEST_F(ImageGeometryTest, PreserveAspectFitsInsideAndTiledRepeats)
{
    ui::Image& image = MakeImage({300, 100});
    image.SetSprite(std::make_shared<ui::Sprite>(glm::vec2(50, 50)));
    image.SetPreserveAspect(true);
    ui::UiMesh mesh = Mesh(image, {{-150, -50}, {300, 100}});
    // A square sprite in a 300 x 100 rectangle is limited by the height to 100 x 100 and centred,
    // hence -50 to 50.
    EXPECT_EQ(Column(mesh, 0, false), (std::set<float>{-50, 50}));

    image.SetType(ui::ImageType::Tiled);
    mesh = Mesh(image, {{0, 0}, {120, 100}});
    // Tiles of 50 units need 120 / 50 = 2.4, so three columns with the last 20 wide, and 100 / 50
    // = 2 rows.
    EXPECT_EQ(mesh.indices.size(), 3u * 2 * 6); // three columns (the last cut short), two rows
    EXPECT_FLOAT_EQ(Area(mesh), 120 * 100);
}

} // namespace
} // namespace engine::testing
