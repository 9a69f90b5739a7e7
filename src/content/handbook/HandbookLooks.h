#pragma once
// What the handbook's templates share: the colours of the car stars, the cards' backs and the texts' styles.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Forward.h"

#include <memory>
#include <string>
#include <vector>

namespace content::handbook {

// A card's back: index 0 for a model not unlocked, then one per star (1 .. 6), then the gilded top level.
std::vector<std::shared_ptr<engine::ui::Sprite>> CardBacks();
inline constexpr int TopBackIndex = 7;
// The drawing of each star, by star - 1.
std::vector<std::shared_ptr<engine::ui::Sprite>> DrawingIcons();
std::string DrawingIcon(int star);

// A picture over `rect` that takes no taps: 9-sliced, or kept to its proportions.
engine::ui::Image& Sprite(engine::ui::RectTransform& rect, std::string_view path, bool sliced);

// Six stars in a row, each of `size`, at `at`: the full stars, returned in order, each over an empty one when
// `withEmpty` is set, so that the row always shows how far it can go.
std::vector<engine::Ref<engine::Object>> StarRow(engine::ui::RectTransform& parent, const char* name, glm::vec2 at,
                                                 float size, bool withEmpty);

// A level-up's burst of gold stars over `at`, hidden until played.
engine::Object& LevelBurst(engine::ui::RectTransform& parent, glm::vec2 at, float radius);

// White bold text with a dark edge, for labels over a coloured back.
inline kit::LabelStyle OnColour(float size, glm::vec2 box)
{
    return {.size = size, .color = kit::palette::White, .black = true, .box = box, .outline = true};
}

} // namespace content::handbook
