// The prop model component against its box table (what each box plays, what it sounds, and how long the popup
// waits), its stacking test, its layers and its paint; with small models built here rather than the shipped ones.

#include "progression/props/GamePropHandler.h"

#include "../framework/data/DataFixture.h"
#include "car/ComPaintHandler.h"
#include "data/props/PropConfigGLD.h"
#include "data/props/PropData.h"
#include "framework/sound/VukSoundManager.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Paintable.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Object;
using V = glm::vec3;

constexpr float Frame = 1.0f / 60;
// The two box sounds, told apart by their lengths.
constexpr float LidSoundSeconds = 0.1f, WoodSoundSeconds = 0.3f;

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length)
{
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    clip->Position("Body", {{0, V(0)}, {length, {0, 1, 0}}});
    return clip;
}

class PropHandler : public DataFixture {
protected:
    VukFramework::VukSoundManager* sound = nullptr;

    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        for (auto [path, seconds] :
             {std::pair{"_Sounds/box_open_01", LidSoundSeconds}, std::pair{"_Sounds/wood_box_open", WoodSoundSeconds}})
            engine::Library<engine::AudioClip>::Register(path, [seconds] {
                return engine::AudioClip::FromSamples(
                    std::vector<float>(size_t(engine::AudioClip::SampleRate * seconds), 0.0f));
            });
        sound = &Object::Create("Sound").Add<VukFramework::VukSoundManager>();
        for (int id : {10001, 10002, 10003, 10004, 10005, 20001}) {
            auto row = std::make_shared<PropConfigGLD>();
            row->PropId = id;
            row->ModelName = (id < 20000 ? "Box_" : "Prop_") + std::to_string(id);
            GameData::Instance().AllPropConfigDic[id] = row;
        }
        engine::log::TakeRecent();
    }
    void TearDown() override
    {
        engine::World::Reset();
        DataFixture::TearDown();
    }

    // A model of the item: a lid and a handle as its animated children, and an animator when asked for, whose
    // opening state lasts `length` seconds and lifts the body.
    GamePropHandler& Model(int id, bool animator, float length = 1)
    {
        Object& root = Object::Create("Model");
        auto& handler = root.Add<GamePropHandler>();
        Object::Create("Body", &root);
        Object& handle = Object::Create("Handle", &root);
        Object& lid = Object::Create("Lid", &root);
        handler.ChildAnimList = {&handle, &lid};
        handler.ChildMovePosList = {{0, 0.2f, 0}}; // the lid has no target place
        handler.ChildRotateList = {{0, 0, 90}, {110, 0, 0}};
        if (animator) {
            auto controller = std::make_shared<engine::AnimatorController>();
            const std::string name = "Box_" + std::to_string(id);
            controller->State("Shut", Clip("Shut", 0.1f)).State(name, Clip(name.c_str(), length)).SetDefault("Shut");
            handler.SelfAnim = &root.Add<engine::Animator>(controller);
        }
        auto item = std::make_shared<PropData>();
        item->PropId = id;
        handler.InitHandler(item);
        return handler;
    }

    static void Wait(float seconds)
    {
        for (float t = 0; t + Frame * 0.5f < seconds; t += Frame) {
            engine::World::Step(Frame);
            engine::World::EndFrame();
        }
    }

    // The lengths of the clips the sound service is playing.
    std::vector<float> Playing() const
    {
        std::vector<float> lengths;
        for (auto* source : sound->object().GetAll<engine::AudioSource>())
            if (source->IsPlaying() && source->Clip())
                lengths.push_back(source->Clip()->Length());
        return lengths;
    }

    // Degrees between a child's turn and `euler`.
    static float Off(const GamePropHandler& h, int child, V euler)
    {
        const glm::quat q = h.ChildAnimList[child]->transform().LocalRotation();
        return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(q, engine::math::FromEuler(euler))))));
    }
};

