#pragma once
// Tweens of the interface's properties, alongside those of Tween.h; each belongs to the component it changes.
//
//     tween::Fade(popupGroup, 0, 0.2f).OnComplete([this] { Close(); });
//     tween::AnchorMove(panel, {0, 0}, 0.3f).SetEase(Ease::OutBack);

#include "engine/scene/Tween.h"

#include <glm/glm.hpp>

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
} // namespace engine::ui

namespace engine::tween {

Tween Fade(ui::CanvasGroup& group, float to, float duration);
Tween Fade(ui::Graphic& graphic, float to, float duration);
Tween AnchorMove(ui::RectTransform& rect, glm::vec2 to, float duration);
Tween Size(ui::RectTransform& rect, glm::vec2 to, float duration);
Tween Fill(ui::Image& image, float to, float duration);

} // namespace engine::tween
