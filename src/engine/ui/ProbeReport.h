#pragma once
// Tells the test probe what the interface shows: every label with its text, everything that would take a tap with
// its centre, and what a tap at a point would reach. Only what is shown counts: active, not faded out by a canvas
// group, and not clipped away by a mask. Targets off the screen are listed, marked as such.

#include "engine/core/Probe.h"

#include <string>
#include <vector>

namespace engine::ui {

class ProbeReport {
public:
    // Connects Probe::labels, Probe::targets and Probe::hitAt.
    static void Install();

    static std::vector<ProbeLabel> Labels();
    static std::vector<ProbeTarget> Targets();
    // The path of the object that would take a tap at `screen` (pixels from the top left), or empty.
    static std::string HitAt(glm::vec2 screen);
};

} // namespace engine::ui
