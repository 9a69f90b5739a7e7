#pragma once
// The result of a purchase: the bought car in a picture, its price-lowering problems ticked as found or missed, the
// grade, the drawings and gems it pays, an offer to renegotiate to a perfect grade, the fair price counted up
// beside the price paid, and the ways on. The rewards are paid when it closes, whichever way it closes.

#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class RenderTexture;
} // namespace engine
namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework

class BuyCarLevelData;
class CarConfig;
class CarData;
class GameIdentifyFinishItem;
class GameSideCarItem;
class OpeData;
class ShowCarItem;

class GameIdentifyFinishPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameIdentifyFinishPopup";
    // CloseState: closed (or off to the rental yard), continue the visit, leave the buy scene.
    static constexpr int Closed = 0, Continue = 1, Leave = 2;
    // tCanPerfect.
    static constexpr int Poor = 1, Good = 2, Perfect = 3;

    // Reasons booked with the gems, and the offers of the two rewarded buttons.
    static constexpr const char* ConvertReason = "图纸转化";
    static constexpr const char* PerfectReason = "完美鉴定奖励";
    static constexpr const char* GoodReason = "良好鉴定奖励";
    static constexpr const char* ExtraBatchReason = "再来一局消耗";
    static constexpr const char* RenegotiatePlace = "内容_Rv重谈";
    static constexpr const char* RecruitPlace = "内容_Rv招募车辆";
    static constexpr const char* RvKind = "内容";
    static constexpr const char* PageAdPlace = "IdentifyFinish";
    // The collection set that may give the renegotiation for free.
    static constexpr int FreeRenegotiateSet = 50004;
    // Tutorial steps: the offer shows from the first, the recruit buttons after the second, with the map's hint
    // step past the third.
    static constexpr int OfferStep = 70010, RecruitStep = 80010, RecruitMapStep = 82009;

    // Set by the opener; receives (CloseState, tCanPerfect) when the popup is destroyed.
    std::function<void(int, int)> CloseStateAc;

    int CloseState = Closed;
    int tCanPerfect = Perfect;

    // What the grade and the payout read of the visit, and what they give.
    struct Award {
        int drawings = 0;      // added to the star's drawings
        int convertedGems = 0; // drawings above the residue, paid as gems
    };
    // Grade of n price-lowering problems of which f were found.
    static int Grade(int n, int f);
    // `awarded` drawings against the `residue` still needed: the excess becomes gems at `gemsPerDrawing` each.
    static Award CapByResidue(int awarded, int residue, int gemsPerDrawing);
    // The gems of a grade, held to what is left of the day's cap (never below 0).
    static int GemsUnderDailyCap(int reward, int earnedToday, int limit);

    // What the popup asks of the rental yard, which may not be there: to look at the challenge award. Nothing
    // until the rental scene connects it.
    struct Hooks {
        static inline std::function<void(const std::string&)> LookAtRentalCar = [](const std::string&) {};
    };

    // The bought car, its model and the buy level of the visit (none outside a buy-level visit).
    std::shared_ptr<CarData> SelfCar;
    std::shared_ptr<CarConfig> SelfConfig;
    std::shared_ptr<BuyCarLevelData> m_SelfLevelData;
    // The car's price-lowering problems, in its order, and how many of them the rows have ticked as found.
    std::vector<std::shared_ptr<OpeData>> opeDatas;
    int OpeDateTrueSize = 0;
    std::vector<engine::Ref<GameIdentifyFinishItem>> ItemList;
    bool m_CanOneMoreRound = false;

    // The buy scene's stage and car, reused from the identification.
    engine::Ref<ShowCarItem> ShowCar;
    engine::Ref<GameSideCarItem> SideCarItem;
    engine::Ref<engine::ui::RawImage> CarImage;
    // What the stage's camera clears its picture to behind the car.
    glm::vec4 PictureBackground{0.141f, 0.196f, 0.290f, 1};
    std::array<std::string, 2> ResultSpriteKeys;
    std::array<std::string, 3> TitleSpriteKeys;
    engine::Ref<VukFramework::VukAdsBtnRv> RvRenegotiateButton, RecruitCarRvBtn;

    template <class T>
    using Ref = engine::Ref<T>;
    using Label = Ref<engine::ui::Text>;
    using Picture = Ref<engine::ui::Image>;
    using Group = Ref<engine::ui::CanvasGroup>;
    using Obj = Ref<engine::Object>;
    Label NameText, YearText, KmText, InCheckText, TipText, RecruitCarText, RecruitCarRvText, PriceText_Start,
        PriceText_End, AwardDrawingSize, AwardGemSize, AwardXPSize, ExtraDrawingSize, ExtraXPSize, RvDrawingSize,
        RvGemSize, RvExpSize, GemUpperLimitText, SurplusCarText, MoneyValueText;
    Picture ResultImage, AwardTitle, AwardDrawingImage, ExtraAwardImage, RvDrawingImage, ChallengeTitleImage,
        PerfectCarImage;
    Label PerfectText;
    // The grade's name under its ribbon, in the award and the challenge results.
    Label AwardTitleText, ChallengeTitleText;
    // The paid extra batch, offered with the way out once the batch has no car left.
    Obj OneMoreRoundBtn;
    Group AwardContent, RvButtonContent, PriceStartRoot, PriceEndRoot;
    Obj InCheckUi, ExtraAwardContent, CollectPropContent, ChallengeContent, PerfectContent, PerfectButton, ElseContent,
        ElseButton, ButtonContent, ContinueBtn, BackBtn, CloseBtn, RecruitCarBtn;
    std::vector<Obj> CarStarS;
    Obj ItemRoot;
    Ref<engine::ParticleSystem> VictoryEffect, FailEffect;

    void ClickChildBtn(const std::string& name) override;
    void RvRenegotiate(bool success);
    void RvRecruitCar(bool success);
    void OnRecruitCar(bool rewarded);
    // The paid extra batch of cars; bound on the template.
    void OnRVButton();
    void ValueShow();
    // Pays what the visit earned, once, whichever way the popup goes.
    void PayOut();
    bool PaidOut() const { return m_Paid; }

protected:
    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ProcessClose() override;
    void OnDestroy() override;

private:
    void Fill();
    void ClearRows();
    engine::Sequence PictureSequence();
    engine::Sequence ResultDisplay();
    engine::Sequence ChallengeBranch();
    engine::Sequence AwardBranch();
    engine::Sequence PriceCount();
    void Block(bool blocked);
    void PopIn(engine::Object& button);
    void PayDrawings(int awarded, engine::ui::Image* from);
    void FlyGemsFrom(engine::Object* from);
    void PayChallenge();
    void OpenExitAffirm();
    void AppendRecruit(bool rewarded);
    int FoundCount() const;

    std::shared_ptr<engine::RenderTexture> m_Picture;
    bool m_Challenge = false;
    bool m_Paid = false;
    bool m_Reported = false;
    bool m_Showing = false;
};
