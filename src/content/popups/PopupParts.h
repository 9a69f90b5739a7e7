#pragma once
// Pieces the settings and reward popups share: a switch with its two looks, and a card row that names a setting
// beside its icon.

#include "content/kit/Kit.h"
#include "engine/ui/Forward.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace content::popups {

namespace ui = engine::ui;

struct SwitchParts {
    kit::VukCommButtonView* button = nullptr;
    engine::Object* on = nullptr;
    engine::Object* off = nullptr;
};

// A card row: the icon, the setting's name, and at its right a switch made by `make`.
SwitchParts SwitchRow(ui::RectTransform& parent, std::string_view icon, std::string_view key, std::string name,
                      kit::VukCommButtonView& (*make)(engine::Object&));

// A label placed by hand in a parent without a layout: left-aligned when `left` is set.
ui::Text& PlacedLabel(ui::RectTransform& parent, std::string text, glm::vec2 at, glm::vec2 size, kit::LabelStyle style,
                      bool left = false);

// A 9-sliced picture over the whole of `rect`, which takes no taps.
ui::Image& SlicedBack(ui::RectTransform& rect, std::string_view picture);

// A bar of `size` at `at` whose fill the caller drives: the back, and the filled image returned.
ui::Image& FilledBar(ui::RectTransform& parent, glm::vec2 at, glm::vec2 size);

// A list that scrolls up and down: a card of `viewSize` that clips, over a column of rows `rowWidth` wide, a step
// apart, that the caller fills and sizes. Returns the scroll view; the column is its content.
ui::ScrollRect& ScrollList(ui::RectTransform& parent, glm::vec2 viewSize, float rowWidth);
// The same over a grid of cells of one size, `columns` to a row, spread evenly across the view.
ui::ScrollRect& ScrollGrid(ui::RectTransform& parent, glm::vec2 viewSize, glm::vec2 cellSize, int columns);

// A box of `size` placed by hand at `at`.
ui::RectTransform& PlacedBox(ui::RectTransform& parent, std::string name, glm::vec2 at, glm::vec2 size);
// A box of `size` held to the point `anchor` of its parent (0 to 1 on each axis), `at` away from it.
ui::RectTransform& AnchoredBox(ui::RectTransform& parent, std::string name, glm::vec2 anchor, glm::vec2 at,
                               glm::vec2 size);

// The bursts over a result: paper confetti thrown up from `winAt` for a good outcome (named "VictoryEffect"), a grey
// puff that fades at `loseAt` for a poor one ("FailEffect"). Neither plays until told to.
struct ResultBursts {
    engine::ParticleSystem* win = nullptr;
    engine::ParticleSystem* lose = nullptr;
};
ResultBursts ResultEffects(ui::RectTransform& parent, glm::vec2 winAt, glm::vec2 loseAt);

// A small picture placed by hand.
ui::Image& PlacedPicture(ui::RectTransform& parent, std::string_view path, glm::vec2 at, float size);
// The same under a name of its own, by which a popup or a row finds it.
ui::Image& PlacedPicture(ui::RectTransform& parent, std::string name, std::string_view path, glm::vec2 at, float size);

} // namespace content::popups
