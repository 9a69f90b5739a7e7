/*
 * Messages go to an overlay that the first Log call creates, or to the engine log when only that
 * setting is on. Log uses Instance straight after adding the component, so it relies on OnCreate
 * having set it by then. The overlay keeps a bounded list and rebuilds its whole label for each
 * message.
 */
#include "debug/VukOnGUIDebug.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/service/GlobalSettingData.h"

using VukFramework::GlobalSettingData;

void VukOnGUIDebug::Log(const std::string& message)
{
    const auto& settings = GlobalSettingData::Instance();
    if (settings.EnableGUIDebug) {
        if (!Instance) {
            engine::Object& holder = engine::Object::Create("VukOnGUIDebug");
            engine::Scenes::KeepAcrossLoads(holder);
            holder.Add<VukOnGUIDebug>();
        }
        Instance->AddMessage(message);
    } else if (settings.EnableAnalysisLog) {
        engine::log::Error("{}", message);
    }
}

void VukOnGUIDebug::HideLog()
{
    // OnDestroy clears Instance, so a later Log builds a new overlay.
    if (Instance)
        Instance->object().Destroy();
}

void VukOnGUIDebug::OnCreate()
{
    Instance = this;
    auto& canvas = object().Add<engine::ui::Canvas>();
    canvas.sortingOrder = SortingOrder;
    auto& box = engine::ui::RectTransform::Create("Lines", canvas.rect());
    box.SetAnchors({0, 0}, {1, 1});
    box.SetOffsetMin({12, 0});
    box.SetOffsetMax({-12, -TopGap});
    auto& text = box.object().Add<engine::ui::Text>();
    text.SetFontSize(FontSize);
    text.SetAlignment(engine::TextAlign::TopLeft);
    text.SetWrap(true);
    text.SetColor(engine::ui::Hex("#FFF8EA"));
    text.SetOutline(engine::ui::Hex("#24324A"), 3);
    // The text box spans nearly the whole screen, so it must not catch touches meant for the
    // interface below.
    text.raycastTarget = false;
    label_ = &text;
}

void VukOnGUIDebug::OnDestroy()
{
    // An overlay that is no longer the current one leaves the pointer alone.
    if (Instance == this)
        Instance = nullptr;
}

void VukOnGUIDebug::AddMessage(const std::string& message)
{
    // The oldest message leaves before the new one enters, which holds the list at MaxMessages.
    if (MessageList.size() >= MaxMessages)
        MessageList.pop_front();
    MessageList.push_back(message);
    if (label_)
        label_->SetText(Shown());
}

std::string VukOnGUIDebug::Shown() const
{
    std::string out;
    // An empty message takes a place in the list but gives no line: "a", "", "b" show as two
    // lines.
    for (const std::string& m : MessageList)
        if (!m.empty())
            out += (out.empty() ? "" : "\n") + m;
    return out;
}
