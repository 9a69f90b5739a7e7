#pragma once
// The colours of the sale room and its pictures: a warm room of panelled wood and a burgundy carpet, brass and gold
// for the rostrum and the turntable's rim, so that the lot stands out under its lights.

#include "engine/ui/Color.h"

namespace content::auction::looks {

inline const glm::vec4 Wood = engine::ui::Hex("#B9773F");
inline const glm::vec4 DarkWood = engine::ui::Hex("#7A4A2A");
inline const glm::vec4 Panelling = engine::ui::Hex("#E8C690");
inline const glm::vec4 Wall = engine::ui::Hex("#F6EBD5");
inline const glm::vec4 Carpet = engine::ui::Hex("#9E2F3C");
inline const glm::vec4 CarpetEdge = engine::ui::Hex("#6F1F2B");
inline const glm::vec4 Gold = engine::ui::Hex("#E3B341");
inline const glm::vec4 Floor = engine::ui::Hex("#DDD6C6");
inline const glm::vec4 TurntableRim = engine::ui::Hex("#E3B341");
inline const glm::vec4 TurntableDeck = engine::ui::Hex("#8A5532");
inline const glm::vec4 Steel = engine::ui::Hex("#9AA8BA");
inline const glm::vec4 Ink = engine::ui::Hex("#24324A");

} // namespace content::auction::looks
