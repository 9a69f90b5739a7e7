#include "engine/ui/graphics/UiParticles.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/UiMesh.h"

namespace engine::ui {

ParticleSystem& UiParticles::System()
{
    if (!system_) {
        ParticleSystem* system = object().Get<ParticleSystem>();
        if (!system)
            system = &object().Add<ParticleSystem>();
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
        mesh.AddQuad(centre - p.size, centre + p.size, uvMin, uvMax, ToBytes(p.color * tint));
        ++drawn_;
    });
}

} // namespace engine::ui
