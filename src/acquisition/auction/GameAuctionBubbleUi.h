#pragma once
// A bidder's speech bubble in the auction scene, in one of three layouts: the leftmost picture bidder's, the
// middle ones' (and every 3D bidder's), and the rightmost's. Its background grows to the text's width.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <string>
#include <vector>

class GameAuctionBubbleUi : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameAuctionBubbleUi";
    // The background is this much wider than its line.
    static constexpr float TextMargin = 40;

    int ShowType = 0;
    // One per layout.
    std::vector<engine::Ref<engine::ui::Text>> DialogText;
    std::vector<engine::Ref<engine::ui::Image>> DialogBg;
    bool CanShow = false;

    // A bubble of the given layout under `parent`; null when the template is missing.
    static GameAuctionBubbleUi* Created(engine::Object* parent, int showType);
    // Shows the line, popping the background in; hides it again after `delay` seconds when above 0.
    void ShowDialogText(const std::string& text, float delay);
    void HideDialog();
};
