#pragma once
// The interface's colours, as the art notes name them.

#include "engine/ui/Color.h"

namespace content::kit::palette {

inline const glm::vec4 Ink = engine::ui::Hex("#24324A");
inline const glm::vec4 Panel = engine::ui::Hex("#FFF8EA");
inline const glm::vec4 Inset = engine::ui::Hex("#F1E4C8");
inline const glm::vec4 Header = engine::ui::Hex("#2F8FE8");
inline const glm::vec4 Confirm = engine::ui::Hex("#4CC24A");
inline const glm::vec4 Video = engine::ui::Hex("#FFB627");
inline const glm::vec4 Shortage = engine::ui::Hex("#F0524F");
inline const glm::vec4 Gem = engine::ui::Hex("#B569F0");
inline const glm::vec4 Disabled = engine::ui::Hex("#9AA8BA");
inline const glm::vec4 Sky = engine::ui::Hex("#BFE6FA");
inline const glm::vec4 White{1, 1, 1, 1};
// Ink at 55 %: the dimmer behind a popup.
inline const glm::vec4 Dimmer = engine::ui::Hex("#24324A8C");
// Secondary text on cream.
inline const glm::vec4 SoftInk = engine::ui::Hex("#5C6B84");

} // namespace content::kit::palette
