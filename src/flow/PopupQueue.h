#pragma once
// The automatic popup queue: features queue an entry instead of opening their popup, and the game manager opens
// at most one entry per frame at a quiet moment on the map, highest order first.

#include "framework/popup/VukPopQue.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class PopupQueue {
public:
    using Entry = std::shared_ptr<VukFramework::VukPopQue>;
    // Opens an entry's popup; answers false when no popup came of it (no template, or no popup base).
    using Opener = std::function<bool(const Entry&)>;

    // Appends the entry, unless repeats are refused and an entry of the same template waits already.
    void AddPop(Entry entry, bool repeatAllowed);
    // The waiting entry of a template, or null.
    Entry Waiting(std::string_view prefab) const;
    // Sorts by order (stable) and opens the first entry that qualifies: one that ignores open popups, or any while
    // no popup is open. An entry that opens nothing is dropped and the walk goes on.
    void OpenNext(const std::function<bool()>& hasPopup, const Opener& open);

    const std::vector<Entry>& Entries() const { return m_PopQue; }

private:
    std::vector<Entry> m_PopQue;
};
