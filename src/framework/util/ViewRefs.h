#pragma once
// Setting what a view holds through its weak references, where a template may have left one empty.

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace VukFramework::views {

inline void SetShown(const engine::Ref<engine::Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

inline void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// Shows an effect and plays every particle system in it from the start.
inline void PlayEffect(const engine::Ref<engine::Object>& effect)
{
    if (!effect)
        return;
    effect->SetActive(true);
    for (engine::ParticleSystem* system : effect->GetAllInChildren<engine::ParticleSystem>())
        system->Play();
}

} // namespace VukFramework::views
