#pragma once
// Sparks, spray, foam, fireworks and smoke: particles emitted at a rate and in bursts from a shape, moved by
// their speed and gravity, coloured and sized over their life, and drawn as soft round camera-facing sprites in one
// draw per system. Simulation runs in Update from the game clock; ranges are inclusive at both ends.

#include "engine/core/Curve.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Material;

enum class EmitShape : uint8_t { Point, Cone, Sphere, Box };

struct FloatRange {
    float min = 0;
    float max = 0;
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}
    FloatRange(float a, float b) : min(a), max(b) {}
};

struct ColorRange {
    glm::vec4 min{1};
    glm::vec4 max{1};
    ColorRange() = default;
    ColorRange(glm::vec4 c) : min(c), max(c) {}
    ColorRange(glm::vec4 a, glm::vec4 b) : min(a), max(b) {}
};

struct ParticleBurst {
    float time = 0;   // seconds after Play
    int minCount = 1; // inclusive
    int maxCount = 1; // inclusive
};

class ParticleSystem : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Emission.
    float rate = 10; // particles per second while playing
    std::vector<ParticleBurst> bursts;
    float duration = 1; // one cycle, seconds
    bool looping = true;
    bool playOnStart = true;
    int maxParticles = 500;

    // Each particle's start.
    FloatRange lifetime{1};
    FloatRange startSpeed{2};
    FloatRange startSize{0.2f};
    ColorRange startColor;
    glm::vec3 gravity{0, -9.81f, 0}; // scaled per system: use {0} for smoke
    float drag = 0;                  // share of speed lost per second

    // Where they start and which way they go, in the object's space: +y is the cone's axis.
    EmitShape shape = EmitShape::Cone;
    float coneAngle = 25; // degrees from the axis
    float radius = 0.1f;  // cone base and sphere
    glm::vec3 boxSize{1};

    // Over each particle's life (0..1): a multiplier on its start size and colour. Empty curves keep them as they
    // start.
    Curve sizeOverLife;
    Gradient colorOverLife;

    // World simulation leaves particles behind as the emitter moves (a trail); local ones move with it.
    bool worldSpace = true;
    bool additive = false;     // glowing sparks and fireworks add light; smoke and foam blend over
    float softness = 0.6f;     // share of the sprite's radius that fades out
    float simulationSpeed = 1; // a tool's effect runs at the worker's pace
    // False when something else draws the particles (an interface graphic): the scene leaves them out.
    bool drawnInScene = true;

    void Play();
    void Stop();  // no new particles; those alive finish
    void Clear(); // removes every particle at once
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still in flight: a one-shot effect is done when this turns false.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    void Emit(int count);
    // Effects draw from a source of their own, so that adding one never changes the game's random sequence.
    void Seed(uint64_t seed) { random_ = seed; }

    // Advances by dt seconds (Update calls it with the frame time).
    void Simulate(float dt);
    void Update() override;

    // One particle as it looks now: its centre in world space (in the object's own space when not worldSpace),
    // its radius and its colour, with the curves over its life applied; its age in seconds, and a number in 0..1
    // of its own that stays with it, for drawings that give each particle its own turn or flutter.
    struct SpriteState {
        glm::vec3 centre;
        float size;
        glm::vec4 color;
        float age = 0;
        float tag = 0;
    };
    // Calls `draw` with each particle alive, oldest first.
    template <class F>
    void ForEachSprite(F&& draw) const;

    // For the renderer: this frame's sprites as one mesh, their material and bounds in world space.
    const Mesh* DrawMesh();
    const std::shared_ptr<Material>& DrawMaterial();
    Bounds WorldBounds() const { return bounds_; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        glm::vec3 position{0};
        glm::vec3 velocity{0};
        glm::vec4 color{1};
        float size = 0;
        float age = 0;
        float life = 0;
        float tag = 0;
    };

    void Spawn(const glm::mat4& emitter);
    float Pick(FloatRange r);
    float Unit(); // 0..1, both included

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    uint32_t spawned_ = 0;
    size_t nextBurst_ = 0;
    uint64_t random_ = 0x2545F4914F6CDD1Dull;
    Bounds bounds_;
    std::unique_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool materialAdditive_ = false;
};

template <class F>
void ParticleSystem::ForEachSprite(F&& draw) const
{
    const bool sized = !sizeOverLife.Empty(), coloured = !colorOverLife.Keys().empty();
    for (const auto& p : particles_) {
        const float t = p.age / p.life;
        draw(SpriteState{p.position, p.size * (sized ? sizeOverLife.Evaluate(t) : 1.0f),
                         p.color * (coloured ? colorOverLife.Evaluate(t) : glm::vec4(1)), p.age, p.tag});
    }
}

} // namespace engine
