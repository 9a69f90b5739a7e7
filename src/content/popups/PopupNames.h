#pragma once
// The names every popup template is written with, so that a template file says
// `using namespace content::popups::names;` once instead of repeating the same aliases at its head.

#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Resources.h"

namespace content::popups::names {

namespace ui = engine::ui;
namespace palette = kit::palette;
using content::popups::PlacedBox;
using content::popups::PlacedLabel;
using content::popups::PlacedPicture;
using engine::Library;
using engine::Object;
using engine::ui::RectTransform;

} // namespace content::popups::names
