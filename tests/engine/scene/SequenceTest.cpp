/*
 * Runs coroutine sequences on an owner object and checks when each part of them resumes. The
 * bodies write to a journal or a counter owned by the test, which then steps the world frame by
 * frame and compares what was written. Starting a sequence runs it up to its first wait; after
 * that it moves on only when the world is stepped or a frame is ended, until it returns, throws,
 * is stopped or loses its owner.
 */
#include "scene/WorldFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/Sequence.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class Sequences : public WorldTest {};

Sequence Child(Journal* j)
{
    j->push_back("child.begin");
    co_await NextFrame();
    j->push_back("child.end");
}

Sequence Parent(Journal* j, Object* self)
{
    j->push_back("parent.begin");
    co_await Child(j);
    j->push_back("parent.after-child");
    co_await Seconds(0.5f);
    j->push_back("parent.after-wait");
    co_await EndOfFrame();
    j->push_back("parent.end-of-frame");
    (void)self;
}

TEST_F(Sequences, RunAtOnceUpToTheFirstWaitAndNestInline)
{
    Object& o = Object::Create("owner");
    Journal j;
    // Parent and Child both write before this call returns, since awaiting a child runs it
    // straight away, up to the child's own first wait.
    StartSequence(o, Parent(&j, &o));
    EXPECT_EQ(j, (Journal{"parent.begin", "child.begin"}));
    Frame();
    EXPECT_EQ(j.back(), "parent.after-child");
    // The half second began in the frame above, so 29 more frames make 29/60 = 0.483 s and the
    // wait still holds. The 30th reaches 0.5 s; it is made by Step alone, so that the wait for the
    // end of the frame can be seen to last until EndFrame.
    Frames(29); // 0.5 s at 60 per second, counted from the frame the wait began
    EXPECT_EQ(j.back(), "parent.after-child");
    World::Step(1.0f / 60);
    EXPECT_EQ(j.back(), "parent.after-wait");
    World::EndFrame();
    EXPECT_EQ(j.back(), "parent.end-of-frame");
}

// The name is taken by value because a coroutine keeps its parameters in its own frame: a
// reference to the caller's temporary string would dangle after the first wait.
Sequence Tick(Journal* j, std::string name, int times)
{
    for (int i = 0; i < times; ++i) {
        j->push_back(name);
        co_await NextFrame();
    }
}

Sequence Spawner(Journal* j, Object* owner)
{
    co_await NextFrame();
    StartSequence(*owner, Tick(j, "late", 2)); // runs at once, then waits with the others
    co_await NextFrame();
    j->push_back("spawner");
}

TEST_F(Sequences, ResumeInTheOrderTheyStarted)
{
    Object& o = Object::Create("owner");
    Journal j;
    StartSequence(o, Tick(&j, "a", 3));
    StartSequence(o, Spawner(&j, &o));
    StartSequence(o, Tick(&j, "b", 3));
    j.clear();
    Frame();
    // The late Tick writes its first entry from inside Spawner's turn, hence between a and b. From
    // the next frame on it takes its own turn, behind b, which started earlier.
    EXPECT_EQ(j, (Journal{"a", "late", "b"}));
    j.clear();
    Frame();
    EXPECT_EQ(j, (Journal{"a", "spawner", "b", "late"}));
}

Sequence Forever(int* count)
{
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

TEST_F(Sequences, GoOnWhileHiddenAndEndWithTheOwner)
{
    Object& o = Object::Create("owner");
    int count = 0;
    SequenceHandle h = StartSequence(o, Forever(&count));
    o.SetActive(false);
    Frames(3);
    // One count at the start and one for each of the three hidden frames.
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(h.Running());
    o.Destroy();
    Frame();
    Frames(2);
    EXPECT_FALSE(h.Running());
    EXPECT_EQ(count, 5); // the frame of the Destroy call still ran it
}

Sequence WaitFor(SequenceHandle other, Journal* j)
{
    co_await other;
    j->push_back("other ended");
    // The entry just written makes the size 1, so this holds until the test adds a second one.
    co_await Until([j] { return j->size() > 1; });
}

TEST_F(Sequences, WaitForAnotherAndForConditions)
{
    Object& o = Object::Create("owner");
    Journal j;
    int count = 0;
    SequenceHandle forever = StartSequence(o, Forever(&count));
    SequenceHandle waiter = StartSequence(o, WaitFor(forever, &j));
    Frames(3);
    EXPECT_TRUE(j.empty());
    forever.Stop();
    Frame();
    EXPECT_EQ(j, Journal{"other ended"});
    j.push_back("go");
    Frame();
    EXPECT_FALSE(waiter.Running());
}

Sequence Throws()
{
    // This wait moves the throw out of the StartSequence call and into a later frame, where the
    // world resumes the sequence.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Sequence AwaitsThrower(bool* resumed)
{
    co_await Throws();
    *resumed = true;
}

TEST_F(Sequences, AFailingSequenceEndsItsWholeChainWithoutCrashing)
{
    Object& o = Object::Create("owner");
    bool resumed = false;
    StartSequence(o, AwaitsThrower(&resumed));
    Frames(3);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(detail::SequenceCount(), 0u);
}

} // namespace
} // namespace engine::testing
