/*
 * Registers a scene named "Test" that is assembled wholly in code: a camera, a sun, a street of
 * static meshes, a spinning top, a rolling ball, a burst of particles and a canvas. Build makes
 * the Toy and the particle system before it calls BuildInterface, because the button and the
 * status line are wired to both. A tap goes from TapButton into Toy's counter, and Toy::Update
 * writes that counter and the ball's position into the status text.
 */
#include "content/scenes/EngineTestScene.h"

#include "content/ads/AdvertWidgets.h"
#include "content/scenes/SceneShapes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::scenes {
namespace {

using namespace engine;
using ui::Hex;

const glm::vec4 Ink = Hex("#24324A");

void BuildStreet()
{
    Flat("Grass", {60, 80}, {0, 0, 0}, Hex("#8CCB5E"));
    // Heights step up from 0 for the grass to 0.01 for road and paving and 0.02 for the markings.
    // At one shared height the patches would lie in the same plane and flicker against one
    // another.
    Flat("Road", {6, 80}, {-7, 0.01f, 0}, Hex("#596273"));
    Flat("Paving", {12, 9}, {3, 0.01f, -3}, Hex("#DDD6C6"));
    // Nineteen dashes, 1.8 long with gaps of 2.2 between them. Whole steps of 4 are exact in a
    // float, so the last dash at 36 is reached.
    for (float z = -36; z <= 36; z += 4)
        Flat("Lane", {0.25f, 1.8f}, {-7, 0.02f, z}, Hex("#FAF6E9"));
    for (float x : {-1.8f, 1.4f, 4.6f, 7.8f})
        Flat("Bay", {0.15f, 5}, {x, 0.02f, -4}, Hex("#FAF6E9"));
    // The road ends at x = -7 + 3 = -4, and the kerb, 0.5 wide around -3.75, begins right there.
    // Move one and the other has to follow.
    Solid("Kerb", meshkit::BevelBox({0.5f, 0.25f, 80}, 0.08f), {-3.75f, 0.12f, 0}, Hex("#DDD6C6"));

    struct Building {
        // The position is the middle of the box, so its y must be half the height for the walls to
        // stand on the ground: 3.2 high goes with 1.6.
        glm::vec3 at, size;
        const char* trim;
    };
    const Building buildings[] = {{{1, 1.6f, 7}, {7, 3.2f, 4}, "#F28C28"},
                                  {{9.5f, 1.3f, 5}, {5, 2.6f, 6}, "#3FC1C9"},
                                  {{-13, 2.2f, 6}, {6, 4.4f, 8}, "#F0524F"},
                                  {{-12, 1.5f, -10}, {5, 3, 6}, "#2F8FE8"}};
    for (const Building& b : buildings) {
        Solid("Walls", meshkit::BevelBox(b.size, 0.25f, 3), b.at, Hex("#F6EBD5"));
        // The trim sticks out 0.15 on each side and is centred on the top edge of the walls; for
        // walls 3.2 high it runs from 3.025 to 3.375.
        Solid("Trim", meshkit::BevelBox({b.size.x + 0.3f, 0.35f, b.size.z + 0.3f}, 0.12f, 2),
              b.at + glm::vec3(0, b.size.y / 2, 0), Hex(b.trim));
    }
    for (glm::vec3 at : {glm::vec3(-2, 0, 11), glm::vec3(12, 0, -5), glm::vec3(-11, 0, -1), glm::vec3(6, 0, -11),
                         glm::vec3(13, 0, 11), glm::vec3(-1, 0, -12)}) {
        Solid("Trunk", meshkit::RoundedCylinder(0.22f, 1.6f, 0.05f, 10), at + glm::vec3(0, 0.8f, 0), Hex("#8A5A3C"));
        // With a radius of 1.4 around height 2.6 the crown starts at 1.2, so it swallows the top
        // 0.4 of the trunk and no gap shows.
        Solid("Crown", meshkit::Sphere(1.4f, 10, 16), at + glm::vec3(0, 2.6f, 0), Hex("#4FA35A"));
    }
    for (float z : {-10.0f, 0.0f, 10.0f})
        Solid("Lamp",
              meshkit::Lathe({{0, 0}, {0.22f, 0}, {0.12f, 0.2f}, {0.08f, 3.2f}, {0.3f, 3.3f}, {0.25f, 3.6f}, {0, 3.7f}},
                             14),
              {-3.4f, 0, z}, Hex("#9AA8BA"));
}

// A top that spins, a ball that rolls to a new random spot every second.
class Toy : public Component {
public:
    // Both references are filled in after the component is added, so the code that uses them tests
    // them first.
    Ref<Object> ball;
    Ref<ui::Text> status;
    int taps = 0;

    void Update() override
    {
        // The angle is taken from the clock, not summed up frame by frame, so it does not drift:
        // 90 degrees a second is one turn in 4 seconds. The remainder is taken in double precision
        // before the cast; at 10 seconds, 900 becomes 180.
        transform().SetLocalEuler({0, float(std::fmod(Time::Now() * 90.0, 360.0)), 0});
        if (status && ball) {
            const glm::vec3 p = ball->transform().Position();
            status->SetText(Format("Taps {0}   Ball {1:F2}, {2:F2}", taps, p.x, p.z));
        }
    }

protected:
    void OnStart() override { StartSequence(*this, Wander()); }

private:
    // An endless coroutine that waits first and then moves. The move lasts 0.8 of the 1 second
    // between starts, so one roll has time to end before the next begins. The target keeps y at
    // 0.6, the ball's radius, so it stays on the ground. Braces evaluate left to right, which
    // fixes the order of the random draws: x, then z.
    Sequence Wander()
    {
        for (;;) {
            co_await Seconds(1.0f);
            if (ball)
                tween::Move(ball->transform(), {Random::Float(-2, 8), 0.6f, Random::Float(-7, 1)}, 0.8f)
                    .SetEase(Ease::InOutQuad);
        }
    }
};

// The button's behaviour: count the tap, burst the sparks, tick.
class TapButton : public Component, public ui::IPointerClickHandler {
public:
    Ref<Toy> toy;
    Ref<ParticleSystem> sparks;

