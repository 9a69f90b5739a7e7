#pragma once
// Setting a widget through a handle that may have gone: a template that leaves a reference unset, or a widget
// destroyed since, is passed over.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace VukFramework {

inline void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

inline void Show(const engine::Ref<engine::Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace VukFramework
