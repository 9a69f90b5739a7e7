/*
 * Writes the version once, at start, to every text component on its own object; version 1.2.0
 * shows as "v 1.2.0".
 */
#include "framework/screen/VukVersionText.h"

#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"

namespace VukFramework {

void VukVersionText::OnStart()
{
    const std::string text = "v " + engine::Application::Version();
    for (auto* label : object().GetAll<engine::ui::Text>())
        label->SetText(text);
}

} // namespace VukFramework