    void OnPointerClick(const ui::PointerEvent&) override
    {
        if (toy)
            ++toy->taps;
        if (sparks)
            sparks->Play();
        // BuildInterface adds the source only if the sound clip was found, so a button without one
        // is a normal case and the tap is just silent.
        if (auto* source = object().Get<AudioSource>())
            source->Play();
        // The shrink starts from the end of the growth, because two tweens running together would
        // both write the same scale. The whole pulse takes 0.08 + 0.12 = 0.2 seconds.
        tween::Scale(transform(), 1.08f, 0.08f).OnComplete([this] { tween::Scale(transform(), 1.0f, 0.12f); });
    }
};

// The test screen is laid out from the adverts' pieces: placed rectangles and bold centred labels.
using ads::Box;
using ads::Label;

// Places an image whose sprite is cut in nine, so that its corners keep their shape when the
// rectangle is much larger than the picture.
ui::Image& Sliced(ui::RectTransform& parent, const char* name, const char* sprite, glm::vec2 at, glm::vec2 size)
{
    auto& image = Box(parent, name, at, size).object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(sprite));
    image.SetType(ui::ImageType::Sliced);
    return image;
}

void BuildInterface(Toy& toy, ParticleSystem& sparks)
{
    Object& root = Object::Create("Canvas");
    auto& canvas = root.Add<ui::Canvas>();
    ui::RectTransform& c = canvas.rect();

    auto& panel = Sliced(c, "Panel", "Test/Panel", {0, 620}, {960, 620});
    ui::RectTransform& p = panel.rect();
    Label(p, "Dunmere Motors", {0, 215}, {860, 110}, 84, Hex("#2F8FE8"), 6);
    const char* lines[] = {"Repairs, washes and a fair price", "Ремонт, мойка и честная цена", "修车、洗车，价格公道",
                           "修理も洗車も、正直な値段で", "수리와 세차, 정직한 가격"};
    float y = 115;
    // The five lines land at 115, 47, -21, -89 and -157. A step of 68 leaves 4 between boxes 64
    // high, and the last one still clears the status line at -245.
    for (const char* line : lines) {
        Label(p, line, {0, y}, {860, 64}, 44, Ink);
        y -= 68;
    }
    // Left empty here; Toy::Update sets the text as soon as it has both this label and the ball.
    toy.status = &Label(p, "", {0, -245}, {860, 56}, 34, Hex("#596273"));

    auto& button = Sliced(c, "TapButton", "Test/Pill", {0, -720}, {420, 150});
    Label(button.rect(), "Tap me", {0, 8}, {380, 110}, 60, glm::vec4(1), 6);
    auto& tap = button.object().Add<TapButton>();
    tap.toy = &toy;
    tap.sparks = &sparks;
    if (auto clip = AudioClip::Find("_Sounds/click_001")) {
        auto& source = button.object().Add<AudioSource>();
        source.SetClip(clip);
    }
}

void Build(Scene&)
{
    Object& eye = Object::Create("Camera");
    eye.transform().SetPosition({-3, 36, -32});
    eye.transform().LookAt({1, 0, -1});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 36;

    Object& sun = Object::Create("Sun");
    sun.transform().SetForward(glm::normalize(glm::vec3(-0.45f, -0.8f, 0.4f)));
    sun.Add<Light>();

    BuildStreet();

    // Not static, since Toy turns this object; the ball below is not static either, because Wander
    // moves it.
    MeshRenderer& top = Solid(
        "Top",
        meshkit::Lathe({{0, 0}, {0.15f, 0}, {1.1f, 0.7f}, {1.2f, 0.9f}, {0.3f, 1.5f}, {0.2f, 2.2f}, {0, 2.3f}}, 24),
        {3, 0, 2}, Hex("#FFB627"), false);
    top.MaterialInstance()->SetGlossiness(0.7f);
    auto& toy = top.object().Add<Toy>();
    MeshRenderer& ball = Solid("Ball", meshkit::Sphere(0.6f, 12, 20), {0, 0.6f, -2}, Hex("#B569F0"), false);
    ball.MaterialInstance()->SetGlossiness(0.85f);
    toy.ball = &ball.object();

    Object& fx = Object::Create("Sparks");
    // Just under the tip of the top, which stands at the same x and z and is 2.3 high.
    fx.transform().SetPosition({3, 2.2f, 2});
    auto& sparks = fx.Add<ParticleSystem>();
    // With no steady rate, no looping and no start of its own, the system stays quiet until
    // TapButton calls Play, and then gives the burst alone.
    sparks.rate = 0;
    sparks.bursts = {{0, 40, 60}};
    sparks.looping = false;
    sparks.playOnStart = false;
    sparks.startSpeed = {3, 6};
    sparks.startSize = {0.15f, 0.3f};
    sparks.startColor = {Hex("#FFB627"), Hex("#FFF2A0")};
    sparks.lifetime = {0.8f, 1.4f};
    sparks.additive = true;

    BuildInterface(toy, sparks);
}

} // namespace

void RegisterEngineTest()
{
    Scenes::Register("Test", Build);
}

} // namespace content::scenes
