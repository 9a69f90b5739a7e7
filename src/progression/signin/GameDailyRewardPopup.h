#pragma once
// The daily sign-in: a calendar of seven days, one claim a calendar day by the device's clock, the first week from
// the new player's table and every week after from the regular one. A claim by video doubles the currencies and
// cards of the day (drawings and hire cars stay single); a hire car won here has a popup of its own that leads to
// its booth. Every reward's picture opens a tip that says what it is.

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "framework/SpecialBtnId.h"
#include "framework/popup/VukPopupBase.h"

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine
namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework
class LoginBonusData;

enum class AwardType { Claimable = 0, UnClaimable = 1, AlreadyReceived = 2 };

// One day of the calendar with up to three rewards; a hire car of the day shows in its own picture.
class GameDailyRewardAwardItem : public engine::Component {
public:
    AwardType awardType = AwardType::Claimable;
    std::shared_ptr<LoginBonusData> loginBonusData;
    engine::Ref<engine::ui::Text> AwardNameText, ValueText, ValueText2, ValueText3;
    engine::Ref<engine::ui::Image> AwardImage, AwardImage2, AwardImage3, CarImage, PigeonImage, Background;

    void InitUi();
    void SetAwardType(AwardType type);
    void SetData(std::shared_ptr<LoginBonusData> data);
    // The picture of a reward kind: a currency's icon, the drawings of a star, a hire car's picture; null otherwise.
    static std::shared_ptr<engine::ui::Sprite> GetSprite(const std::string& kind, int level, const std::string& id);

private:
    void ShowReward(int slot, const std::string& kind, const std::string& amount, int level);
};

class GameDailyRewardPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameDailyRewardPopup";
    static constexpr const char* RvPlace = "内容_每日签到";
    static constexpr const char* RvType = "内容";
    static constexpr const char* RewardReason = "签到奖励";
    static constexpr int Week = 7;

    VukFramework::SpecialBtnId m_SpeBtnId = VukFramework::SpecialBtnId::DailyBouns;
    engine::Ref<VukFramework::VukAdsBtnRv> RvBtn;
    bool RvRewarded = false;
    std::vector<engine::Ref<GameDailyRewardAwardItem>> AwardItems;
    std::map<int, std::shared_ptr<LoginBonusData>> nowDatas;
    engine::Ref<engine::Object> EndTip, ButtonParent;
    std::vector<std::shared_ptr<engine::ui::Sprite>> BgSprites;

    void Init();
    void OnRvResult(bool rewarded);
    void GetAward(const std::string& kind, const std::string& amount, float factor, glm::vec3 position, int level);
    void ClickChildBtn(const std::string& name) override;
    void ClosePopup() override;

    // Whether today's claim is still to be made: the saved next-claim time's day has begun.
    static bool ClaimOpen(engine::DateTime now);
    // The table a claim count reads from: the new player's for the first week, the regular one after.
    static bool NewPlayerWeek(int claims) { return claims < Week; }
    // The new player's week offers no video on its second, fourth and seventh day.
    static bool VideoOffered(int claims)
    {
        return !(NewPlayerWeek(claims) && (claims == 1 || claims == 3 || claims == 6));
    }

protected:
    void ProcessStart() override;
    void ProcessShowFinished() override;

private:
    engine::Sequence ProcessReward();
    bool m_Claiming = false;
};

// The tip of one reward: what it is, how many, and the day that gives it.
class GameAwardTipPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAwardTipPopup";

    engine::Ref<engine::ui::Text> AwardTitle, AwardContent, DayText;
    engine::Ref<engine::ui::Image> AwardImage;

    void GetAward(const std::string& kind, const std::string& amount, int level, int day);
    void ShowProp(int propId);
};

// A hire car won by signing in: its picture and name in a burst, and the way to its booth once the car store is open.
class GameDailyRewardAwardGetPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameDailyRewardAwardGetPopup";
    static constexpr const char* CarStoreArea = "70000";

    std::string CarId;
    engine::Ref<engine::ui::Image> CarImage;
    engine::Ref<engine::ui::Text> CarName;
    engine::Ref<engine::ParticleSystem> VictoryEffect;
    engine::Ref<engine::Object> GolookButton, GolookTip;

    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;
};
