#pragma once
// The identification popup: the stopped car on its own stage, turned by a finger; the player taps a problem on the
// car, in the papers or in the engine bay, asks the owner about it, and watches the price move on a small chart.
// Five asks; buying needs three. A rewarded expert check asks about every price-lowering problem at once. When it
// goes, the agreed price is written into the car and the opener learns whether it was bought.
//
// The stage and the car belong to the buy scene's driver when there is one (it keeps them for the result popup);
// otherwise the popup makes them and they go with it.

#include "acquisition/identify/IdentifyPriceLine.h"

#include "data/car/OpeType.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct Ray;
class Camera;
class Light;
class Object;
namespace ui {
class Image;
class Text;
class PointerEvent;
} // namespace ui
} // namespace engine
namespace VukFramework {
class GameOperationControl;
class VukAdsBtnRv;
class VukCommButtonView;
} // namespace VukFramework

class BrokenUiItem;
class CarConfig;
class CarData;
class CarOrbit;
class GameCarBrokenBase;
class GameIdentifyLineItem;
class GameSideCarItem;
class OpeData;
class ShowCarItem;

class GameIdentifyCarPopup : public VukFramework::VukPopupBase {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Obj = Ref<engine::Object>;
    using Label = Ref<engine::ui::Text>;
    using Button = Ref<VukFramework::VukCommButtonView>;

    static constexpr const char* TemplatePath = "_Popup/GameIdentifyCarPopup";
    static constexpr const char* LineItemPath = "_Popup/GameIdentifyLineItem";
    static constexpr const char* StateItemPath = "_Popup/GameIdentifyStateItem";
    static constexpr const char* CoverOpenBtnPath = "_Prefab/CoverOpenBtn";
    static constexpr const char* BrokenTipEffectPath = "_Prefab/FtueBrokenTipEffect";
    static constexpr const char* HelpPopupPath = "_Popup/GameIdentifyCarHelpPopup";
    static constexpr const char* SucceedSound = "_Sounds/Identify_Succeed";
    static constexpr const char* LoseSound = "_Sounds/Identify_Lose";
    static constexpr const char* ExpertRvPlace = "内容_专家鉴定2";
    static constexpr const char* ExpertRvType = "内容";
    static constexpr int NotBought = 0, Bought = 1;
    // The collection set whose owners get the hint on the first price-lowering body problem.
    static constexpr int HintCollectSet = 50002;
    // Tutorial steps that gate the popup.
    static constexpr int FtueFirstTapStep = 30010;   // taps on the car count from here
    static constexpr int FtueArrowStep = 40090;      // the idle arrow shows at this step
    static constexpr int FtueLockFrom = 60010;       // taps are the tutorial's own from here...
    static constexpr int FtueLockTo = 60029;         // ...to here
    static constexpr int FtueAutoRotateStep = 70010; // the car turns by itself from here
    static constexpr int FtueCloseStep = 80009;      // the leave button and the idle arrow come after this
    // Camera slots of CamPosList and CamRotList.
    enum CamSlot : int { NormalView = 0, FrontBay = 1, RearBay = 2, Bay10606 = 3, Bay10608 = 4 };
    // The owner portraits "_RoleIcons/icon_role_{0:D3}"; those from WomenFrom on take the second block of given
    // names.
    static constexpr int Portraits = 16, WomenFrom = 12;
    static constexpr float CameraView = 80;
    static inline float DynamicCameraView = 80;

    // Set by the opener in the frame it creates the popup.
    bool AutoCheck = false;
    std::function<void(int)> CloseStateAc;

    int CloseState = NotBought;

    // ---- Rules ----
    IdentifyPriceLine Line;
    // The same numbers by the names the tutorial reads.
    int AskCurNum() const { return Line.AskCurNum; }
    int BuyCurNum() const { return Line.BuyCurNum; }
    int AskMaxNum() const { return Line.AskMaxNum; }
    int m_UpNum = 0, m_KeepNum = 0, m_DownNum = 0;
    int m_NowUpNum = 0, m_NowKeepNum = 0, m_NowDownNum = 0;
    Ref<GameCarBrokenBase> CurBroken;
    bool m_InAskEffect = false;
    bool m_IsRvIdentify = false;

    // ---- View, set by the template ----
    Obj LineRoot;       // the chart's points
    Obj CheckStateRoot; // the outcome icon row
    std::vector<Ref<engine::ui::Image>> CheckStateList;
    std::vector<Ref<GameIdentifyLineItem>> LineList;
    Label CurPriceText, AskNumText, BuyText, CarNameText;
    Obj StarRoot;
    Button AskBtn, BuyBtn, CertificateBtn, HelpBtn, CloseBtn;
    Ref<VukFramework::VukAdsBtnRv> RvCheckBtn;
    Obj AskBtnRoot, BuyBtnRoot; // what pops in once the car is ready
    // The owner's reply and the player's remark, each in its speech bubble.
    Obj OwnerDialog, PlayerDialog;
    Label OwnerDialogText, PlayerDialogText;
    Ref<engine::ui::Image> OwnerFace;      // the owner's portrait beside the reply
    Ref<engine::ui::Image> BrokenSelectUi; // the ring round the selected problem
    Obj ArrowTip;
    Obj ExpertTip; // shown while the expert works
    Ref<VukFramework::GameOperationControl> OpeCtrl;
    // The papers panel and its lines.
    Obj CertificateRoot, CertificateGrid, CertificateRedPoint;
    Label CarKmText, CarYearText, OwnerNameText;
    Ref<engine::ui::Image> RoleIcon;
    int RoleIndex = 1;
    Obj EngineRoot;
    Obj FlyRoot; // where the flying outcome icons are made
    std::vector<glm::vec3> CamPosList{
        {0, 1.2f, -6.2f}, {0, 2.5f, -3.6f}, {0, 2.5f, -3.6f}, {0, 2.4f, -3.8f}, {0, 2.4f, -4.0f}};
    std::vector<glm::vec3> CamRotList{{12, 135, 0}, {25, 90, 0}, {25, 270, 0}, {25, 270, 0}, {25, 270, 0}};

