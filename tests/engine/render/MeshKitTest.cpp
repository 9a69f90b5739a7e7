#include "engine/render/MeshKit.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace engine;

namespace {

// Every triangle's winding agrees with its vertex normals, and those point away from `inside`.
void ExpectOutward(const MeshBuilder& b, glm::vec3 inside, const char* what)
{
    const auto& v = b.Vertices();
    const auto& idx = b.Indices();
    ASSERT_GT(idx.size(), 0u) << what;
    int wrongWinding = 0, inward = 0;
    for (size_t i = 0; i < idx.size(); i += 3) {
        const glm::vec3 a = v[idx[i]].position, p1 = v[idx[i + 1]].position, p2 = v[idx[i + 2]].position;
        const glm::vec3 face = glm::cross(p1 - a, p2 - a);
        if (glm::length(face) < 1e-7f)
            continue;
        const glm::vec3 normalSum = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
        wrongWinding += glm::dot(face, normalSum) <= 0;
        inward += glm::dot(face, (a + p1 + p2) / 3.0f - inside) < 0;
    }
    EXPECT_EQ(wrongWinding, 0) << what;
    EXPECT_EQ(inward, 0) << what;
}

// Closed and wound one way: every edge between two places is crossed once in each direction.
void ExpectClosed(const MeshBuilder& b, const char* what)
{
    using Place = std::tuple<int, int, int>;
    const auto place = [](glm::vec3 p) {
        const glm::ivec3 k(glm::round(p * 1e4f));
        return Place{k.x, k.y, k.z};
    };
    std::map<std::pair<Place, Place>, int> balance;
    const auto& v = b.Vertices();
    const auto& idx = b.Indices();
    for (size_t i = 0; i < idx.size(); i += 3)
        for (size_t k = 0; k < 3; ++k) {
            const Place from = place(v[idx[i + k]].position), to = place(v[idx[i + (k + 1) % 3]].position);
            if (from < to)
                ++balance[{from, to}];
            else if (to < from)
                --balance[{to, from}];
        }
    int open = 0;
    for (const auto& [edge, crossings] : balance)
        open += crossings != 0;
    EXPECT_EQ(open, 0) << what << ": edges crossed more often one way than the other";
}

void ExpectBounds(const MeshBuilder& b, glm::vec3 min, glm::vec3 max, const char* what)
{
    const Bounds bounds = b.GetBounds();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(bounds.min[k], min[k], 1e-4f) << what << " axis " << k;
        EXPECT_NEAR(bounds.max[k], max[k], 1e-4f) << what << " axis " << k;
    }
}

} // namespace

