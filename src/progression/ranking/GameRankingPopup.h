#pragma once
// The ranking: six rows, five made-up dealers and the player, whose score is all the cash the dealership has ever
// earned. When the player's total passes the rows above, the player's row climbs and the passed rows step down one
// place each; in first place the player claims the band's gems (three times after a video), which starts the next
// band with the player at the bottom again and fresh rivals dropping in from above.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <memory>
#include <string>
#include <vector>

namespace VukFramework {
class VukAdsBtnRv;
class VukCommButtonView;
} // namespace VukFramework
class RankingData;

// One row: a medal or a place number, a name and a score, on the player's or a rival's background.
class GameRankingItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameRankingItem";

    std::vector<std::shared_ptr<engine::ui::Sprite>> BgSprites;
    std::vector<std::shared_ptr<engine::ui::Sprite>> TopSprites;
    bool isRole = false;
    engine::Ref<engine::ui::Image> BgImage, TopImage;
    engine::Ref<engine::ui::Text> TopText, NameText, ValueText;
    engine::Ref<engine::ui::CanvasGroup> Group;
    float value = 0;
    int TopId = 0;
    std::string NameValue;

    // Fills the row for a 0-based place; an empty name keeps the one it has (the player's own).
    void StartUi(int place, float score, const std::string& name);
    static GameRankingItem* Created(engine::Object& parent);
};

class GameRankingPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameRankingPopup";
    static constexpr const char* RvPlace = "内容_排名三倍领取";
    static constexpr const char* RvType = "排名三倍领取";
    static constexpr const char* AwardReason = "排名奖励";
    static constexpr int Rows = 6;

    engine::Ref<engine::Object> ItemContent;
    std::vector<engine::Ref<GameRankingItem>> Items;
    std::vector<engine::Ref<GameRankingItem>> CSItems;
    std::vector<float> DataRate;
    std::vector<std::string> DataNameRate;
    engine::Ref<engine::Object> Top1Content;
    engine::Ref<engine::ui::Text> Top1Text;
    engine::Ref<VukFramework::VukAdsBtnRv> RvButton;
    engine::Ref<VukFramework::VukCommButtonView> CommonButton;
    // The distance between two places; place p sits at IntervalValue * p.
    float IntervalValue = -150;
    float AnimTime = 0.5f;
    bool IsRole = true;
    bool IsTip = true;
    bool IsReturn = true;

    void UiStart(bool fill);
    void ButtonClick();
    void RvButtonClick(bool earned);
    void GetAwardValue(int multiplier);
    // Refused while the rows are moving.
    void ClosePopup() override;

    // The place the player reaches from `last` with `total`: the highest slot above it whose stored score is below
    // the total (scores fall with the slot), or `last` when none is. A tie passes no one.
    static int ClimbTo(const std::vector<float>& scores, int last, float total);
    // Shows the map's ranking button from its level, lit while first place waits to be taken.
    static void SetRedImageTip();

protected:
    void ProcessStart() override;

private:
    engine::Sequence RankingAmin();
    const RankingData* Band() const;
    void ShowTop1(bool shown);
};
