/*
 * Declares a component that copies FollowTarget's position while CanShow is set by ShowEmoji and
 * not yet cleared by HideEmoji.
 */
#pragma once
// The emoji bubble over a customer.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

class GameCustomerBubbleUi : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameCustomerBubbleUi";

    engine::Ref<engine::Object> ShowRoot;
    engine::Ref<engine::Object> FollowTarget;
    // ShowEmoji's index picks from here; null entries and indexes out of range light nothing.
    std::vector<engine::Ref<engine::Object>> EmojiChilds;
    bool CanShow = false;

    static GameCustomerBubbleUi* Created(engine::Object& parent);
    void OnUpdate();
    void ShowEmoji(int index, float delay);
    void HideEmoji();
};
