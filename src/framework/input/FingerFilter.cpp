/*
 * Chooses the fingers a camera component follows and reads their centre and pinch. In the default
 * mode the answers come straight from the gesture layer. In manual mode Fingers picks the listed
 * ids out of the raw input, and Read passes that selection to the gesture layer.
 */
#include "framework/input/FingerFilter.h"

#include <algorithm>

namespace VukFramework {

std::vector<engine::Finger> FingerFilter::Fingers() const
{
    if (mode == Mode::AllNotOverUi)
        return engine::Gestures::Fingers();
    std::vector<engine::Finger> out;
    for (const engine::Finger& f : engine::Input::Fingers())
        if (std::find(manual_.begin(), manual_.end(), f.id) != manual_.end())
            out.push_back(f);
    // A finger that went up is listed for one more frame, then the filter lets it go, so that its id can be reused.
    const auto& all = engine::Input::Fingers();
    // Runs even though the method is const, as manual_ is mutable. An id added before its finger
    // appears in the input is dropped here too.
    std::erase_if(manual_, [&](int id) {
        return std::none_of(all.begin(), all.end(), [id](const engine::Finger& f) { return f.id == id; });
    });
    return out;
}

int FingerFilter::DownCount(const std::vector<engine::Finger>& fingers)
{
    return int(std::count_if(fingers.begin(), fingers.end(), [](const engine::Finger& f) { return !f.ended; }));
}

engine::Gestures::Reading FingerFilter::Read() const
{
    if (mode == Mode::AllNotOverUi)
        return {engine::Gestures::Center(), engine::Gestures::PreviousCenter(), engine::Gestures::Pinch()};
    return engine::Gestures::Read(Fingers());
}

void FingerFilter::AddFinger(int fingerId)
{
    // Keeps each id in the list once, however often it is added.
    if (std::find(manual_.begin(), manual_.end(), fingerId) == manual_.end())
        manual_.push_back(fingerId);
}

void FingerFilter::RemoveFinger(int fingerId)
{
    std::erase(manual_, fingerId);
}

} // namespace VukFramework