    // ---- Stage ----
    Ref<ShowCarItem> ShowCar;
    Ref<GameSideCarItem> SideCarItem;
    std::shared_ptr<CarConfig> SelfConfig;
    Obj OpenCoverBtn;
    std::map<OpeType, Ref<BrokenUiItem>> BrokenUiItems;
    bool m_OpenCover = false;
    bool m_ShowCertificate = false;
    bool m_AutoRotate = false;
    bool m_EnablePress = false;
    bool m_Draged = false;
    bool m_DragLerp = false;
    glm::vec2 m_DragDelta{0};
    glm::vec2 m_StartPoint{0}, m_LastPoint{0};
    float m_ShowTipTime = 0;
    glm::vec2 NowPosition3D{0};
    // The stage is built, the car ready and the rows made.
    bool StageReady() const { return m_StageReady; }

    // ---- Operations ----
    void ClickChildBtn(const std::string& name) override;
    void ProcessSelectBroken(GameCarBrokenBase* problem);
    void ProcessAskBroken();
    void OnRvProcessAuto(bool success);
    void UpdateAskText();
    void ChangeCover(bool open);
    void ChangeCover(bool open, glm::vec3 closingRotation);
    void OnOpenCoverClick();
    void ClickCertificateChild(OpeType kind);
    void SetYaw(float yaw);
    int GetPosIndex() const;
    // The hood's camera poses are framed on a bay at a set place; the orbit's pivot follows the bay a car really
    // has (a van's short nose, a roadster's low one), so that every body shows its bay as a saloon does.
    static glm::vec3 HoodPivot(glm::vec3 bayLook, bool rear);
    static glm::vec3 FramedBay(bool rear);
    static glm::vec3 LookOverBlock(glm::vec3 block);
    // Taps and drags of the touch area, bound once the stage is ready.
    void ProcessPressEvent(bool down, glm::vec2 pointer);
    void ProcessDragEvent(int state, glm::vec2 pointer, glm::vec2 delta);
    void ProcessTap(glm::vec2 point);

    // The whole numbers min..max in a random order.
    static std::vector<int> GetRandomList(int min, int max);
    // Where the hood button sits from the hood part, and which face shows.
    static glm::vec3 OpenCoverOffset(const std::string& carId);
    // The yaw the expert check turns to for a body or ground problem, or nothing for the papers and the bay.
    static std::optional<float> ExpertYaw(OpeType kind, int index);
    // The field of view for a yaw, from the curve of the game's tuning.
    static float CamViewByYaw(float yaw);
    // Whether a tutorial step lets the player tap the car and the papers.
    static bool FtueAllowsTaps(int step)
    {
        return step >= FtueFirstTapStep && (step < FtueLockFrom || step > FtueLockTo);
    }

    void Update() override;
    void LateUpdate() override;

protected:
    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ProcessClose() override;
    void OnDestroy() override;

private:
    engine::Sequence StageSequence();
    engine::Sequence ProcessAskResult();
    engine::Sequence ProcessAutoCheck();
    engine::Sequence ExpertTurn(std::shared_ptr<OpeData> problem);
    void OpenView();
    void BuildStateRow();
    void BuildChart();
    void InitOwner();
    void InitCertificate();
    void NameOwner(BrokenUiItem& row);
    void ShowCertificate(bool show);
    void MovePrice(float ratio, int outcome);
    void AnimateChart(int from, int to);
    void SlideChart();
    void MarkAsked(GameCarBrokenBase& problem, bool expert);
    void SetIconAnimation(int outcome, glm::vec3 worldPoint, float time, float value);
    void HighlightRows(GameCarBrokenBase* problem);
    // Puts each engine-bay row beside its problem as the open hood's camera sees it.
    void PlaceEngineRows();
    void ResetHighlightedRows();
    void ShowVisualsForHood(bool open);
    void HideBrokenVisuals();
    void ChangeCamPos(glm::vec3 position, glm::vec3 rotation, glm::vec3 look, std::function<void()> done, float longest,
                      glm::vec3 pivot);
    // Where the open hood's camera looks: a little above this car's own engine block, in the stage's car space.
    glm::vec3 BayLook(bool rear) const;
    void ChangeCoverBtns();
    void ChangeOpenCoverBtn();
    void Block(bool blocked);
    void PopBubble(engine::Object& bubble);
    void SetLights(bool identifying);
    void Toast(const std::string& key, int value = -1);
    CarOrbit* Orbit() const;
    engine::Camera* StageCamera() const;
    GameCarBrokenBase* VisualOf(OpeType kind) const;
    // The problem a tap along `ray` picks: the first tap box before, or just under, the first surface it meets.
    GameCarBrokenBase* ProblemOnRay(const engine::Ray& ray) const;
    // A point of the stage on the popup's interface.
    glm::vec3 OnInterface(glm::vec3 world) const;

    bool m_StageReady = false;
    bool m_Written = false;
    std::shared_ptr<CarData> m_Car;
    // What the popup made itself, and what it switched off, to put back when it goes.
    bool m_OwnsStage = false;
    Obj m_OwnLight;
    std::vector<Ref<engine::Camera>> m_CoveredCameras;
    std::vector<Ref<engine::Light>> m_DimmedLights;
    // Where the show camera looks, in the car's space.
    glm::vec3 m_LookTarget{0};
};
