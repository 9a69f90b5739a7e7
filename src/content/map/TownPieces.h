#pragma once
// The town's standing pieces, for every scene set in the town: the dresser that places and merges them, and the
// trees, lamps, houses, parked cars and yard furniture that the map and the roadsides share.

#include "content/kit/Piece.h"
#include "content/map/MapRig.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace content::map {

using engine::Material;
using engine::MeshBuilder;
using engine::MeshRenderer;
using engine::Object;
namespace meshkit = engine::meshkit;

// Places static pieces of the town; they share one material so the renderer can merge them by ground cell. They
// stand in world coordinates under parents that never turn, and each leaves out what the map never sees of it.
class Dresser {
public:
    explicit Dresser(Object& parent) : Dresser(parent, TownViews()) {}
    // For a scene seen from elsewhere than the map's rig: `views` are the directions it is seen and lit from.
    Dresser(Object& parent, std::vector<glm::vec3> views)
        : parent_(&parent), material_(Material::Create(nullptr, "Town")), views_(std::move(views))
    {}

    Dresser Under(Object& parent) const
    {
        Dresser d = *this;
        d.parent_ = &parent;
        return d;
    }

    // `hiddenIn`, a closed convex piece placed in the town's coordinates, hides what of this one is inside it.
    // Without a colour the shape keeps its own (a model put together from parts of several colours).
    void Put(const char* name, const MeshBuilder& shape, glm::vec3 at, std::optional<glm::vec4> colour, float yaw = 0,
             bool grounded = true, const MeshBuilder* hiddenIn = nullptr) const
    {
        Object& o = Object::Create(name, parent_);
        o.transform().SetPosition(at);
        o.transform().SetEuler({0, yaw, 0});
        MeshBuilder b;
        b.Append(shape, glm::translate(glm::mat4(1), glm::vec3(0, at.y, 0)), colour);
        if (grounded) // ground patches themselves keep their colour; only what stands on them darkens at its foot
            b.DarkenNearGround(0.5f, 0.3f);
        b.Transform(glm::translate(glm::mat4(1), glm::vec3(0, -at.y, 0)));
        b.LeaveOutBackFaces(Turned(views_, glm::inverse(o.transform().Rotation())));
        if (hiddenIn) {
            MeshBuilder solid = *hiddenIn;
            solid.Transform(o.transform().WorldToLocal());
            b.LeaveOutInside(solid);
        }
        auto& r = o.Add<MeshRenderer>();
        r.mesh = b.Build(name);
        r.SetMaterial(material_);
        r.isStatic = true;
        r.castShadows = grounded;
    }
    void Box(glm::vec3 at, glm::vec3 size, glm::vec4 c, float yaw = 0) const
    {
        Put("Box", BoxShape(size), at + glm::vec3(0, size.y / 2, 0), c, yaw);
    }
    void Flat(glm::vec3 at, glm::vec2 size, glm::vec4 c, float yaw = 0) const
    {
        Put("Ground", meshkit::Plane(size, {1, 1}), at, c, yaw, false);
    }
    void Post(glm::vec3 at, float r, float h, glm::vec4 c, const MeshBuilder* hiddenIn = nullptr) const
    {
        Put("Post", meshkit::RoundedCylinder(r, h, r * 0.3f, 8, 1), at + glm::vec3(0, h / 2, 0), c, 0, true, hiddenIn);
    }
    void Ball(glm::vec3 at, float r, glm::vec4 c, const MeshBuilder* hiddenIn = nullptr) const
    {
        Put("Ball", BallShape(r), at, c, 0, true, hiddenIn);
    }
    // A box and a ball as drawn, placed in the town's coordinates: what they hide of the pieces standing in them.
    static MeshBuilder BoxAt(glm::vec3 at, glm::vec3 size)
    {
        MeshBuilder b = BoxShape(size);
        b.Transform(glm::translate(glm::mat4(1), at + glm::vec3(0, size.y / 2, 0)));
        return b;
    }
    static MeshBuilder BallAt(glm::vec3 at, float r)
    {
        MeshBuilder b = BallShape(r);
        b.Transform(glm::translate(glm::mat4(1), at));
        return b;
    }
    // An object that moves, and so is not merged: it gets a child of its own that carries the shape, and casts its
    // shadow from `shadow` where one is given.
    Object& Moving(const std::string& name, glm::vec3 at, const char* part, const MeshBuilder& shape, glm::vec3 local,
                   const MeshBuilder* shadow = nullptr) const
    {
        Object& o = Object::Create(name, parent_);
        o.transform().SetPosition(at);
        MeshRenderer& r = kit::Piece(o, part, shape, local, std::nullopt, material_);
        if (shadow)
            r.shadowMesh = shadow->Build(name + " shadow");
        return o;
    }

    Object& Parent() const { return *parent_; }
    // The ways the town is seen and lit, for a piece that turns no more than its place (TownViews).
    const std::vector<glm::vec3>& Views() const { return views_; }

private:
    static MeshBuilder BoxShape(glm::vec3 size)
    {
        return meshkit::BevelBox(size, std::min({0.12f, size.x / 3, size.y / 3, size.z / 3}), 1);
    }
    static MeshBuilder BallShape(float r) { return meshkit::Sphere(r, 6, 10); }
    static std::vector<glm::vec3> Turned(std::vector<glm::vec3> views, glm::quat turn)
    {
        for (glm::vec3& v : views)
            v = turn * v;
        return views;
    }

    Object* parent_;
    std::shared_ptr<Material> material_;
    std::vector<glm::vec3> views_;
};

void Tree(const Dresser& d, glm::vec3 at, float size);
void Lamp(const Dresser& d, glm::vec3 at);
// A neighbour's house facing -z of its frame; its kind and colours follow from its place.
void House(const Dresser& d, glm::vec3 at, float yaw, glm::vec4 walls);
void ParkedCar(const Dresser& d, glm::vec3 at, float yaw, glm::vec4 paint);
void Planter(const Dresser& d, glm::vec3 at, glm::vec4 flowers);
void CafeTable(const Dresser& d, glm::vec3 at, glm::vec4 top);
void Cabin(const Dresser& d, glm::vec3 at, glm::vec4 roof, float yaw = 0);
void Pallet(const Dresser& d, glm::vec3 at, int layers, glm::vec4 goods, float yaw = 0);
void Rack(const Dresser& d, glm::vec3 at, float length, int seed, float yaw = 0);
void ScrapHeap(const Dresser& d, glm::vec3 at);
void ScrapCrane(const Dresser& d, glm::vec3 at, glm::vec4 accent);
MeshBuilder ConeShape(float h);

} // namespace content::map