TEST(MeshKit, ClosedShapesFaceOutwardAndFillTheirBounds)
{
    const std::vector<glm::vec2> vase{{0, 0}, {0.5f, 0}, {0.7f, 0.4f}, {0.4f, 1}, {0.45f, 1.2f}, {0, 1.2f}};
    struct Case {
        const char* name;
        MeshBuilder mesh;
        glm::vec3 inside, min, max;
    } cases[] = {
        {"sharp box", meshkit::BevelBox({2, 1, 4}), {0, 0, 0}, {-1, -0.5f, -2}, {1, 0.5f, 2}},
        {"bevelled box", meshkit::BevelBox({2, 1, 4}, 0.2f, 4), {0, 0, 0}, {-1, -0.5f, -2}, {1, 0.5f, 2}},
        {"chamfered box", meshkit::BevelBox({2, 1, 4}, 0.2f, 1), {0, 0, 0}, {-1, -0.5f, -2}, {1, 0.5f, 2}},
        {"chamfered slab", meshkit::BevelBox({2, 0.1f, 1}, 0.05f, 1), {0, 0, 0}, {-1, -0.05f, -0.5f}, {1, 0.05f, 0.5f}},
        {"all-round box", meshkit::BevelBox({1, 1, 1}, 0.5f, 4), {0, 0, 0}, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"sphere", meshkit::Sphere(2, 8, 12), {0, 0, 0}, {-2, -2, -2}, {2, 2, 2}},
        {"cylinder", meshkit::RoundedCylinder(1, 2, 0, 32), {0, 0, 0}, {-1, -1, -1}, {1, 1, 1}},
        {"rounded cylinder", meshkit::RoundedCylinder(1, 2, 0.25f, 32, 3), {0, 0, 0}, {-1, -1, -1}, {1, 1, 1}},
        {"vase", meshkit::Lathe(vase, 24), {0, 0.5f, 0}, {-0.7f, 0, -0.7f}, {0.7f, 1.2f, 0.7f}},
        {"prism", meshkit::Extrude({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 3), {1, 1.5f, 0.5f}, {0, 0, 0}, {2, 3, 1}},
        {"bevelled prism",
         meshkit::Extrude({{0, 0}, {0, 1}, {2, 1}, {2, 0}}, 1, 0.2f),
         {1, 0.5f, 0.5f},
         {0, 0, 0},
         {2, 1, 1}},
    };
    for (auto& c : cases) {
        ExpectOutward(c.mesh, c.inside, c.name);
        ExpectClosed(c.mesh, c.name);
        ExpectBounds(c.mesh, c.min, c.max, c.name);
    }
}

TEST(MeshKit, BevelledBoxNormalsAreUnitAndFlatFacesStayFlat)
{
    const MeshBuilder box = meshkit::BevelBox({2, 2, 2}, 0.3f, 2);
    for (const auto& v : box.Vertices()) {
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
        // A vertex in the flat middle of the top face must face straight up.
        if (std::abs(v.position.x) < 0.69f && std::abs(v.position.z) < 0.69f && v.position.y > 0.99f) {
            EXPECT_NEAR(v.normal.y, 1, 1e-4f);
        }
    }
    // Two steps round each edge, one on either face, give a 3x3 grid per face; a sharp box is 12 triangles.
    EXPECT_EQ(box.TriangleCount(), 6u * 9u * 2u);
    EXPECT_EQ(meshkit::BevelBox({1, 1, 1}).TriangleCount(), 12u);
}

TEST(MeshKit, OneStepBevelCutsEachEdgeBetweenTheFacesOwnCorners)
{
    // Two triangles a face, two an edge and one a corner; sharing the faces' corners, the cut blends their normals.
    const MeshBuilder box = meshkit::BevelBox({2, 1, 3}, 0.2f, 1);
    EXPECT_EQ(box.TriangleCount(), 6u * 2u + 12u * 2u + 8u);
    EXPECT_EQ(box.VertexCount(), 6u * 4u);
}

TEST(MeshKit, LoftOfRingsIsSmoothAndCapped)
{
    // A body lofted from square sections that narrow towards both ends, with clockwise and counter-clockwise rings.
    for (float turn : {1.0f, -1.0f}) {
        std::vector<std::vector<glm::vec3>> rings;
        for (float z : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
            const float w = 1.0f - 0.1f * std::abs(z);
            std::vector<glm::vec3> ring;
            for (int k = 0; k < 12; ++k) {
                const float a = turn * glm::two_pi<float>() * float(k) / 12.0f;
                ring.push_back({w * std::cos(a), w * std::sin(a) + 1, z});
            }
            rings.push_back(ring);
        }
        const MeshBuilder body = meshkit::Loft(rings);
        ExpectOutward(body, {0, 1, 0}, turn > 0 ? "loft ccw" : "loft cw");
        // The seam is smooth: the first and last columns of a ring share their normal.
        const auto& v = body.Vertices();
        EXPECT_NEAR(glm::dot(v[0].normal, v[12].normal), 1, 1e-4f);
        EXPECT_EQ(body.TriangleCount(), 4u * 12u * 2u + 2u * 10u);
    }
}

TEST(MeshKit, SweepFollowsThePath)
{
    const std::vector<glm::vec2> square{{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};
    const MeshBuilder rail = meshkit::Sweep({{0, 1, 0}, {5, 1, 0}, {5, 1, 5}}, square);
    // The section stands square to the path: across z on the first leg, across x on the last.
    ExpectBounds(rail, {0, 0.9f, -0.1f}, {5.1f, 1.1f, 5}, "rail");
}

TEST(MeshKit, TriangulateHandlesConcaveOutlinesInEitherWinding)
{
    // An L shape: six corners, four triangles, covering its area exactly.
    std::vector<glm::vec2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (int pass = 0; pass < 2; ++pass) {
        const auto tris = meshkit::Triangulate(l);
        ASSERT_EQ(tris.size(), 12u);
        float area = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            const glm::vec2 a = l[tris[i]], b = l[tris[i + 1]], c = l[tris[i + 2]];
            area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        }
        EXPECT_NEAR(area, 3, 1e-5f);
        std::reverse(l.begin(), l.end());
    }
}

TEST(MeshBuilder, AppendMovesRecoloursAndKeepsMirroredPartsOutward)
{
    MeshBuilder car;
    car.Append(meshkit::BevelBox({1, 1, 1}, 0.1f, 2), glm::translate(glm::mat4(1), {3, 0, 0}), glm::vec4(1, 0, 0, 1));
    // A mirrored copy (a left wheel made from a right one) must not come out inside out.
    car.Append(meshkit::Sphere(0.5f), glm::scale(glm::translate(glm::mat4(1), {-3, 0, 0}), {-1, 1, 1}));
    ExpectBounds(car, {-3.5f, -0.5f, -0.5f}, {3.5f, 0.5f, 0.5f}, "merged");
    size_t red = 0;
    for (const auto& v : car.Vertices())
        red += v.color == glm::vec4(1, 0, 0, 1);
    EXPECT_EQ(red, meshkit::BevelBox({1, 1, 1}, 0.1f, 2).VertexCount());

    MeshBuilder mirrored;
    mirrored.Append(meshkit::Sphere(0.5f), glm::scale(glm::mat4(1), {-1, 1, 1}));
    ExpectOutward(mirrored, {0, 0, 0}, "mirrored sphere");
}

TEST(MeshBuilder, BuildKeepsCountsSubmeshesAndBounds)
{
    MeshBuilder b = meshkit::Plane({10, 10}, {4, 4});
    b.BeginSubMesh();
    b.Append(meshkit::BevelBox({1, 2, 1}), glm::translate(glm::mat4(1), {0, 1, 0}));
    const auto mesh = b.Build("yard");
    EXPECT_EQ(mesh->TriangleCount(), 32u + 12u);
    ASSERT_EQ(mesh->SubMeshCount(), 2u);
    EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 96u);
    EXPECT_EQ(mesh->GetSubMesh(1).firstIndex, 96u);
    EXPECT_NEAR(mesh->GetBounds().max.y, 2, 1e-5f);
    EXPECT_NEAR(mesh->GetBounds().min.x, -5, 1e-5f);
}

