/*
 * Builds the engine block and the fittings of the hood well as separate meshes, each with a place
 * in the body's space. Sizes and places mostly follow from the well's middle, length and usable
 * half-width, so the layout stretches with the car. The filler and clip points are computed once
 * and used both for the caps and as the places handed back for tools.
 */
#include "content/cars/CarEngineBay.h"

#include "content/cars/CarGeometry.h"

#include "engine/render/MeshKit.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::cars {
namespace {

using engine::MeshBuilder;
namespace meshkit = engine::meshkit;

// The offset shifts the box inside its own mesh, while the piece's origin stays the point it is
// placed by.
MeshBuilder Box(glm::vec3 size, const char* colour, float bevel = 0.015f, glm::vec3 offset = glm::vec3(0))
{
    MeshBuilder b;
    b.Append(meshkit::BevelBox(size, bevel, 2), glm::translate(glm::mat4(1), offset), Colour(colour));
    return b;
}

// Straight up to 80% of the height, then drawn in to half the radius. The profile starts and ends
// on the axis, so the bottle is closed, and its base is at y = 0.
MeshBuilder Bottle(float r, float tall, const char* colour)
{
    MeshBuilder b;
    b.Append(meshkit::Lathe({{0, 0}, {r, 0.01f}, {r, tall * 0.8f}, {r * 0.5f, tall}, {0, tall}}, 14), glm::mat4(1),
             Colour(colour));
    return b;
}

MeshBuilder Cap(float r, const char* colour)
{
    MeshBuilder b;
    b.Append(meshkit::RoundedCylinder(r, 0.03f, 0.008f, 12), glm::mat4(1), Colour(colour));
    return b;
}

} // namespace

EngineBay BuildEngineBay(const CarShape& shape)
{
    const Well& well = shape.HoodWell();
    const float zMid = (well.span.from + well.span.to) * 0.5f, len = well.span.to - well.span.from;
    const float floor = shape.DeckY(0, zMid) - well.depth + 0.01f;
    // A half-width: the radiator's 1.7 w therefore fills 85% of the usable width.
    const float w = shape.HalfWidthAt(zMid) - well.inset - 0.04f;
    // The bay's front is the end towards the car's nearer bumper.
    const float toEnd = shape.HoodAtRear() ? -1.0f : 1.0f;
    EngineBay bay;

    MeshBuilder engine = Box({w * 0.9f, 0.2f, len * 0.5f}, "#5A6270", 0.03f, {0, 0.1f, 0});
    engine.Append(Box({w * 0.8f, 0.07f, len * 0.42f}, "#8A94A3", 0.02f, {0, 0.23f, 0}));
    // The four blocks sit at -0.3, -0.1, 0.1 and 0.3 of w.
    for (int k = 0; k < 4; ++k)
        engine.Append(Box({0.05f, 0.05f, 0.05f}, "#C0392B", 0.01f, {(float(k) - 1.5f) * w * 0.2f, 0.29f, 0}));
    bay.block = {"Engine_Default", std::move(engine), {0, floor, zMid}};
    bay.root = bay.block.at;

    // With the hood at the rear, zMid = -1.5 and len = 1, nearEnd is -1.8 and farEnd is -1.2.
    const float side = w * 0.72f, nearEnd = zMid + toEnd * len * 0.3f, farEnd = zMid - toEnd * len * 0.3f;
    auto& f = bay.fittings;
    f.push_back(
        {"Radiator", Box({w * 1.7f, 0.22f, 0.05f}, "#3A4049", 0.01f), {0, floor + 0.12f, zMid + toEnd * len * 0.46f}});
    f.push_back({"Battery", Box({0.2f, 0.16f, 0.15f}, "#2B2F38", 0.015f, {0, 0.08f, 0}), {side, floor, farEnd}});
    f.push_back(
        {"ElectricProgress", Box({0.14f, 0.012f, 0.04f}, "#4CC24A", 0.004f), {side, floor + 0.165f, farEnd - 0.04f}});
    // Set just above the battery's 0.16 top, on the other side in z from the progress strip.
    bay.clip1 = {side - 0.05f, floor + 0.17f, farEnd + 0.04f};
    bay.clip2 = {side + 0.05f, floor + 0.17f, farEnd + 0.04f};
    f.push_back({"Clip_Plus", Cap(0.018f, "#E8322E"), bay.clip1});
    f.push_back({"Clip_Minus", Cap(0.018f, "#24324A"), bay.clip2});
    f.push_back({"GlassWaterBottle", Bottle(0.06f, 0.16f, "#5EB8F0"), {-side, floor, nearEnd}});
    bay.glassWater = {-side, floor + 0.18f, nearEnd};
    f.push_back({"GlassWaterCover", Cap(0.03f, "#2F8FE8"), bay.glassWater});
    f.push_back({"AntiFreezeBottle", Bottle(0.055f, 0.14f, "#F2F0EA"), {side, floor, nearEnd}});
    f.push_back({"AntiFreezeWater",
                 Box({0.08f, 0.06f, 0.08f}, "#F06BA8", 0.02f, {0, 0.04f, 0}),
                 {side, floor + 0.01f, nearEnd},
                 false});
    bay.antiFreeze = {side, floor + 0.16f, nearEnd};
    f.push_back({"AntiFreezeCover", Cap(0.028f, "#FFB627"), bay.antiFreeze});
    f.push_back(
        {"AirFilter", Box({0.22f, 0.1f, 0.2f}, "#2B2F38", 0.03f, {0, 0.05f, 0}), {-side, floor + 0.05f, farEnd}});
    f.push_back({"AirChipCover", Box({0.22f, 0.025f, 0.2f}, "#3A4049", 0.01f), {-side, floor + 0.165f, farEnd}});
    // Shares its place with the whole cover, so only one of the two should be shown at a time. The
    // old and new air chips and oil filters pair up in the same way.
    f.push_back(
        {"AirChipCoverDamage", Box({0.22f, 0.025f, 0.2f}, "#8A5A3C", 0.01f), {-side, floor + 0.165f, farEnd}, false});
    f.push_back({"AirChip_Old", Box({0.18f, 0.02f, 0.16f}, "#6B5A3A", 0.005f), {-side, floor + 0.14f, farEnd}, false});
    f.push_back({"AirChip_New", Box({0.18f, 0.02f, 0.16f}, "#F2F0EA", 0.005f), {-side, floor + 0.14f, farEnd}});
    f.push_back({"OilFilter_Old", Bottle(0.04f, 0.09f, "#6B5A3A"), {-w * 0.55f, floor, zMid}, false});
    f.push_back({"OilFilter_New", Bottle(0.04f, 0.09f, "#2F8FE8"), {-w * 0.55f, floor, zMid}});
    return bay;
}

} // namespace content::cars
