#pragma once
// The few pieces the adverts and the rewarded-video bench are laid out from: rectangles placed in their parent or
// stretched over it, pictures that let taps through unless asked, and bold centred labels that shrink to fit.

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <glm/glm.hpp>
#include <string>

namespace content::ads {

engine::ui::RectTransform& Box(engine::ui::RectTransform& parent, const char* name, glm::vec2 at, glm::vec2 size);
engine::ui::RectTransform& Stretch(engine::ui::RectTransform& parent, const char* name);
engine::ui::Image& Picture(engine::ui::RectTransform& parent, const char* name, const char* sprite, glm::vec2 at,
                           glm::vec2 size, bool sliced = false);
engine::ui::Text& Label(engine::ui::RectTransform& parent, std::string text, glm::vec2 at, glm::vec2 size,
                        float fontSize, glm::vec4 color, float outline = 0);

} // namespace content::ads
