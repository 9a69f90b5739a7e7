#pragma once
// What the game manager asks of the open shop: the section it shows, and to scroll to another.

class StoreSections {
public:
    virtual ~StoreSections() = default;
    virtual int CurrentSection() const = 0;
    // Makes a section current and scrolls to it; before the shop starts it only chooses the section it opens on.
    virtual void SetContentPos(int section) = 0;
};
