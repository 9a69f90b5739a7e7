#pragma once
// What the rental popups and the car store's bubble write alike: a label that may be missing from a template, and
// the time left of a phase.

#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace rental {

inline void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// "10:0": the minutes and seconds of what is left, hours dropped and single digits unpadded, as a clock that
// counts a phase down reads.
std::string PhaseTimeLeft(float seconds);

} // namespace rental
