#pragma once
// Small setters the side-business popups share: each takes a widget that the template may leave out.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace bywork {

// A price that can be paid, and one that cannot.
inline const glm::vec4 PriceInk = engine::ui::Hex("#FFFFFF");
inline const glm::vec4 ShortInk = engine::ui::Hex("#F0524F");
// A price on the cream panel.
inline const glm::vec4 CreamInk = engine::ui::Hex("#24324A");

template <class W>
void SetActive(const engine::Ref<W>& widget, bool active)
{
    if (widget)
        widget->object().SetActive(active);
}

template <class W>
void SetParentActive(const engine::Ref<W>& widget, bool active)
{
    if (widget && widget->object().Parent())
        widget->object().Parent()->SetActive(active);
}

inline void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// The sprite at its native size; a missing sprite leaves the image as it was.
inline void SetIcon(const engine::Ref<engine::ui::Image>& image, const std::string& path)
{
    if (!image)
        return;
    if (auto sprite = engine::Library<engine::ui::Sprite>::Get(path)) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

// The sprite at the image's own size, for pictures in a fixed slot.
inline void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::string& path)
{
    if (!image)
        return;
    if (auto sprite = engine::Library<engine::ui::Sprite>::Get(path))
        image->SetSprite(sprite);
}

} // namespace bywork