TEST(MeshBuilder, BuildLeavesOutTrianglesWithoutArea)
{
    // A sphere's rows at the poles close on one point; half of each quad there has no area.
    MeshBuilder b = meshkit::Sphere(1, 6, 10);
    ASSERT_EQ(b.TriangleCount(), 120u);
    b.BeginSubMesh();
    b.Append(meshkit::BevelBox({1, 1, 1}));
    const auto mesh = b.Build("ball and box");
    EXPECT_EQ(mesh->TriangleCount(), 100u + 12u);
    ASSERT_EQ(mesh->SubMeshCount(), 2u);
    EXPECT_EQ(mesh->GetSubMesh(1).firstIndex, 300u);
    EXPECT_EQ(mesh->GetSubMesh(1).indexCount, 36u);
}

TEST(MeshBuilder, LeavesOutTheFacesEveryViewSeesFromBehind)
{
    // Seen only from above and in front, a little from either side: the bottom and the back are never seen.
    const std::vector<glm::vec3> views{{-0.2f, -1, 1}, {0.2f, -1, 1}, {-0.2f, -0.3f, 1}, {0.2f, -0.3f, 1}};
    MeshBuilder b = meshkit::BevelBox({1, 1, 1});
    b.BeginSubMesh();
    b.Append(meshkit::BevelBox({1, 1, 1}), glm::translate(glm::mat4(1), {3, 0, 0}));
    b.LeaveOutBackFaces(views);
    EXPECT_EQ(b.TriangleCount(), 2u * 8u);
    EXPECT_EQ(b.VertexCount(), 2u * 16u);
    for (size_t i = 0; i < b.Indices().size(); i += 3) {
        const glm::vec3 p0 = b.Vertices()[b.Indices()[i]].position, p1 = b.Vertices()[b.Indices()[i + 1]].position,
                        p2 = b.Vertices()[b.Indices()[i + 2]].position;
        const glm::vec3 n = glm::normalize(glm::cross(p1 - p0, p2 - p0));
        EXPECT_FALSE(n.y < -0.5f || n.z > 0.5f) << "a face no view sees is kept";
    }
    const auto mesh = b.Build("two boxes");
    ASSERT_EQ(mesh->SubMeshCount(), 2u);
    EXPECT_EQ(mesh->GetSubMesh(1).firstIndex, 8u * 3u);
}

