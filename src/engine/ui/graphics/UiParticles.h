#pragma once
// A particle system drawn on the interface, in its canvas's order among the other graphics: the ParticleSystem on
// the same object simulates as it does in the scene, in the object's own space and in interface units, and this
// draws each particle as the sprite (a soft dot) at the particle's size and colour. The scene leaves the system out.
//
//     auto& sparks = object.Add<ui::UiParticles>();
//     sparks.SetSprite(Library<Sprite>::Get("Hud/Spark"));
//     sparks.System().rate = 40;

#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Graphic.h"

#include <memory>

namespace engine {
class ParticleSystem;
}

namespace engine::ui {

class Sprite;

class UiParticles : public Graphic {
public:
    // Sparks never take a tap.
    UiParticles() { raycastTarget = false; }

    // The simulation: the object's own system (added when it has none), made local to the object and kept out of
    // the scene's pass. Ready before the graphic's creation step, which an inactive object postpones.
    ParticleSystem& System();
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Paper confetti: each particle is a slip twice as long as it is wide (its size the half length), turning in
    // the plane and fluttering as its face turns away, with no sprite so its edges stay crisp.
    bool paper = false;
    const Texture* MainTexture() const override;
    // After the simulation's step: asks for the triangles again while there is anything to draw or to clear.
    void LateUpdate() override;

protected:
    void OnCreate() override;
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    Ref<ParticleSystem> system_;
    std::shared_ptr<Sprite> sprite_;
    size_t drawn_ = 0;
};

} // namespace engine::ui
