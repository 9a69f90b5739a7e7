#pragma once
// Tells how a car for hire not yet owned is won, at auction, in a challenge or by signing in, and leads there. Its
// way there shows only when the game has that popup.

#include "data/rental/UnlockType.h"
#include "engine/scene/Ref.h"
#include "framework/popup/VukPopupBase.h"

#include <utility>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Text;
}

class GameCarRentalTipPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameCarRentalTipPopup";
    static constexpr const char* SignInPopup = "_Popup/GameDailyRewardPopup";
    static constexpr const char* ChallengePopup = "_Popup/GameChallengeLevelPopup";
    static constexpr const char* AuctionPopup = "_Popup/GameAuctionPopup";
    static constexpr float ToastHeight = 550;

    // Set by the opener.
    ::UnlockType UnlockType = ::UnlockType::None;

    engine::Ref<engine::ui::Text> TitleText;
    engine::Ref<engine::Object> GoToButton;
    // A picture for each kind of win; only that of the popup's kind shows.
    std::vector<std::pair<::UnlockType, engine::Ref<engine::Object>>> KindPictures;

    void ButtonClick(const std::string& id);
    void ClickChildBtn(const std::string& name) override;

    // The popup the way there opens for a kind of win; empty for a kind that has none.
    static const char* Destination(::UnlockType type);

protected:
    void ProcessStart() override;
};