TEST(MeshBuilder, LeavesOutWhatLiesWhollyInsideASolid)
{
    // A post whose top stands in a board: of its faces, only the top is wholly inside.
    MeshBuilder post = meshkit::BevelBox({0.2f, 2, 0.2f});
    post.Transform(glm::translate(glm::mat4(1), {0, 1, 0}));
    MeshBuilder board = meshkit::BevelBox({1, 1, 1}, 0.1f, 1);
    board.Transform(glm::translate(glm::mat4(1), {0, 2, 0}));
    post.LeaveOutInside(board);
    EXPECT_EQ(post.TriangleCount(), 10u);
    EXPECT_EQ(post.VertexCount(), 20u);
    // A ball wholly inside a bigger one goes, though the solid's poles close on a point.
    MeshBuilder ball = meshkit::Sphere(0.5f, 6, 10);
    ball.LeaveOutInside(meshkit::Sphere(1, 6, 10));
    EXPECT_EQ(ball.TriangleCount(), 0u);
    // What lies on the solid's skin is not hidden by it.
    MeshBuilder flush = meshkit::BevelBox({1, 1, 1});
    flush.LeaveOutInside(meshkit::BevelBox({1, 1, 1}));
    EXPECT_EQ(flush.TriangleCount(), 12u);
}

TEST(MeshBuilder, GroundDarkeningFadesWithHeight)
{
    MeshBuilder wall = meshkit::BevelBox({1, 2, 1});
    wall.Transform(glm::translate(glm::mat4(1), {0, 1, 0}));
    wall.DarkenNearGround(0.5f, 0.4f);
    for (const auto& v : wall.Vertices()) {
        const float expected = v.position.y < 0.01f ? 0.6f : 1.0f;
        EXPECT_NEAR(v.color.r, expected, 1e-4f) << "at height " << v.position.y;
        EXPECT_EQ(v.color.a, 1);
    }
}

TEST(MeshBuilder, FlatAndSmoothNormals)
{
    MeshBuilder s = meshkit::Sphere(1, 6, 8);
    s.FlatNormals();
    EXPECT_EQ(s.VertexCount(), s.TriangleCount() * 3);
    ExpectOutward(s, {0, 0, 0}, "flat sphere");
    s.SmoothNormals();
    // Smoothed again, every normal of a unit sphere points along its position.
    for (const auto& v : s.Vertices())
        EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position)), 0.95f);
}
