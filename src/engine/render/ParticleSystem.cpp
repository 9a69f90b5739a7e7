/*
 * Steps particles on the CPU and turns them into one mesh for drawing. Simulate ages and moves the
 * living, then emits from bursts and rate by way of Emit and Spawn, while DrawMesh rebuilds the
 * mesh and bounds from the same list. Random draws made here all advance one state, so the order
 * of the draws is part of what a seed produces.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Registry.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

// Defined here, where Mesh is a complete type, because the unique_ptr to it cannot be destroyed
// with the header's forward declaration alone.
ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnStart()
{
    if (playOnStart)
        Play();
}

void ParticleSystem::OnEnable()
{
    Registry<ParticleSystem>::Add(this);
}
void ParticleSystem::OnDisable()
{
    Registry<ParticleSystem>::Remove(this);
}

void ParticleSystem::Play()
{
    playing_ = true;
    // Simulate walks the bursts with one index and stops at the first that is not due, so an
    // unsorted early burst would wait behind a later one.
    std::stable_sort(bursts.begin(), bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop()
{
    playing_ = false;
}

void ParticleSystem::Clear()
{
    particles_.clear();
    bounds_ = {};
}

float ParticleSystem::Unit()
{
    // splitmix64: small, fast and good enough for where a spark flies.
    uint64_t z = (random_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 24 bits are as many as a float holds exactly, and dividing by the largest such value
    // lets the result reach 1.
    return float(z >> 40) / float((1ull << 24) - 1);
}

float ParticleSystem::Pick(FloatRange r)
{
    return glm::mix(r.min, r.max, Unit());
}

void ParticleSystem::Emit(int count)
{
    // Works whether or not the system is playing. Particles beyond maxParticles are dropped, not
    // kept for later.
    const glm::mat4& emitter = transform().LocalToWorld();
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i)
        Spawn(emitter);
}

void ParticleSystem::Spawn(const glm::mat4& emitter)
{
    glm::vec3 pos(0), dir(0, 1, 0);
    switch (shape) {
    case EmitShape::Point: break;
    case EmitShape::Cone: {
        const float a = Unit() * glm::two_pi<float>();
        // The square root evens out the density, since a disc's area grows with the square of its
        // radius; a plain draw would crowd the axis. The base position shares the angle, so
        // particles fan outwards.
        const float tilt = glm::radians(coneAngle) * std::sqrt(Unit());
        dir = {std::sin(tilt) * std::cos(a), std::cos(tilt), std::sin(tilt) * std::sin(a)};
        pos = glm::vec3(std::cos(a), 0, std::sin(a)) * radius * std::sqrt(Unit());
        break;
    }
    case EmitShape::Sphere: {
        const float z = Unit() * 2 - 1, a = Unit() * glm::two_pi<float>();
        dir = {std::sqrt(1 - z * z) * std::cos(a), z, std::sqrt(1 - z * z) * std::sin(a)};
        // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 lands at
        // half the radius.
        pos = dir * radius * std::cbrt(Unit());
        break;
    }
    case EmitShape::Box: pos = (glm::vec3(Unit(), Unit(), Unit()) - 0.5f) * boxSize; break;
    }
    Particle p;
    p.velocity = dir * Pick(startSpeed);
    p.position = pos;
    if (worldSpace) {
        p.position = glm::vec3(emitter * glm::vec4(pos, 1));
        // A w of 0 leaves out the emitter's translation but keeps its rotation and scale.
        p.velocity = glm::vec3(emitter * glm::vec4(p.velocity, 0));
    }
    p.color = glm::mix(startColor.min, startColor.max, Unit());
    p.size = Pick(startSize);
    p.age = 0;
    // ForEachSprite divides age by life, so life must stay above zero.
    p.life = glm::max(Pick(lifetime), 1e-3f);
    // Spread by the golden ratio rather than drawn, so that seeded effects draw the same numbers as before.
    p.tag = glm::fract(float(spawned_++) * 0.618034f);
    particles_.push_back(p);
}

void ParticleSystem::Update()
{
    Simulate(Time::Delta() * simulationSpeed);
}

void ParticleSystem::Simulate(float dt)
{
    // Those alive move first, so that what is born this step starts at age zero where it was emitted.
    const float keep = glm::clamp(1.0f - drag * dt, 0.0f, 1.0f);
    for (auto& p : particles_) {
        p.age += dt;
        // The clamp on keep stops a long step with strong drag from reversing the motion: drag 2
        // over 0.1 s keeps 0.8, over 1 s it keeps 0.
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Runs before the playing check so that a stopped system still finishes, and keeps the order,
    // oldest first.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_)
        return;
    time_ += dt;
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_) {
        const auto& b = bursts[nextBurst_];
        const int span = glm::max(b.maxCount - b.minCount, 0);
        // With counts 2 to 4 the span is 2 and the draw is scaled to 0..3; the min catches the
        // draw of exactly 1, which would give 5.
        Emit(b.minCount + glm::min(int(Unit() * float(span + 1)), span));
    }
    // Carries fractions between steps: at rate 10 and 0.016 s the debt gains 0.16 a step, so the
    // seventh reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += rate * dt;
    const int due = int(emitDebt_);
    emitDebt_ -= float(due);
    Emit(due);
    if (time_ >= duration) {
        if (looping) {
            // Subtracting keeps the overshoot, so cycles do not drift.
            time_ -= duration;
            nextBurst_ = 0;
        } else {
            playing_ = false;
        }
    }
}

const std::shared_ptr<Material>& ParticleSystem::DrawMaterial()
{
    if (!material_ || materialAdditive_ != additive) {
        material_ = Material::Create(Shader::Find("particle"), "Particles");
        material_->renderQueue = queue::Transparent;
        material_->blend = additive ? BlendMode::Additive : BlendMode::Alpha;
        material_->depthWrite = false;
        material_->doubleSided = true;
        materialAdditive_ = additive;
    }
    material_->SetFloat("u_softness", glm::clamp(softness, 0.01f, 1.0f));
    return material_;
}

const Mesh* ParticleSystem::DrawMesh()
{
    if (!mesh_) {
        mesh_ = std::make_unique<Mesh>();
        mesh_->name = "particles";
        mesh_->MarkDynamic();
    }
    Mesh& m = *mesh_;
    m.positions.clear();
    m.normals.clear();
    m.colors.clear();
    m.indices.clear();
    const glm::mat4 toWorld = worldSpace ? glm::mat4(1) : transform().LocalToWorld();
    static constexpr glm::vec2 Corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    ForEachSprite([&](const SpriteState& p) {
        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p.centre, 1));
        const uint32_t base = uint32_t(m.positions.size());
        for (glm::vec2 c : Corners) {
            // All four vertices sit at the centre; the normal carries the corner in x and y and
            // the size in z, which the bounds below read back.
            m.positions.push_back(centre);
            m.normals.push_back({c, p.size});
            m.colors.push_back(glm::u8vec4(glm::round(glm::clamp(p.color, 0.0f, 1.0f) * 255.0f)));
        }
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    });
    m.Changed();
    // The box of centres, grown by the largest sprite.
    bounds_ = m.GetBounds();
    if (bounds_.Valid()) {
        float largest = 0;
        for (const auto& n : m.normals)
            largest = glm::max(largest, n.z);
        bounds_.min -= glm::vec3(largest);
        bounds_.max += glm::vec3(largest);
    }
    return mesh_.get();
}

} // namespace engine
