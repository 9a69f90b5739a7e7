/*
 * Registers a template for each thing that can lie on the ground: two puddles and four dropped
 * parts. Building one puts a visible child under the root, either Puddle or Part, followed by a
 * ring named Red that starts hidden. Meshes are fetched from the library by path, so the kinds
 * differ in path while the ring's mesh is common to them all.
 */
#include "content/cars/CarGroundObjects.h"

#include "content/cars/CarGeometry.h"

#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace content::cars {
namespace {

using engine::Material;
using engine::MeshBuilder;
using engine::Object;
namespace meshkit = engine::meshkit;

// A flat blob of liquid: a wobbly disc, slightly raised at its centre.
MeshBuilder Puddle(float radius, const char* colour, int seed)
{
    MeshBuilder b;
    const int n = 24;
    const glm::vec4 c = Colour(colour);
    const uint32_t centre = b.AddVertex({{0, 0.012f, 0}, {0, 1, 0}, c, {0.5f, 0.5f}});
    for (int k = 0; k < n; ++k) {
        const float a = float(k) / float(n) * glm::two_pi<float>();
        // The radius stays between 0.52 and 1.08 of the one asked for, so 0.4 gives 0.208 to 0.432
        // at the extremes. Whole multiples of the angle make the outline meet itself, and the seed
        // turns the three-lobed wave so that two puddles differ.
        const float r = radius * (0.8f + 0.2f * std::sin(a * 3 + float(seed)) + 0.08f * std::sin(a * 7));
        b.AddVertex({{std::cos(a) * r, 0.004f, std::sin(a) * r}, {0, 1, 0}, c, {0.5f, 0.5f}});
    }
    // The remainder joins the last rim point back to the first, closing the disc.
    for (int k = 0; k < n; ++k)
        b.AddTriangle(centre, centre + 1 + uint32_t((k + 1) % n), centre + 1 + uint32_t(k));
    return b;
}

MeshBuilder Ring(float radius)
{
    MeshBuilder b;
    std::vector<glm::vec2> profile;
    // Nine points, the last falling on the first, close the tube's section: an ellipse 0.06 wide
    // and 0.03 tall. A radius of 0.45 therefore covers 0.42 to 0.48.
    for (int k = 0; k <= 8; ++k) {
        const float a = float(k) / 8.0f * glm::two_pi<float>();
        profile.push_back({radius + 0.03f * std::cos(a), 0.015f * std::sin(a)});
    }
    b.Append(meshkit::Lathe(profile, 32), glm::mat4(1), Colour("#F0524F"));
    return b;
}

// Gives an object its mesh and material. None of these things casts a shadow, since they lie
// almost flat.
void Show(Object& o, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> mat)
{
    auto& r = o.Add<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.SetMaterial(std::move(mat));
    r.castShadows = false;
}

// The path serves both as the library key and as the name the mesh is built with, so two different
// shapes must not share one.
std::shared_ptr<engine::Mesh> Cached(const std::string& path, const std::function<MeshBuilder()>& build)
{
    return engine::Library<engine::Mesh>::GetOrMake(path, [&] { return build().Build(path); });
}

// The kind is read from the name alone: the two liquids are matched in full, and anything else is
// taken as a part by its last character.
void BuildGround(const char* name, Object& root)
{
    const std::string kind = name;
    auto mat = Material::Create(nullptr, "GroundThing");
    mat->doubleSided = true;
    if (kind == "Ground_Water" || kind == "Ground_Oil") {
        const bool oil = kind == "Ground_Oil";
        mat->SetGlossiness(0.95f);
        if (!oil)
            mat = Material::CreateTransparent({1, 1, 1, 0.75f}, "GroundWater");
        // Water has just been given a new material, so the flag has to be set on that one too.
        mat->doubleSided = true;
        Show(Object::Create("Puddle", &root),
             Cached(engine::Format("_Car/_Ground/Mesh/{0}", name),
                    [oil] { return Puddle(oil ? 0.32f : 0.4f, oil ? "#1E1A22" : "#7FC4E0", oil ? 2 : 5); }),
             mat);
    } else {
        // A dropped part: a hubcap, a mirror, a tail-lamp or a bolt-on trim piece.
        const int which = kind.back() - '1';
        mat->SetGlossiness(0.6f);
        Show(Object::Create("Part", &root),
             Cached(engine::Format("_Car/_Ground/Mesh/{0}", name),
                    [which] {
                        MeshBuilder b;
                        switch (which) {
                        case 0:
                            b.Append(meshkit::RoundedCylinder(0.16f, 0.03f, 0.01f, 20), glm::mat4(1),
                                     Colour("#C9CFD8"));
                            break;
                        case 1:
                            b.Append(meshkit::BevelBox({0.22f, 0.12f, 0.08f}, 0.03f),
                                     glm::translate(glm::mat4(1), {0, 0.04f, 0}), Colour("#2B2F38"));
                            break;
                        case 2:
                            b.Append(meshkit::BevelBox({0.2f, 0.07f, 0.1f}, 0.02f),
                                     glm::translate(glm::mat4(1), {0, 0.035f, 0}), Colour("#E8322E"));
                            break;
                        default:
                            b.Append(meshkit::BevelBox({0.4f, 0.03f, 0.06f}, 0.01f),
                                     glm::translate(glm::mat4(1), {0, 0.015f, 0}), Colour("#9AA8BA"));
                            break;
                        }
                        return b;
                    }),
             mat);
    }
    Object& red = Object::Create("Red", &root);
    // Raised above the puddle's highest point, 0.012, so that the ring's middle line is not buried
    // in it.
    red.transform().SetLocalPosition({0, 0.02f, 0});
    auto redMat = Material::Create(nullptr, "GroundRing");
    redMat->SetColor("_EmissionColor", glm::vec4(0.5f, 0.05f, 0.05f, 1));
    Show(red, Cached("_Car/_Ground/Mesh/Red", [] { return Ring(0.45f); }), redMat);
    // Hidden from the start, whatever the kind; it appears only once something activates it.
    red.SetActive(false);
}

} // namespace

void RegisterGroundObjects()
{
    // The templates keep these pointers and use them whenever an object is built later, which
    // works because string literals last as long as the program.
    static const char* const names[] = {"Ground_Water", "Ground_Oil",   "Ground_Part1",
                                        "Ground_Part2", "Ground_Part3", "Ground_Part4"};
    for (const char* name : names)
        engine::Resources::RegisterTemplate(engine::Format("_Car/_Ground/{0}", name),
                                            [name](Object& root) { BuildGround(name, root); });
}

} // namespace content::cars
