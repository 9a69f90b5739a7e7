/*
 * Checks the order and membership of an event's handlers. Listeners write to a shared log, so its
 * content shows who ran and when. Handlers are added under an owner's address, by which they can
 * later be removed, singly by method or all together.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnValue(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "-other" + std::to_string(v)); }
};

TEST(Events, RaiseWalksASnapshot)
{
    std::vector<std::string> log;
    Event<int> e;
    Listener a{&log, "a"}, b{&log, "b"};
    e.Add(&a, &Listener::OnValue);
    // Removing b and adding a late one during the raise: b still runs this time, the new one does not.
    e.Add(&log, [&](int) {
        e.Remove(&b, &Listener::OnValue);
        e.Add(&log, [&](int) { log.push_back("late"); });
    });
    e.Add(&b, &Listener::OnValue);
    e.Raise(1);
    // The handler between a and b writes nothing itself, so the log holds just these two, in the
    // order they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Events, DuplicatesAreAllowedAndRemovalTakesTheLastMatch)
{
    std::vector<std::string> log;
    Event<int> e;
    Listener a{&log, "a"};
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::Other);
    e.Add(&a, &Listener::OnValue);
    e.Remove(&a, &Listener::OnValue);
    e.Raise(2);
    // Had the first match gone instead, "a-other2" would come before "a2".
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "a-other2"}));
    // Set drops both remaining handlers and leaves only this one.
    e.Set(&a, &Listener::Other);
    log.clear();
    e.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a-other3"}));
    e.RemoveAllOf(&a);
    EXPECT_TRUE(e.Empty());
}

} // namespace
} // namespace engine
