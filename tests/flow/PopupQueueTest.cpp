/*
 * Checks the order in which waiting popups open, using a queue and a simulated screen without any
 * engine objects. Screen.Frame stands for one pass of the main loop: the queue asks whether a
 * popup is open, then offers entries until one reports that it opened. Tests close a popup by
 * clearing the flag between frames.
 */
#include "flow/PopupQueue.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

PopupQueue::Entry Entry(const std::string& prefab, int order, bool ignorePop = false)
{
    auto entry = std::make_shared<VukFramework::VukPopQue>(prefab, order);
    entry->IgnorePop = ignorePop;
    return entry;
}

// Plays the main loop: each frame opens at most one popup, which stays open until closed.
struct Screen {
    std::vector<std::string> opened;
    bool popupOpen = false;
    // Templates for which nothing can be opened. Frame answers false for them, which tells the
    // queue to go on to its next entry.
    std::vector<std::string> missing;

    void Frame(PopupQueue& queue)
    {
        queue.OpenNext([&] { return popupOpen; },
                       [&](const PopupQueue::Entry& e) {
                           if (std::find(missing.begin(), missing.end(), e->Prefab) != missing.end())
                               return false;
                           opened.push_back(e->Prefab);
                           popupOpen = true;
                           return true;
                       });
    }
};

TEST(PopupQueue, OpensHighestOrderFirstOnePerFrameAndOnlyWhenQuiet)
{
    PopupQueue queue;
    queue.AddPop(Entry("daily", -1), false);
    queue.AddPop(Entry("level", 0), false);
    queue.AddPop(Entry("offline", 101), false);
    // Three entries remain waiting, not four.
    queue.AddPop(Entry("level", 0), false); // a repeat of a waiting template is ignored
    Screen screen;
    screen.Frame(queue);
    screen.Frame(queue); // the offline popup is still open
    EXPECT_EQ(screen.opened, (std::vector<std::string>{"offline"}));
    // Two popups are left but three frames run: the third would show the repeated "level" if it
    // had been queued after all.
    for (int frame = 0; frame < 3; ++frame) {
        screen.popupOpen = false;
        screen.Frame(queue);
    }
    EXPECT_EQ(screen.opened, (std::vector<std::string>{"offline", "level", "daily"}));
    EXPECT_TRUE(queue.Entries().empty());
}

TEST(PopupQueue, EqualOrdersKeepQueueingOrderAndUrgentEntriesIgnoreOpenPopups)
{
    PopupQueue queue;
    queue.AddPop(Entry("a", 5), false);
    queue.AddPop(Entry("b", 5), false);
    // It has the lowest order of the three, yet opens first: with a popup on screen, the other two
    // may not open at all.
    queue.AddPop(Entry("urgent", -3, true), false);
    Screen screen;
    screen.popupOpen = true;
    screen.Frame(queue);
    EXPECT_EQ(screen.opened, (std::vector<std::string>{"urgent"}));
    // From here on the queue is quiet again, and the two entries of order 5 follow in the order
    // they were added.
    screen.popupOpen = false;
    screen.Frame(queue);
    screen.popupOpen = false;
    screen.Frame(queue);
    EXPECT_EQ(screen.opened, (std::vector<std::string>{"urgent", "a", "b"}));
}

TEST(PopupQueue, AnEntryThatOpensNothingIsDroppedAndTheNextOneOpensInTheSameFrame)
{
    PopupQueue queue;
    queue.AddPop(Entry("gone", 9), false);
    queue.AddPop(Entry("next", 1), false);
    Screen screen;
    // "gone" has the higher order and is tried first. If the failed entry stayed in the queue it
    // would block "next" on this and each later frame.
    screen.missing = {"gone"};
    screen.Frame(queue);
    EXPECT_EQ(screen.opened, (std::vector<std::string>{"next"}));
    EXPECT_TRUE(queue.Entries().empty());
}

} // namespace
