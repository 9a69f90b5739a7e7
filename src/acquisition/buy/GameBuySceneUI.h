#pragma once
// What the player sees of the buy scene: the car card that the owner dialog fills, the floating label over the
// car, the speech boxes, the stop panel with its success and lose variants and their rewarded buttons, the stopping
// bar, the market panel, the main role's panel with the stop chances, the challenge dialog view and the skip
// button. It holds the current car and its stop chances; the visit's logic is GameBuySceneManager's.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine
namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework

class DialogData;
class GameSideCarItem;

// One row of the market panel.
struct MarketItem {
    engine::Ref<engine::Object> ItemObj;
    engine::Ref<engine::Object> FluctuateImage1, FluctuateImage2; // rise, fall
    engine::Ref<engine::ui::Image> CarImage;
    engine::Ref<engine::ui::Text> CarText, FluctuateText;

    // Fills the row for a model; `Fluctuate` true rolls a rise, false a fall, and writes it to the market panel.
    void setId(const std::string& id, bool Fluctuate);
};

class GameBuySceneUI : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Group = Ref<engine::ui::CanvasGroup>;
    using Label = Ref<engine::ui::Text>;
    using Obj = Ref<engine::Object>;

    static constexpr const char* TemplatePath = "_Ui/GameBuySceneUI";
    static constexpr const char* RvExpertStop = "内容_高手帮收车";
    static constexpr const char* RvExpertStopAfterFail = "内容_高手帮收车2";
    static constexpr const char* RvExpertIdentify = "内容_专家鉴定";
    static constexpr const char* RvChangeCar = "内容_Rv更换车辆";
    static constexpr const char* RvChangeCarAfterFail = "内容_Rv更换车辆2";
    static constexpr const char* RvType = "内容";
    // The main role whose level gives the stop chances.
    static constexpr const char* MainRoleInfo = "90000_90001_0";

    Group UiCanvas;

    // The current car and its stop chances.
    Ref<GameSideCarItem> CurCarItem;
    float CurCarStopRate = 0, CurBuyCarStopRate = 0;
    std::array<float, 6> RateValues{};
    bool isRvIdentify = false;
    // The six per-star chance lines of the main role panel.
    std::string RateTipText;

    // Stop panel.
    Group StopCarButtonCenter;
    Obj StopCarBtnNormal_B, StopCarBtnNormalRV_B, StopCarBtn;
    Label StopCarBtnNormalRV_Tip, RateProbabilltyText, StaminaText, SurplusCarSizeText;
    Ref<VukFramework::VukAdsBtnRv> StopCarBtnRv, StopCarBtnNormalRV;
    Obj CollectPropContent;
    // Main role panel.
    Group RoleDataPopup;
    std::vector<Obj> RoleStars;
    Label RoleLevelText;
    // Success and lose panels.
    Group StopCarSucceedBtnNormal;
    Ref<VukFramework::VukAdsBtnRv> StopCarSucceedBtnRv;
    Group StopCarLoseBtnNormal;
    Obj StopCarLoseBtn_B, StopCarLoseBtnRV_B, StopCarLoseBtn;
    Label StopCarLoseBtnRV_Tip;
    Ref<VukFramework::VukAdsBtnRv> StopCarLoseBtnRv, StopCarLoseBtnRV;
    // Car card.
    Group CarDataPopup;
    Label CarDataNameText, CarDataYearText, CarDataMoneyValueText, CarDataProfitText, CarDataRatebtnText;
    Group CarDataMarketGroup;
    Label CarDataMarketText;
    Obj CarDataMarketArrows1, CarDataMarketArrows2; // fall, rise
    Ref<engine::ui::Image> CarDataFill;
    std::vector<std::shared_ptr<engine::ui::Sprite>> FillSprite;
    std::vector<Obj> Stras;
    Ref<engine::ui::Image> CarDataNameSprite;
    std::vector<std::shared_ptr<engine::ui::Sprite>> NameSprites;
    Group CarDataNameGroup;
    Group CarDataAwardData;
    Label CarDrawingAwardText, CarGemAwardText, CarXpAwardText;
    Ref<engine::ui::Image> CarDrawingAwardImage;
    // Drawing pictures by star (index star - 1); the result popup reads them too.
    std::vector<std::shared_ptr<engine::ui::Sprite>> DrawingSprites;
    // Speech boxes and the flying texts.
    Obj DialogRoot;
    Label DialogText;
    Group DialogButton;
    Label TextAnim1, TextAnim2;
    Obj FtueDialogRoot;
    Label FtueDialogText;
    // Floating label over the car.
    Group CarDialogRoot;
    Ref<engine::ui::Image> starsBgImage;
    std::vector<std::shared_ptr<engine::ui::Sprite>> starsBg;
    Ref<GameSideCarItem> car;
    // Stopping bar.
    Group BuyCarLoging;
    Ref<engine::ui::Image> BuyCarLogingFill;
    // Buttons and effects.
    Obj dialogOpenButton;
    Group SkipDialogButton;
    Obj returnButton;
    Label returnButton_BText;
    Ref<engine::ParticleSystem> VictoryEffect, FailEffect;
    // Challenge view; a line is made under the content from one of two templates, the player's and the others'.
    Group ChallengeScroll;
    Obj ChallengeScrollContent, ChallengeDialogButton, ChallengeOptionButton1, ChallengeOptionButton2, ChallengeButton;
    Label ChallengeOptionText1, ChallengeOptionText2;
    static constexpr const char* MainDialogItem = "_Ui/GameBuySceneUI_MainDialogItem";
    static constexpr const char* ElseDialogItem = "_Ui/GameBuySceneUI_ElseDialogItem";
    // Typing the speech box: characters a second.
    static constexpr float TypeRate = 45;
    // The floating tag's point over a car, in metres above its origin, and its lift above that point in canvas units.
    static constexpr float TagRoofHeight = 1.8f, TagLift = 70, TagGap = 12;
    // The name under which the dialog sheet marks the player's own lines.
    static constexpr const char* MainRoleName = "阿岚";
    static constexpr const char* MainRoleNameKey = "txt_role_ftue_name_1";
    static constexpr const char* FallbackSpeaker = "_RoleIcons/icon_role_001";
    // Market panel. The board shares the right of the screen with the car's card and gives way while it shows.
    std::array<MarketItem, 3> MarketItems;
    Group MarketBoard;

    void Init();
    void Show();
    void Hide();
    void RefreshInfoUi();
    void InitCarDataPopup();
    void SetStarSize(int count);
    void ShowCarDialog(GameSideCarItem& target, float time);
    void HideCarDialog(float time);
    void SetCarDialogPosition();
    void ShowDialog(const std::string& text, std::function<void()> end, float time);
    void HideDialog(float time);
    void ShowFtueDialog(const std::string& text, std::function<void()> end, float time);
    void HideFtueDialog(float time);
    // The flying text: shows `text` at its start, flies it to `targetText`, which then takes it.
    void TextDataAnim(engine::ui::Text& AnimText, const std::string& text, engine::ui::Text& targetText);
    // Reveals entry `id` of the manager's chance fractions on the bar.
    void SetSuccessRate(int id, bool skip);
    void SetCarStopRate(float pStopRate, float pStopRate2);
    void SkipDialogClick();
    void ShowBuyCurButton();
    void HideBuyCurButton();
    void ShowBuyCurSucceedButton();
    void HideBuyCurSucceedButton();
    void ShowBuyCurLoseButton();
    void HideBuyCurLoseButton();
    void HideButton();
    void ShowChallenge();
    void HideChallenge();
    void SetDialogItem(const DialogData& line);
    // The name a dialog line's speaker shows, in the player's language where the game has one.
    static std::string SpeakerName(const std::string& roleName);
    void ChangeSkipBtn(bool pEnable, bool pSetActive, float pAnimTime);
    // The parts of the dialog's steps that the interface plays: the car's name and stars on the card, the market
    // line, the market suffix of the profit text, the award pops, the stopping bar, and the challenge view's
    // options and scrolling.
    void RevealCarName(GameSideCarItem& car);
    void ShowMarketLine();
    std::string MarketSuffix() const;
    void PopAwards();
    void RunStoppingBar(float seconds);
    void HideStoppingBar();
    void ShowChallengeOptions(const std::string& first, const std::string& second);
    void ScrollChallengeToBottom();
    // The six per-star chance lines, one for each star 1..6.
    static std::string ComposeRateTip(const std::array<float, 6>& rates);
    // Results of the rewarded buttons.
    void OnRvResultEvent(bool success);
    void OnRvIdentifyResult(bool success);
    void OnRvChangeCarResult(bool success);

    void Update() override;

protected:
    void OnDestroy() override;

private:
    void SetupRvButton(VukFramework::VukAdsBtnRv* button, const char* key, void (GameBuySceneUI::*handler)(bool));
    void FillCardAt(GameSideCarItem& car);
    void ShowWayOn(const Obj& next, const Obj& swap, const Obj& letGo, const Label& tip);
    void FadeOut(engine::ui::CanvasGroup* group, float time);
    void FadeIn(engine::ui::CanvasGroup* group, float time);
    int CarStar() const;
    glm::vec2 m_DialogHome{0}, m_FlyStart{0};
    float m_Typed = -1;
    bool m_Inited = false;
};
