#pragma once
// The preview of a box: its cards and odds, and a draw of four at once straight from it, for free, for a video or
// for gems. It rolls on the spot with pity rules of its own, sharing the box's counters, and leaves the pre-rolled
// lists alone.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <string>
#include <vector>

namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework
class GameGachaPopup;

enum class GachaType { Rv = 0, Free = 1, Gem = 2 };

class GameGachaTipPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameGachaTipPopup";
    static constexpr int Cards = 4;

    engine::Ref<GameGachaPopup> parentPopup;
    std::string BoxId;
    engine::Ref<engine::Object> FreeButton;
    engine::Ref<VukFramework::VukAdsBtnRv> RvButton;
    engine::Ref<engine::Object> BuyButton;
    // The gem price on the buy button, and the legend's place among what the box holds (the free box has none).
    engine::Ref<engine::ui::Text> BuyPriceText;
    engine::Ref<engine::Object> LegendPreview;
    std::vector<std::string> _rareIDList, _epicIDList, _taleIDList;

    GachaType gachaType() const { return _gachaType; }
    // Shows the one button of the kind.
    void setGachaType(GachaType type);
    void GachaOpen(const std::string& BoxId);
    void FreeButtonClick();
    void BuyButtonClick();
    void OnRvResult(bool rewarded);
    // Four rarities (0 rare, 1 epic, 2 legend) with the preview's pity.
    std::vector<int> GetGachaValue(const std::string& BoxId);
    std::vector<std::string> GetCacha(const std::vector<int>& cardType);
    void GetCachaType();
    void SetButtonActiveFalse();
    // Whether the free box allows another draw today: none beyond its daily count, and the free one only first.
    static bool FreeBoxOpen(GachaType type);

    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;

private:
    GachaType _gachaType = GachaType::Rv;
    bool drawn_ = false;
};