TEST_F(PropHandler, EachBoxOpensItsOwnWayAndSaysHowLongToWait)
{
    struct Case {
        int id;
        float seconds;
        float sound; // the clip's length, 0 for none
        bool lidUp, handleToo, animated;
    };
    // The animated boxes' opening lasts a second: the iron box waits half of it, the chest all of it after its
    // delay (it plays at half speed, so that too is halfway).
    const Case cases[] = {
        {10001, 0.2f, LidSoundSeconds, true, false, false},  {10002, 0.5f, LidSoundSeconds, false, false, true},
        {10003, 1.2f, WoodSoundSeconds, false, false, true}, {10004, 0.2f, LidSoundSeconds, true, false, false},
        {10005, 0.2f, LidSoundSeconds, true, true, false},   {20001, 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GamePropHandler& h = Model(c.id, true);
        EXPECT_FLOAT_EQ(h.PlayOpenBoxAnim(), c.seconds);
        EXPECT_EQ(Playing(), c.sound > 0 ? std::vector<float>{c.sound} : std::vector<float>{});
        Wait(0.5f);
        EXPECT_LT(Off(h, 1, c.lidUp ? V(110, 0, 0) : V(0)), 0.1f);
        EXPECT_LT(Off(h, 0, c.handleToo ? V(0, 0, 90) : V(0)), 0.1f);
        EXPECT_FLOAT_EQ(h.ChildAnimList[0]->transform().LocalPosition().y, c.handleToo ? 0.2f : 0);
        EXPECT_EQ(h.SelfAnim->StateName(), c.animated ? "Box_" + std::to_string(c.id) : "Shut");
        h.object().DestroyNow();
        Wait(WoodSoundSeconds);
    }
}

TEST_F(PropHandler, TheChestWaitsAMomentAndThenSwingsAtHalfSpeed)
{
    GamePropHandler& h = Model(10003, true, 2);
    EXPECT_FLOAT_EQ(h.PlayOpenBoxAnim(), 2.2f);
    Wait(0.15f);
    EXPECT_EQ(h.SelfAnim->StateName(), "Shut");
    Wait(0.1f);
    EXPECT_EQ(h.SelfAnim->StateName(), "Box_10003");
    EXPECT_FLOAT_EQ(h.SelfAnim->Speed(), 0.5f);
    Wait(1.0f);
    EXPECT_NEAR(h.SelfAnim->NormalizedTime(), (1.0f + 0.05f) * 0.5f / 2, 0.02f);
}

TEST_F(PropHandler, AnAnimatedBoxWithoutAnAnimatorWaitsForNothingYetSounds)
{
    for (int id : {10002, 10003}) {
        SCOPED_TRACE(id);
        GamePropHandler& h = Model(id, false);
        EXPECT_EQ(h.PlayOpenBoxAnim(), 0);
        EXPECT_EQ(Playing().size(), 1u);
        h.object().DestroyNow();
        Wait(WoodSoundSeconds);
    }
}

TEST_F(PropHandler, AMissingStateIsLoggedAndTheAnimatorLeftAsItWas)
{
    GamePropHandler& h = Model(10002, true);
    h.PlayAnim("Spin", 3);
    const auto log = engine::log::TakeRecent();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("动画Spin不存在") != std::string::npos; }));
    EXPECT_EQ(h.SelfAnim->StateName(), "Shut");
    EXPECT_FLOAT_EQ(h.SelfAnim->Speed(), 1);
    // The default name is the model's; a second play starts the state over.
    h.PlayAnim({}, 2);
    Wait(0.2f);
    h.PlayAnim();
    EXPECT_EQ(h.SelfAnim->StateName(), "Box_10002");
    EXPECT_FLOAT_EQ(h.SelfAnim->NormalizedTime(), 0);
    EXPECT_FLOAT_EQ(h.SelfAnim->Speed(), 1);
}

TEST_F(PropHandler, AnItemNoSheetHasLeavesTheHandlerWithoutARowAndOpensNothing)
{
    GamePropHandler& h = Model(77777, true);
    EXPECT_EQ(h.SelfConfig, nullptr);
    EXPECT_EQ(h.PlayOpenBoxAnim(), 0);
    EXPECT_TRUE(Playing().empty());
    h.SetAnimEnabled(false);
    EXPECT_FALSE(h.SelfAnim->Enabled());
}

} // namespace

