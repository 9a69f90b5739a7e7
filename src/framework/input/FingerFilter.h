#pragma once
// Which fingers a camera component follows: by default every finger that moves the map, as the gesture layer gives
// them; or only the fingers handed to it one by one (a scene that routes a finger itself).

#include "engine/input/Gestures.h"

#include <vector>

namespace VukFramework {

class FingerFilter {
public:
    enum class Mode { AllNotOverUi, Manual };
    Mode mode = Mode::AllNotOverUi;

    // The fingers that count this frame, including any that went up this frame.
    std::vector<engine::Finger> Fingers() const;
    // How many of them are still down.
    static int DownCount(const std::vector<engine::Finger>& fingers);
    // Centres now and a frame earlier, and the pinch ratio (above 1 when spreading; the wheel counts only for
    // the default filter).
    engine::Gestures::Reading Read() const;

    // For Mode::Manual. A finger is forgotten once it is no longer listed.
    void AddFinger(int fingerId);
    void RemoveFinger(int fingerId);
    void RemoveAllFingers() { manual_.clear(); }

private:
    mutable std::vector<int> manual_;
};

} // namespace VukFramework
