/*
 * Pins down the order of component hooks and the moment at which changes to objects and scenes
 * take effect. Probe components write their hooks to a shared journal, which the tests compare
 * with the expected sequence after stepping frames. Destruction and scene loads can be deferred,
 * so several tests look both before and after the frame step, with Ref handles showing whether an
 * object still exists.
 */
#include "scene/WorldFixture.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Tween.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

std::vector<std::string> journal;

// Writes every hook it receives into the journal as "<tag>.<hook>".
class Probe : public Component {
public:
    std::string tag = "probe";
    int setByOpener = 0;
    // Called as the last step of Update because it may destroy this probe: once it returns, no
    // member may be touched.
    std::function<void(Probe&)> onUpdate;

    void Update() override
    {
        journal.push_back(tag + ".update");
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override { journal.push_back(tag + ".late"); }

protected:
    void OnCreate() override { journal.push_back(tag + ".create"); }
    // The value goes into the entry, so the journal shows whether the start hook ran after the
    // opener had set it.
    void OnStart() override { journal.push_back(tag + ".start(" + std::to_string(setByOpener) + ")"); }
    void OnEnable() override { journal.push_back(tag + ".enable"); }
    void OnDisable() override { journal.push_back(tag + ".disable"); }
    void OnDestroy() override { journal.push_back(tag + ".destroy"); }
};

// Overrides no hook, so it stands for a component that needs no stepping, and for a second type in
// the lookup tests.
class Quiet : public Component {};

class Lifecycle : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        journal.clear();
    }
};

TEST_F(Lifecycle, CreationRunsInsideInstantiationAndStartWaitsForTheOpener)
{
    Resources::RegisterTemplate("_Popup/Sample", [](Object& root) {
        auto& p = root.Add<Probe>();
        p.tag = "popup"; // a template value: set before the creation hook runs
        journal.push_back("built");
    });
    // The path differs in case from the registered one, so the lookup must ignore case. The object
    // takes its name from the last part of the path asked for, hence "sample" and not "Sample".
    Object* popup = Resources::Instantiate("_POPUP/sample");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Name(), "sample");
    popup->Get<Probe>()->setByOpener = 7;
    journal.push_back("returned");
    Frame();
    const std::vector<std::string> expected{"built",          "popup.create", "popup.enable", "returned",
                                            "popup.start(7)", "popup.update", "popup.late"};
    EXPECT_EQ(journal, expected);
}

// The object is deactivated before the probe is added, so even the creation hook waits. Create and
// start do not come again on a second activation: toggling yields just disable and enable, with no
// frame needed between.
TEST_F(Lifecycle, InactiveObjectsAreCreatedAndStartedOnlyWhenActivated)
{
    Object& o = Object::Create("hidden");
    o.SetActive(false);
    o.Add<Probe>();
    Frames(2);
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    Frame();
    o.SetActive(false);
    o.SetActive(true);
    const std::vector<std::string> expected{"probe.create", "probe.enable",  "probe.start(0)", "probe.update",
                                            "probe.late",   "probe.disable", "probe.enable"};
    EXPECT_EQ(journal, expected);
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildrenAndStopsUpdates)
{
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    child.Add<Probe>().tag = "child";
    Frame();
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"child.disable"});
}

TEST_F(Lifecycle, OnlyComponentsThatOverrideUpdateAreStepped)
{
    Object& o = Object::Create("o");
    o.Add<Quiet>();
    o.Add<Probe>();
    EXPECT_TRUE(OverridesUpdate<Probe>);
    EXPECT_FALSE(OverridesUpdate<Quiet>);
}

TEST_F(Lifecycle, DestroyIsDeferredAndHandlesReadEmptyAfterwards)
{
    Object& o = Object::Create("victim");
    Object& child = Object::Create("child", &o);
    child.Add<Probe>().tag = "child";
    Ref<Object> ref(o);
    Ref<Probe> probe(child.Get<Probe>());
    Frame();
    journal.clear();
    o.Destroy();
    // Destroy only marks the object: the handle stays full until EndFrame, by the end of which the
    // child has been disabled and then destroyed along with its parent.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(o.Destroying());
    World::EndFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.disable", "child.destroy"}));
}