// Props as boxes of a tenth a side on the stacking layer, each with its handler.
class PropStack : public PropHandler {
protected:
    GamePropHandler& Prop(const char* name, glm::vec3 at, int layer = 15)
    {
        Object& o = Object::Create(name);
        o.transform().SetPosition(at);
        o.SetLayer(layer);
        o.Add<engine::BoxCollider>(glm::vec3(0), glm::vec3(0.1f));
        return o.Add<GamePropHandler>();
    }
};

TEST_F(PropStack, APropIsFreeOnlyWhenNothingLiesOnItAndTheBlockingOneIsNamed)
{
    // A bottom, B on it, D on B; C beside them; E lies on C on another layer, so the rays do not see it.
    GamePropHandler& a = Prop("A", {0, 0.05f, 0});
    GamePropHandler& b = Prop("B", {0, 0.15f, 0});
    GamePropHandler& d = Prop("D", {0.01f, 0.25f, 0});
    GamePropHandler& c = Prop("C", {1, 0.05f, 0});
    GamePropHandler& e = Prop("E", {1, 0.15f, 0}, 0);
    struct Case {
        const char* name;
        GamePropHandler* prop;
        std::vector<GamePropHandler*> props;
        std::vector<engine::Transform*> clicked;
        bool free;
        GamePropHandler* blocking;
    };
    const Case cases[] = {
        {"the top of the pile", &d, {&a, &b, &c, &d}, {}, true, nullptr},
        {"under one", &b, {&a, &b, &c, &d}, {}, false, &d},
        // Both columns hold props above A; the last one asked names it.
        {"under two", &a, {&a, &d, &b}, {}, false, &b},
        // Unless a prop above was one of those clicked: that one stops the test at once.
        {"under a clicked one", &a, {&a, &d, &b}, {&d.transform()}, false, &d},
        {"alone", &c, {&a, &b, &c, &d, &e}, {}, true, nullptr},
        {"with gaps in the list", &b, {nullptr, &b, &d}, {}, false, &d},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GamePropHandler* blocking = &e;
        EXPECT_EQ(k.prop->OnTryClick(k.props, k.clicked, blocking), k.free);
        EXPECT_EQ(blocking, k.blocking);
    }
}

TEST_F(PropHandler, ALayerGoesToTheWholeModelOrItsLightLayerAndAReflectionsLampToTheLightLayer)
{
    for (bool canLight : {false, true}) {
        SCOPED_TRACE(canLight);
        GamePropHandler& h = Model(10001, false);
        h.CanLight = canLight;
        Object& lamp = Object::Create("Lamp", h.ChildAnimList[1].Get());
        h.MeshReflectionList = {{&lamp.Add<engine::MeshRenderer>(), "Chrome", "Sun"},
                                {&h.ChildAnimList[0]->Add<engine::MeshRenderer>(), "Chrome", ""}};
        h.SetLayer(15, 16);
        const int layer = canLight ? 16 : 15;
        EXPECT_EQ(h.object().Layer(), layer);
        EXPECT_EQ(h.ChildAnimList[0]->Layer(), layer);
        EXPECT_EQ(lamp.Layer(), 16);
        h.object().DestroyNow();
    }
}

TEST_F(PropHandler, AModelIsMadePaintableOnceWithItsLayersOrAsADecal)
{
    Object& part = Object::Create("Body");
    auto& r = part.Add<engine::MeshRenderer>();
    r.SetMaterial(engine::Material::Create());
    auto& paint = part.Add<ComPaintHandler>();
    GamePropHandler& h = Model(20001, false);
    engine::Paintable& p = h.GetModelPaintable(paint);
    EXPECT_EQ(&h.GetModelPaintable(paint), &p);
    h.SetModelAsPaintable(paint, 0, true);
    EXPECT_EQ(paint.SelfPaintable.Get(), &p);
    ASSERT_NE(paint.MainPaintTex, nullptr);
    EXPECT_EQ(paint.MainPaintTex->Group(), "0");
    EXPECT_EQ(paint.NormalPaintTex->Group(), "10");
    EXPECT_EQ(paint.MetallicPaintTex->Group(), "20");
    EXPECT_EQ(p.PaintTextures().size(), 3u);
    h.SetModelAsDecalPaint(paint, 0);
    EXPECT_EQ(paint.MainPaintTex->Group(), "60");
    EXPECT_EQ(part.GetAll<engine::Paintable>().size(), 1u);
}
