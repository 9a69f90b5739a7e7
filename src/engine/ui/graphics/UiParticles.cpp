/*
 * Redraws the particles of a system on the same object as quads or paper slips. System finds or
 * creates that simulation and sets it up once; LateUpdate marks the graphic dirty while particles
 * live, and BuildMesh walks them and counts what it drew in drawn_. That count tells the next
 * LateUpdate whether old triangles remain to be cleared.
 */
#include "engine/ui/graphics/UiParticles.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/UiMesh.h"

#include <cmath>

namespace engine::ui {

namespace {

// A slip of paper turning at its own pace and way, its width shrinking and growing as it flutters face on and edge on.
void AddSlip(UiMesh& mesh, glm::vec2 centre, const ParticleSystem::SpriteState& p, glm::u8vec4 color)
{
    // All motion follows from the particle's tag and age, so nothing is stored between frames. A
    // tag of 0.25 turns the negative way from 1.57 radians, at 4 radians per unit of age.
    const float way = p.tag < 0.5f ? -1.0f : 1.0f;
    const float angle = p.tag * 6.2832f + way * p.age * (3 + 4 * p.tag);
    // Stays between 0.25 and 1, so a slip seen edge on thins but does not vanish.
    const float flutter = 0.25f + 0.75f * std::abs(std::cos(p.age * (7 + 5 * p.tag) + p.tag * 11));
    const glm::vec2 along = glm::vec2(std::cos(angle), std::sin(angle)) * p.size;
    // For size 10 the slip is 20 long and between 2.5 and 10 wide.
    const glm::vec2 across = glm::vec2(-along.y, along.x) * (0.5f * flutter);
    const uint32_t a = mesh.AddVertex(centre - along - across, {0, 0}, color);
    const uint32_t b = mesh.AddVertex(centre - along + across, {0, 1}, color);
    const uint32_t c = mesh.AddVertex(centre + along + across, {1, 1}, color);
    const uint32_t d = mesh.AddVertex(centre + along - across, {1, 0}, color);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(c, d, a);
}

} // namespace

ParticleSystem& UiParticles::System()
{
    if (!system_) {
        ParticleSystem* system = object().Get<ParticleSystem>();
        if (!system)
            system = &object().Add<ParticleSystem>();
        // These are set on a system the object already had as well, replacing its own values.
        system->worldSpace = false;
        system->drawnInScene = false;
        system->playOnStart = false;
        system_ = system;
    }
    return *system_;
}

void UiParticles::OnCreate()
{
    Graphic::OnCreate();
    // Makes sure the system exists even when no caller has asked for it.
    System();
}

void UiParticles::SetSprite(std::shared_ptr<Sprite> sprite)
{
    sprite_ = std::move(sprite);
    SetDirty();
}

const Texture* UiParticles::MainTexture() const
{
    return sprite_ ? sprite_->GetTexture() : nullptr;
}

void UiParticles::LateUpdate()
{
    // When the last particle dies, drawn_ is still above 0 and forces one more build, which
    // empties the mesh; after that the graphic rests.
    if (system_ && (system_->ParticleCount() > 0 || drawn_ > 0))
        SetDirty();
}

void UiParticles::BuildMesh(UiMesh& mesh, const Rect&)
{
    drawn_ = 0;
    if (!system_)
        return;
    const glm::vec2 uvMin = sprite_ ? sprite_->UvMin() : glm::vec2(0);
    const glm::vec2 uvMax = sprite_ ? sprite_->UvMax() : glm::vec2(1);
    const glm::vec4 tint = Color();
    system_->ForEachSprite([&](const ParticleSystem::SpriteState& p) {
        const glm::vec2 centre(p.centre);
        if (paper) {
            AddSlip(mesh, centre, p, ToBytes(p.color * tint));
            ++drawn_;
            return;
        }
        mesh.AddQuad(centre - p.size, centre + p.size, uvMin, uvMax, ToBytes(p.color * tint));
        ++drawn_;
    });
}

} // namespace engine::ui
