#include "scene/WorldFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/physics/TriggerListener.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

std::vector<std::string> heard;

// Writes "<object>+<other>" on enter and "<object>-<other>" on exit.
class Listener : public Component, public ITriggerListener {
public:
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override
    {
        heard.push_back(object().Name() + "+" + other.object().Name());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back(object().Name() + "-" + other.object().Name()); }
};

class Triggers : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        heard.clear();
    }
    // A door zone: a thin trigger slab across the x axis at x = 0.
    static Object& Door()
    {
        Object& door = Object::Create("Door");
        door.Add<BoxCollider>(glm::vec3(0), glm::vec3(0.1f, 3, 6)).isTrigger = true;
        door.Add<Listener>();
        return door;
    }
    static Object& Car(glm::vec3 at)
    {
        Object& car = Object::Create("Car");
        car.transform().SetPosition(at);
        car.Add<BoxCollider>(glm::vec3(0), glm::vec3(1.8f, 1.4f, 1.8f));
        car.Add<Listener>();
        return car;
    }
    using Log = std::vector<std::string>;
};

TEST_F(Triggers, SlowMoverEntersAndExitsOnce)
{
    Door();
    Object& car = Car({-3, 0, 0});
    for (int i = 0; i < 120; ++i) {
        car.transform().Translate({0.05f, 0, 0}, true);
        Frame();
    }
    EXPECT_EQ(heard, (Log{"Door+Car", "Car+Door", "Door-Car", "Car-Door"}));
}