TEST_F(Lifecycle, DestroyChildrenDetachesAtOnce)
{
    Object& list = Object::Create("list");
    Ref<Object> row(Object::Create("row", &list));
    Object::Create("row", &list);
    list.DestroyChildren();
    // The rows leave the list at once, so it can be refilled in the same frame, though they live
    // on until the frame ends.
    EXPECT_EQ(list.ChildCount(), 0u);
    EXPECT_TRUE(row);
    World::EndFrame();
    EXPECT_FALSE(row);
}

TEST_F(Lifecycle, DetachedChildrenMayOutliveTheirScene)
{
    Scenes::Register("Shop", [](Scene&) { Object::Create("Counter"); });
    Scenes::Load("Shop");
    Frame();
    Object& counter = *Scenes::Active()->Roots().front();
    Object::Create("row", &counter).Add<Probe>().tag = "row";
    counter.DestroyChildren();
    World::Reset(); // the scene goes first, the detached row at the end of that frame
    EXPECT_EQ(journal.back(), "row.destroy");
}

// Destroying the object from inside each kind of callback must neither crash nor call it again.
TEST_F(Lifecycle, AnObjectMayDestroyItselfFromItsOwnCallbacks)
{
    struct Case {
        const char* name;
        std::function<void(Object&)> arm;
    };
    Event<> event;
    const std::vector<Case> cases{
        {"update, deferred", [](Object& o) { o.Get<Probe>()->onUpdate = [](Probe& p) { p.object().Destroy(); }; }},
        {"update, at once", [](Object& o) { o.Get<Probe>()->onUpdate = [](Probe& p) { p.object().DestroyNow(); }; }},
        {"event handler", [&event](Object& o) { event.Add(&o, [&o] { o.DestroyNow(); }); }},
        {"tween completion", [](Object& o) { tween::Delay(o, 0.01f, [&o] { o.DestroyNow(); }); }},
        {"tween update", [](Object& o) { tween::Value(o, 0, 1, 1, [&o](float) { o.Destroy(); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Object& o = Object::Create("self");
        o.Add<Probe>();
        Ref<Object> ref(o);
        c.arm(o);
        // This frame gives the update cases their call, and Raise does so for the event case. The
        // three further frames let the delay run out and would show a callback still reaching the
        // destroyed object.
        Frame();
        event.Raise();
        Frames(3);
        EXPECT_FALSE(ref);
        // The event outlives each case, so a handler left in it would refer to an object that is
        // gone.
        event.Clear();
    }
}

Sequence DestroyOwnerThenWait(Object& self, int* after)
{
    co_await NextFrame();
    // DestroyNow returns into the running coroutine, which goes on to the next co_await, so the
    // coroutine's frame must not be freed inside this call. It has to be gone later, which the
    // test checks through SequenceCount.
    self.DestroyNow();
    co_await NextFrame();
    ++*after; // must never run: the owner is gone
}

TEST_F(Lifecycle, ASequenceEndsWhenItsOwnerIsDestroyedInsideIt)
{
    Object& o = Object::Create("runner");
    int after = 0;
    StartSequence(o, DestroyOwnerThenWait(o, &after));
    Frames(4);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(detail::SequenceCount(), 0u);
}

TEST_F(Lifecycle, ScenesLoadInALaterFrameAndKeptObjectsSurvive)
{
    int builds = 0;
    Scenes::Register("Map", [&builds](Scene&) {
        ++builds;
        Object::Create("MapRoot").Add<Probe>().tag = "map";
    });
    Scenes::Register("Show", [](Scene&) { Object::Create("ShowRoot"); });
    Object& manager = Object::Create("GameManager");
    Scenes::KeepAcrossLoads(manager);
    Ref<Object> kept(manager);

    Scenes::Load("Map");
    EXPECT_EQ(builds, 0);
    Frame();
    EXPECT_EQ(builds, 1);
    ASSERT_NE(Scenes::Active(), nullptr);
    EXPECT_EQ(Scenes::Active()->Name(), "Map");

    Scenes::Load("Show", LoadMode::Additive);
    Frame();
    EXPECT_EQ(Scenes::Active()->Name(), "Map"); // an additive load leaves the active scene alone
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"map.update", "map.late"})); // the map runs beneath

    Scenes::Unload("Show");
    Frame();
    EXPECT_EQ(Scenes::Find("Show"), nullptr);
    // Loading the active scene again builds it afresh instead of being ignored, so builds goes
    // from 1 to 2. The manager was marked to be kept and outlives both full loads.
    Scenes::Load("Map");
    Frame();
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(kept);
}

TEST_F(Lifecycle, HierarchyLookupsFollowChildOrder)
{
    Object& car = Object::Create("Car");
    Object& body = Object::Create("Body", &car);
    Object& hood = Object::Create("Hood", &body);
    Object& wheel = Object::Create("Wheel", &car);
    hood.Add<Probe>().tag = "hood";
    wheel.Add<Probe>().tag = "wheel";
    EXPECT_EQ(car.Find("Body/Hood"), &hood);
    EXPECT_EQ(car.Find("Body/Nope"), nullptr);
    // The search goes depth first: Hood, two levels down under the first child, is met before
    // Wheel, one level down. Moving Wheel to index 0 puts it ahead.
    EXPECT_EQ(car.GetInChildren<Probe>()->tag, "hood");
    wheel.SetSiblingIndex(0);
    EXPECT_EQ(car.GetInChildren<Probe>()->tag, "wheel");
    body.SetActive(false);
    // Body is inactive, so Hood's probe is skipped unless the argument asks for inactive objects
    // too.
    EXPECT_EQ(car.GetAllInChildren<Probe>().size(), 1u);
    EXPECT_EQ(car.GetAllInChildren<Probe>(true).size(), 2u);
    EXPECT_EQ(hood.GetInParent<Probe>(), hood.Get<Probe>());
    EXPECT_EQ(hood.Path(), "Car/Body/Hood");
}

// Lookups are remembered per object, so each change to the component list must show in the next answer at once:
// a miss turned hit by Add, a destroyed component passed over from its Destroy call, a removed one gone.
TEST_F(Lifecycle, ComponentLookupsFollowEveryChangeAtOnce)
{
    Object& car = Object::Create("Car");
    // Asking before a probe exists makes the miss a remembered answer, which Add must then
    // overturn.
    EXPECT_EQ(car.Get<Probe>(), nullptr);
    Quiet& quiet = car.Add<Quiet>();
    Probe& first = car.Add<Probe>();
    EXPECT_EQ(car.Get<Probe>(), &first);
    // Component is the base type, so the first component added answers: the Quiet, not a Probe.
    EXPECT_EQ(car.Get<Component>(), &quiet);
    Probe& second = car.Add<Probe>();
    EXPECT_EQ(car.Get<Probe>(), &first);
    first.Destroy();
    EXPECT_EQ(car.Get<Probe>(), &second);
    Frame();
    // The answer is the same on both sides of the frame: first is passed over from its Destroy
    // call on, and its later removal must not disturb what was remembered.
    EXPECT_EQ(car.Get<Probe>(), &second);
    EXPECT_EQ(car.GetAll<Probe>().size(), 1u);
    quiet.Destroy();
    EXPECT_EQ(car.Get<Component>(), &second);
    second.Destroy();
    Frame();
    EXPECT_EQ(car.Get<Probe>(), nullptr);
    EXPECT_EQ(car.Get<Component>(), nullptr);
    Probe& third = car.Add<Probe>();
    EXPECT_EQ(car.Get<Probe>(), &third);
    EXPECT_EQ(car.Get<Component>(), &third);
}

} // namespace
} // namespace engine::testing
