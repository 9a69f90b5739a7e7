// A door's zone counts the people and cars inside it: the shutter rolls up with the first and down behind the last,
// whatever the others do, and one that is destroyed inside is still let out.

#include "actors/people/GameRoleAcBase.h"
#include "car/GameSideCarItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "map/slots/GameDoorControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Object;

class DoorControlTest : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Reset(); }

    // A zone 4 wide across x = 0, whose shutter is squashed to a tenth when open.
    void SetUp() override
    {
        Object& door = Object::Create("Door");
        door.Add<engine::BoxCollider>(glm::vec3(0, 1, 0), glm::vec3(2, 2, 4)).isTrigger = true;
        shutter = &Object::Create("Shutter", &door);
        control = &door.Add<GameDoorControl>();
        control->DoorArray.push_back({.DoorModel = shutter,
                                      .AnimTime = 0.1f,
                                      .EnableMove = false,
                                      .OpenScale = {1, 0.1f, 1},
                                      .EnableRotate = false});
        Frames(2);
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            engine::World::Step(1.0f / 60);
            engine::World::EndFrame();
        }
    }
    bool Open() const { return shutter->transform().LocalScale().y < 0.5f; }

    // The passers, standing outside the zone until moved in.
    static Object& Person(const std::string& name)
    {
        Object& o = Object::Create(name);
        o.Add<GameRoleAcBase>();
        o.Add<engine::BoxCollider>(glm::vec3(0, 0.9f, 0), glm::vec3(0.6f, 1.8f, 0.6f)).isTrigger = true;
        o.transform().SetPosition({-10, 0, 0});
        return o;
    }
    // A car with its solid body and two trigger spots on it, all of which reach into the zone together.
    static Object& Car(const std::string& name)
    {
        Object& o = Object::Create(name);
        o.Add<GameSideCarItem>();
        Object& body = Object::Create("Body", &o);
        body.Add<engine::BoxCollider>(glm::vec3(0, 0.7f, 0), glm::vec3(2, 1.4f, 4.5f));
        for (const char* spot : {"Spot_0", "Spot_1"})
            Object::Create(spot, &body).Add<engine::BoxCollider>(glm::vec3(0), glm::vec3(0.3f)).isTrigger = true;
        o.transform().SetPosition({-10, 0, 0});
        return o;
    }
    static Object& Crate(const std::string& name)
    {
        Object& o = Object::Create(name);
        o.Add<engine::BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(1));
        o.transform().SetPosition({-10, 0, 0});
        return o;
    }

    Object* shutter = nullptr;
    GameDoorControl* control = nullptr;
};

void In(Object& o)
{
    o.transform().SetPosition({0, 0, 0});
}
void Out(Object& o)
{
    o.transform().SetPosition({10, 0, 0});
}

// Each row moves its passers in and out step by step; after each step the door is open or shut as given.
TEST_F(DoorControlTest, OpensWithTheFirstPasserAndClosesBehindTheLast)
{
    struct Step {
        std::function<void(std::vector<Object*>&)> act;
        bool open;
        int counted;
    };
    struct Case {
        const char* what;
        std::function<std::vector<Object*>()> make;
        std::vector<Step> steps;
    };
    const auto move = [](void (*f)(Object&), size_t i) { return [f, i](std::vector<Object*>& o) { f(*o[i]); }; };
    const Case cases[] = {
        {"two people, one leaves, then the other",
         [] {
             return std::vector<Object*>{&Person("A"), &Person("B")};
         },
         {{move(In, 0), true, 1}, {move(In, 1), true, 2}, {move(Out, 0), true, 1}, {move(Out, 1), false, 0}}},
        {"a car counts once, however many of its colliders reach in",
         [] { return std::vector<Object*>{&Car("Car")}; },
         {{move(In, 0), true, 1}, {move(Out, 0), false, 0}}},
        {"a car and a person",
         [] {
             return std::vector<Object*>{&Car("Car"), &Person("A")};
         },
         {{move(In, 0), true, 1}, {move(In, 1), true, 2}, {move(Out, 0), true, 1}, {move(Out, 1), false, 0}}},
        {"what is neither opens nothing",
         [] { return std::vector<Object*>{&Crate("Crate")}; },
         {{move(In, 0), false, 0}}},
        {"one destroyed inside is let out",
         [] {
             return std::vector<Object*>{&Car("Car"), &Person("A")};
         },
         {{move(In, 0), true, 1},
          {move(In, 1), true, 2},
          {[](std::vector<Object*>& o) { o[0]->Destroy(); }, true, 1},
          {[](std::vector<Object*>& o) { o[1]->DestroyNow(); }, false, 0}}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        std::vector<Object*> passers = c.make();
        Frames(2);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i].act(passers);
            Frames(20);
            EXPECT_EQ(Open(), c.steps[i].open) << c.what << ", step " << i;
            EXPECT_EQ(control->CurTrigerCount, c.steps[i].counted) << c.what << ", step " << i;
        }
    }
}

} // namespace