TEST_F(Triggers, FastMoverAtTenFramesASecondIsCaughtBySweep)
{
    struct Case {
        const char* name;
        bool sphere;
        glm::vec3 from, step;
        bool caught;
    };
    const Case cases[] = {
        {"box straight through", false, {-20, 0, 0}, {4, 0, 0}, true},
        {"sphere straight through", true, {-20, 0, 0}, {4, 0, 0}, true},
        {"box on a slant", false, {-20, 0, -8}, {4, 0, 1.6f}, true},
        {"box passing beside", false, {-20, 0, 5}, {4, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        heard.clear();
        Door();
        Object& car = Object::Create("Car");
        car.transform().SetPosition(c.from);
        if (c.sphere)
            car.Add<SphereCollider>(0.5f);
        else
            car.Add<BoxCollider>();
        Frame(0.1f);
        // 40 m/s at 10 frames a second: each step jumps 4 m over a 10 cm door.
        for (int i = 0; i < 10; ++i) {
            car.transform().Translate(c.step, true);
            Frame(0.1f);
        }
        // Only the door listens.
        EXPECT_EQ(heard, (c.caught ? Log{"Door+Car", "Door-Car"} : Log{}));
    }
}

TEST_F(Triggers, OnlyTheSidesWithAListenerHearAndEitherMayBeTheOneThatMoves)
{
    struct Case {
        bool doorListens, carListens, doorMoves;
        Log expected;
    };
    const Case cases[] = {
        {true, false, false, {"Door+Car", "Door-Car"}},
        {false, true, false, {"Car+Door", "Car-Door"}},
        {false, true, true, {"Car+Door", "Car-Door"}},
        {true, false, true, {"Door+Car", "Door-Car"}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        World::Reset();
        heard.clear();
        Object& door = Door();
        Object& car = Car({-3, 0, 0});
        if (!c.doorListens)
            door.Get<Listener>()->Destroy();
        if (!c.carListens)
            car.Get<Listener>()->Destroy();
        Object& mover = c.doorMoves ? door : car;
        for (int i = 0; i < 120; ++i) {
            mover.transform().Translate({c.doorMoves ? -0.05f : 0.05f, 0, 0}, true);
            Frame();
        }
        EXPECT_EQ(heard, c.expected) << c.doorListens << c.carListens << c.doorMoves;
    }
}

// Whether a side is heard is remembered between steps: a listener that comes later is heard from then on, and
// one that goes is heard no more.
TEST_F(Triggers, AListenerThatComesOrGoesLaterIsHeardFromThenOn)
{
    Object& door = Door();
    door.Get<Listener>()->Destroy();
    Object& car = Car({-3, 0, 0});
    car.Get<Listener>()->Destroy();
    const auto drive = [&](float step) {
        for (int i = 0; i < 120; ++i) {
            car.transform().Translate({step, 0, 0}, true);
            Frame();
        }
    };
    drive(0.05f);
    EXPECT_EQ(heard, Log{}) << "heard by none";
    door.Add<Listener>();
    drive(-0.05f);
    EXPECT_EQ(heard, (Log{"Door+Car", "Door-Car"}));
    heard.clear();
    door.Get<Listener>()->Destroy();
    drive(0.05f);
    EXPECT_EQ(heard, Log{}) << "its listener went";
}

TEST_F(Triggers, TeleportDoesNotSweep)
{
    Door();
    Object& car = Car({-20, 0, 0});
    Frame();
    car.transform().SetPosition({20, 0, 0});
    car.Get<BoxCollider>()->Teleported();
    Frame();
    EXPECT_TRUE(heard.empty());
}

TEST_F(Triggers, StandingStillKeepsTheContactWhileAChangeOfShapeOrFlagIsSeen)
{
    Object& door = Door();
    Object& car = Car({0, 0, 0});
    auto& box = *car.Get<BoxCollider>();
    Frames(5);
    EXPECT_EQ(heard, (Log{"Door+Car", "Car+Door"})) << "told once, however long both stand";
    heard.clear();

    // Neither object moves; the car's box does, out of the door and back.
    box.SetCenter({5, 0, 0});
    Frames(2);
    box.SetCenter({0, 0, 0});
    Frames(2);
    EXPECT_EQ(heard, (Log{"Door-Car", "Car-Door", "Door+Car", "Car+Door"}));
    heard.clear();

    // Two solids never trigger each other, even where they stand still.
    door.Get<BoxCollider>()->isTrigger = false;
    Frames(2);
    EXPECT_EQ(heard, (Log{"Door-Car", "Car-Door"}));
}

TEST_F(Triggers, ARaysOnlyColliderIsHeardByNoneButStillHitByRays)
{
    Door();
    Object& car = Car({0, 0, 0});
    auto& box = *car.Get<BoxCollider>();
    box.isTrigger = true;
    Frame();
    EXPECT_EQ(heard, (Log{"Door+Car", "Car+Door"}));
    heard.clear();

    // Marked while touching: the contact ends once, and no step hears it again, standing or driving through.
    box.raysOnly = true;
    Frame();
    EXPECT_EQ(heard, (Log{"Door-Car", "Car-Door"}));
    heard.clear();
    car.transform().SetPosition({-3, 0, 0});
    for (int i = 0; i < 120; ++i) {
        car.transform().Translate({0.05f, 0, 0}, true);
        Frame();
    }
    EXPECT_EQ(heard, Log{});
    const auto hit = Physics::Raycast({3, 10, 0}, {0, -1, 0}, Physics::Infinity, Physics::AllLayers, true);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);

    // Unmarked, it is heard again at the next step.
    box.raysOnly = false;
    car.transform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(heard, (Log{"Door+Car", "Car+Door"}));
}

TEST_F(Triggers, DisablingOrDestroyingEndsTheContactOnce)
{
    Door();
    Object& car = Car({0, 0, 0});
    auto& box = *car.Get<BoxCollider>();
    Frame();
    box.SetEnabled(false);
    Frames(3);
    box.SetEnabled(true);
    Frame();
    car.SetActive(false);
    Frame();
    car.SetActive(true);
    Frame();
    car.Destroy();
    Frames(3);
    EXPECT_EQ(heard, (Log{"Door+Car", "Car+Door", "Door-Car", "Car-Door", "Door+Car", "Car+Door", "Door-Car",
                          "Car-Door", "Door+Car", "Car+Door", "Door-Car"}));
}

// A collider remembers how many contacts it is in, so that destroying one that touches nothing costs no search:
// the count must follow each contact that comes and goes, on both sides.
TEST_F(Triggers, ADestroyedTriggerEndsEachContactLeftToIt)
{
    Object& door = Door();
    Object& first = Car({0, 0, -2});
    first.SetName("First");
    Car({0, 0, 2}).SetName("Second");
    Frame();
    first.transform().SetPosition({0, 0, -20});
    Frame();
    first.Destroy();
    Frame();
    heard.clear();
    door.Destroy();
    Frames(2);
    EXPECT_EQ(heard, (Log{"Second-Door"}));
    EXPECT_EQ(TriggerContacts::Count(), 0u);
}

TEST_F(Triggers, HandlersMayDestroyEitherSide)
{
    // The door destroys the first car at once and the second at the end of the frame; a third car in the same
    // step still gets its turn. A car on its way out hears nothing more.
    Object& door = Door();
    door.Get<Listener>()->onEnter = [](Collider& other) {
        if (other.object().transform().Position().z < 0)
            other.object().DestroyNow();
        else if (other.object().transform().Position().z < 1)
            other.object().Destroy();
    };
    Car({0, 0, -2}).SetName("Now");
    Car({0, 0, 0.5f}).SetName("Later");
    Car({0, 0, 2}).SetName("Stays");
    Frame();
    Frames(2);
    EXPECT_EQ(heard, (Log{"Door+Now", "Door-Now", "Door+Later", "Door+Stays", "Stays+Door", "Door-Later"}));
    EXPECT_EQ(World::ObjectCount(), 2u);
}

TEST_F(Triggers, CarDestroyedAsItJumpsThroughExitsOnce)
{
    Door().Get<Listener>()->onEnter = [](Collider& other) { other.object().DestroyNow(); };
    Object& car = Car({-3, 0, 0});
    Frame(0.1f);
    car.transform().SetPosition({3, 0, 0});
    Frames(2, 0.1f);
    EXPECT_EQ(heard, (Log{"Door+Car", "Door-Car"}));
}

TEST_F(Triggers, OneBodyNeverTriggersItselfNorMeshesAndTriggerPairsCountOnce)
{
    // The ground under everything is a mesh, which triggers pass by.
    Object::Create("Ground").Add<MeshCollider>(
        CollisionMesh::Make({{{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}}, {0, 1, 2, 0, 2, 3}, {}}));
    Object& person = Object::Create("Person");
    person.Add<BoxCollider>().isTrigger = true;
    person.Add<Listener>();
    Object::Create("Feet", &person).Add<BoxCollider>();
    Object& zone = Object::Create("Zone");
    zone.Add<SphereCollider>(2.0f).isTrigger = true;
    zone.Add<Listener>();
    zone.transform().SetPosition({10, 0, 0});
    Frame();
    EXPECT_TRUE(heard.empty());
    person.transform().SetPosition({9, 0, 0});
    Frame();
    // The person's trigger meets the zone (one contact between two triggers) and the zone meets the feet.
    EXPECT_EQ(heard, (Log{"Person+Zone", "Zone+Person", "Zone+Feet"}));
}

TEST_F(Triggers, ContactsBeginAndEndInRegistrationOrderWhateverTheirPlaces)
{
    // Registered in an order unlike their order along the ground, so that a search by place cannot set the order.
    for (auto [name, x] : {std::pair{"A", 20.0f}, {"B", 0.0f}, {"C", 10.0f}}) {
        Object& zone = Object::Create(name);
        zone.Add<SphereCollider>(1.0f).isTrigger = true;
        zone.Add<Listener>();
        zone.transform().SetPosition({x, 0, 0});
    }
    Object& bus = Object::Create("Bus");
    bus.Add<BoxCollider>(glm::vec3(0), glm::vec3(24, 2, 2));
    bus.Add<Listener>();
    bus.transform().SetPosition({10, 0, 0});
    Frame();
    EXPECT_EQ(heard, (Log{"A+Bus", "Bus+A", "B+Bus", "Bus+B", "C+Bus", "Bus+C"}));
    heard.clear();
    bus.Get<BoxCollider>()->Teleported();
    bus.transform().SetPosition({10, 0, 50});
    Frame();
    EXPECT_EQ(heard, (Log{"A-Bus", "Bus-A", "B-Bus", "Bus-B", "C-Bus", "Bus-C"}));
}

TEST_F(Triggers, PartsCarriedTogetherKeepTheirContactUntilOneMovesOnItsOwn)
{
    // Two touching trigger parts, side by side under one car, and a third part that touches neither.
    Object& car = Object::Create("Car");
    Object& frame = Object::Create("Frame", &car);
    auto part = [&](const char* name, glm::vec3 at) -> Object& {
        Object& o = Object::Create(name, &frame);
        o.transform().SetLocalPosition(at);
        o.Add<BoxCollider>(glm::vec3(0), glm::vec3(1)).isTrigger = true;
        o.Add<Listener>();
        return o;
    };
    Object& left = part("Left", {0, 0, 0});
    Object& right = part("Right", {0.9f, 0, 0});
    part("Far", {5, 0, 0});
    Frame();
    EXPECT_EQ(heard, (Log{"Left+Right", "Right+Left"}));
    heard.clear();

    // The car drives and turns: nothing changes between its parts.
    for (int i = 0; i < 30; ++i) {
        car.transform().Translate({0.3f, 0, 0.1f}, true);
        car.transform().Rotate({0, 7, 0});
        Frame();
    }
    EXPECT_EQ(heard, Log{});

    // One part slides off while the car drives on; then another is taken off the car and put beside the far one.
    for (int i = 0; i < 4; ++i) {
        car.transform().Translate({0.3f, 0, 0}, true);
        right.transform().SetLocalPosition(right.transform().LocalPosition() + glm::vec3(0.1f, 0, 0));
        Frame();
    }
    EXPECT_EQ(heard, (Log{"Left-Right", "Right-Left"}));
    heard.clear();
    left.SetParent(&car, false);
    left.Get<BoxCollider>()->Teleported();
    left.transform().SetLocalPosition({5.5f, 0, 0});
    car.transform().Translate({0.3f, 0, 0}, true);
    Frame();
    EXPECT_EQ(heard, (Log{"Left+Far", "Far+Left"}));
}

} // namespace
} // namespace engine::testing
