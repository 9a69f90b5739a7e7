/*
 * Shows the front item of the waiting list as a turning model on a stage of its own and lets the
 * player deal with it once. ProcessStart runs Opening, which builds the stage, has Load choose the
 * item and then covers the cameras below. An ordinary item ends in Sell or Discard, a box in
 * Discard or in OpenBox, whose OpenSequence reveals the content and has Grant pay it. m_Dealt
 * shuts out the other outcomes once one has begun, while OpenBoxState, saved with the item,
 * carries paid steps over a restart. ProcessClose and OnDestroy both undo the camera cover and the
 * subscription.
 */
#include "progression/props/GameNewPropPopup.h"

#include "car/CarOrbit.h"
#include "car/ShowCarItem.h"
#include "data/GameData.h"
#include "data/config/GameConfig.h"
#include "data/props/BoxLotteryGLD.h"
#include "data/props/PropConfigGLD.h"
#include "data/props/PropData.h"
#include "data/props/PropSaveData.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/fly/FlyEffects.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/input/GameOperationControl.h"
#include "framework/keys/VukKeys.h"
#include "framework/popup/VukDialogManager.h"
#include "map/GameMapSceneManager.h"
#include "progression/RewardFlight.h"
#include "progression/offers/GameRvEvent.h"
#include "progression/props/GamePropHandler.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace VukFramework;
using engine::Object;
using engine::Ref;

namespace {

constexpr float StageFieldOfView = 30;
constexpr float StageFarClip = 300;
constexpr glm::vec3 CameraAt{0, 0.5f, -1}, CameraTurn{20, 0, 0};
constexpr float StartYaw = 135;
constexpr int StageDepth = 80;
// The auto-rotation is a turn of (2, 0) a frame at sixty frames a second.
constexpr glm::vec2 AutoTurn{2, 0};
constexpr float FramesPerSecond = 60;
constexpr float SpinOutDecay = 10;
constexpr float PopTime = 0.3f;
// The picture lands after 0.6 s and is hidden at 0.8 s, so it rests on the button for 0.2 s.
constexpr float FlyTime = 0.6f, FlyScale = 0.2f, FlyHide = 0.8f;
constexpr float CashFlyWait = 1;
constexpr const char* ShortageOffer = "RV1001";
constexpr const char* ShortageTip = "txt_not_cash_tips";
constexpr const char* PageAdPlacement = "GetPropReward_3";
// Kept in a waiting box's OpenBoxState, so that a restart neither charges its check nor its crowbar twice.
constexpr int CheckPaid = 1, OpenPaid = 2;

void Show(const Ref<Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

void SetText(const Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void ScaleTo(const Ref<Object>& o, float scale)
{
    if (o)
        o->transform().SetLocalScale(glm::vec3(scale));
}

// Grows from whatever scale the object has now, so callers set it to 0 with ScaleTo first where it
// should appear from nothing. Killing the old tweens keeps two of them from driving one scale.
void PopIn(const Ref<Object>& o)
{
    if (!o)
        return;
    engine::tween::Kill(*o);
    engine::tween::Scale(o->transform(), 1, PopTime).SetEase(engine::Ease::OutBack);
}

const PropConfigGLD* ConfigOf(int propId)
{
    auto& configs = GameData::Instance().AllPropConfigDic;
    auto it = configs.find(propId);
    return it != configs.end() ? it->second.get() : nullptr;
}

// The waiting list's index of `prop`, or -1: the tutorial may put a prop in front of the one shown.
int WaitingIndex(const std::shared_ptr<PropData>& prop)
{
    // The search compares pointers, not ids, so two waiting props with the same id stay apart.
    const auto* save = GameData::Instance().PropSaveData.get();
    if (!save || !prop)
        return -1;
    auto& waiting = save->WaitPropList;
    auto it = std::find(waiting.begin(), waiting.end(), prop);
    return it != waiting.end() ? int(it - waiting.begin()) : -1;
}

bool ShownPopup(const VukPopupBase& popup)
{
    // Also true once the popup is closing. The sequences wait for it so that ClosePopup does not
    // come while the popup is still opening.
    return popup.State() != PopupState::Showing && popup.State() != PopupState::Created;
}

} // namespace

// Half the price times the level squared, rounded down: a price of 15 at level 3 gives 15 * 9 / 2
// = 67. Negative input counts as 0. The product is made in long long and capped at INT_MAX, so a
// high level does not wrap the int result.
int GameNewPropPopup::SalePrice(int sellPrice, int level)
{
    const long long product = (long long)std::max(0, sellPrice) * std::max(0, level) * std::max(0, level) / 2;
    return int(std::min<long long>(product, INT_MAX));
}

// The order of the tests is the rule: a drawing wins over a prop, and a prop over an asset.
// OpenSequence and Grant both choose by this, so what is shown and what is paid agree. None stands
// for a prop, which has a model and no icon slot, while Empty means that the row names no reward.
PropRewardSlot GameNewPropPopup::RewardSlot(const BoxLotteryGLD& row)
{
    if (row.DrawingStar > 0)
        return PropRewardSlot::Drawing;
    if (row.PropId > 0)
        return PropRewardSlot::None;
    if (row.AssetId.empty())
        return PropRewardSlot::Empty;
    if (row.AssetId == VukKeys::AssetKey_Cash)
        return PropRewardSlot::Cash;
    if (row.AssetId == VukKeys::AssetKey_Gem)
        return PropRewardSlot::Gem;
    if (row.AssetId == VukKeys::AssetKey_RecruitCard)
        return PropRewardSlot::RecruitCard;
    if (row.AssetId == VukKeys::AssetKey_IdentifyCard)
        return PropRewardSlot::IdentifyCard;
    if (row.AssetId == VukKeys::AssetKey_BuyCarCard)
        return PropRewardSlot::BuyCarCard;
    // An asset id that matches none of the slots ends here too; OpenSequence then shows no icon
    // and Grant pays nothing.
    return PropRewardSlot::None;
}

// ---- Opening ----

void GameNewPropPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    // Both rewarded buttons are set up alike, one key serving as AnalysisKey, RvKey and RvPlace;
    // they differ in the key and in the handler. A button that is not there is skipped.
    for (auto [button, key, handler] : {std::tuple{RvBtn.Get(), SellRvKey, &GameNewPropPopup::OnRvResult},
                                        std::tuple{OpenRvBtn.Get(), OpenRvKey, &GameNewPropPopup::OnOpenRvResult}})
        if (button) {
            button->AnalysisKey = button->RvKey = button->RvPlace = key;
            button->RvType = RvType;
            button->OnRewardAc.Add(this, handler);
        }
    VukEvents::PowerChangeAc.Add(this, &GameNewPropPopup::OnPowerChange);
    m_Subscribed = true;
    engine::StartSequence(*this, Opening());
}

engine::Sequence GameNewPropPopup::Opening()
{
    if (!ShowProp)
        BuildStage();
    co_await engine::NextFrame();
    co_await Load();
    // Comes after Load, so the cameras below keep drawing until the popup has its own picture to
    // show.
    CoverCameras(true);
    if (OpeCtrl) {
        // The control holds these callbacks, so they keep the popup by Ref and test it before each
        // use.
        OpeCtrl->OnPressEvent = [self = Ref<GameNewPropPopup>(this)](bool down, const engine::ui::PointerEvent& e) {
            if (self)
                self->OnPress(down, e.position);
        };
        OpeCtrl->OnDragEvent = [self = Ref<GameNewPropPopup>(this)](int phase, const engine::ui::PointerEvent& e) {
            if (self)
                self->OnDrag(phase, e.delta);
        };
    }
}

void GameNewPropPopup::BuildStage()
{
    // Without a stage ShowProp stays null. The methods that use it test for that, so the item can
    // still be sold, opened or discarded with no picture.
    ShowCarItem* item = ShowCarItem::CreateUiPreview(StageLayers, StageDepth, true);
    if (!item) {
        engine::log::Error("GameNewPropPopup: no stage for the item");
        return;
    }
    ShowProp = item;
    // The cars' stage brings the repair room round it; an item floats alone.
    if (item->TrumpRelates)
        item->TrumpRelates->SetActive(false);
    if (item->CarmreTransform) {
        item->CarmreTransform->transform().SetLocalPosition(glm::vec3(0));
        item->CarmreTransform->transform().SetLocalEuler(glm::vec3(0));
    }
    if (engine::Camera* camera = item->ShowCamera.Get()) {
        camera->farClip = StageFarClip;
        // The field of view is scaled by the same CamViewFactor that ChangeCamPos uses, so a move
        // between views starts and ends on one scale.
        camera->fieldOfView = GameManager::CamViewFactor * StageFieldOfView;
        camera->transform().SetLocalPosition(CameraAt);
        camera->transform().SetLocalEuler(CameraTurn);
        camera->depth = StageDepth;
        // Clear to nothing: the popup's picture shows the item alone over its glow.
        camera->clear = engine::ClearMode::Color;
        camera->background = glm::vec4(0);
        // One sample: the picture is drawn at nearly twice the size it shows at, which smooths its edges already.
        camera->target = ShowCarItem::CreatRt(ShowCarItem::StageTextureSize, ShowCarItem::StageTextureSize, 1);
        // One above the stage camera, so that it draws after it.
        if (item->UICamera)
            item->UICamera->depth = camera->depth + 1;
        if (Object* mount = camera->object().Parent(); mount && engine::Resources::HasTemplate(LightPath))
            PropLight = engine::Resources::Instantiate(LightPath, mount);
    }
    if (CarOrbit* orbit = item->OrbitPitchYaw.Get()) {
        // Closing the pitch range at 0 leaves yaw as the one way for the item to turn.
        orbit->minPitch = orbit->maxPitch = orbit->pitch = 0;
        // The popup turns it from its own touch surface.
        orbit->dragToTurn = false;
        orbit->SetYaw(StartYaw);
    }
}

engine::Sequence GameNewPropPopup::Load()
{
    // Hidden until it is given the stage's texture further down, so no blank picture shows while
    // the item loads.
    if (PropImage)
        PropImage->SetEnabled(false);
    Show(CheckBtn, false);
    Show(OpenBtn, false);
    // Set to 0 here so that PopIn, called once the item is placed, has something to grow from.
    for (auto* o : {ToolTimeText.Get(), DiscardBtn.Get(), SellBtn.Get()})
        ScaleTo(o, 0);
    if (RvBtn)
        ScaleTo(&RvBtn->object(), 0);

    GameData& game = GameData::Instance();
    // Must run first: PropSaveData is used on the next line without a null test.
    game.InitPropRecord();
    auto& waiting = game.PropSaveData->WaitPropList;
    // Saved items of an id no sheet has, or boxes whose content row is gone, are logged and dropped.
    while (!waiting.empty()) {
        const auto& first = waiting.front();
        const PropConfigGLD* config = first ? ConfigOf(first->PropId) : nullptr;
        const bool box = first && first->PropId <= PropData::LastBoxId;
        // A box passes only if its content row exists, because the lookup of BoxLottery further
        // down uses the found entry without testing it.
        const bool content = !box || game.AllBoxLotteryDic.count(first->BoxLotteryId) > 0;
        if (config && content)
            break;
        engine::log::Error("GameNewPropPopup: waiting item {} box content {} is in no sheet; dropped",
                           first ? first->PropId : 0, first ? first->BoxLotteryId : 0);
        // Runs after the log line, since first refers to the entry being removed. The loop ends
        // only because this takes the front entry out.
        game.RemoveWaitProp(0, RemoveState);
    }
    if (waiting.empty()) {
        co_await engine::Until([this] { return ShownPopup(*this); });
        ClosePopup();
        co_return;
    }
    // A shared pointer, so the item stays usable after it has left the waiting list; Grant and the
    // ad check run after that point.
    SelfData = waiting.front();
    SelfConfig = ConfigOf(SelfData->PropId);
    m_CanBox = SelfData->PropId <= PropData::LastBoxId;
    Show(Root1, !m_CanBox);
    Show(Root2, m_CanBox);
    SetText(PropNameText, SelfConfig->GetPropName());
    SetText(PropTipText, SelfConfig->GetPropDes(1));
    const int level = GameData::Level.Get();
    if (m_CanBox) {
        BoxLottery = game.AllBoxLotteryDic.find(SelfData->BoxLotteryId)->second.get();
        // The check costs more with the level, in a straight line: a CheckBoxPrice of 50 at level
        // 4 gives 200.
        CheckPrice = GameConfig::Instance()->CheckBoxPrice * float(level);
        SetText(CheckPriceText, VukKeys::GetStringStr(CheckPrice, 2));
        // The comparison is the index: 0 when the cash is enough, 1 when it falls short.
        if (CheckPriceText)
            CheckPriceText->SetColor(CheckPriceColors[VukKeys::GetCurrency(VukKeys::AssetKey_Cash) < CheckPrice]);
        ShowToolButtons();
    } else {
        PropPrice = float(SalePrice(SelfData->SellPrice, level));
        SetText(PropPriceText, VukKeys::GetStringStr(PropPrice, 2));
        // Multiplied as double, for the text alone; Sell works out the paid amount again from
        // PropPrice.
        SetText(MulPriceText, VukKeys::GetStringStr(double(PropPrice) * SellMultiple, 2));
    }
    PropGo = PlaceModel(SelfData->PropId, ModelLayer);
    // The model may be missing, in which case the popup goes on with the texts and buttons alone.
    if (PropGo)
        if (auto* handler = PropGo->Get<GamePropHandler>())
            handler->InitHandler(SelfData);
    co_await engine::NextFrame();

    if (m_CanBox) {
        // Restored from the saved bit, so a box checked before a restart offers no second check.
        m_Checked = (SelfData->OpenBoxState & CheckPaid) != 0;
        Show(CheckBtn, !m_Checked);
        Show(OpenBtn, true);
        ScaleTo(CheckBtn, 0);
        ScaleTo(OpenBtn, 0);
    }
    if (PropImage && ShowProp && ShowProp->ShowCamera && ShowProp->ShowCamera->target) {
        PropImage->SetTexture(ShowProp->ShowCamera->target->Color());
        PropImage->SetEnabled(true);
    }
    for (auto* o : {ToolTimeText.Get(), DiscardBtn.Get(), SellBtn.Get()})
        PopIn(o);
    if (RvBtn)
        PopIn(&RvBtn->object());
    if (m_CanBox && !m_Checked)
        PopIn(CheckBtn);
    if (m_CanBox)
        PopIn(OpenBtn);
    // A hint paid for before a restart is shown again, not sold again.
    if (m_Checked && BoxLottery) {
        SetText(DialogText, BoxLottery->GetCheckTip());
        Show(DialogRoot, true);
        PopIn(DialogRoot);
    }
}

// Used for the waiting item and again for a box's prize, on different layers. Returns null for an
// unknown id, a missing stage or a model with no template, and callers must allow for that.
Object* GameNewPropPopup::PlaceModel(int propId, int layer)
{
    const PropConfigGLD* config = ConfigOf(propId);
    Object* parent = ShowProp && ShowProp->ItemParent ? ShowProp->ItemParent.Get() : nullptr;
    if (!config || !parent)
        return nullptr;
    const std::string path = config->GetModelPath();
    if (!engine::Resources::HasTemplate(path)) {
        engine::log::Warn("GameNewPropPopup: no model {} yet for item {}", path, propId);
        return nullptr;
    }
    Object* model = engine::Resources::Instantiate(path, parent);
    if (!model)
        return nullptr;
    model->SetLayerRecursive(layer);
    // A ScaleFactor of 0 or less counts as 1, so an unset value does not make the model vanish.
    const float scale = config->ScaleFactor > 0 ? config->ScaleFactor : 1;
    model->transform().SetLocalScale(glm::vec3(scale));
    model->transform().SetLocalPosition({0, config->Height, 0});
    model->transform().SetLocalEuler({config->Angle, 0, 0});
    return model;
}

void GameNewPropPopup::ShowToolButtons()
{
    // With no crowbar the rewarded opening stands where the open button would.
    const int tools = VukKeys::GetPower(VukKeys::AssetKey_BoxTool);
    // A box already paid for keeps its open button even with no tool left. Unpaid, 0 tools brings
    // up the rewarded button and 2 tools the open button, never both from this method.
    const bool paid = SelfData && (SelfData->OpenBoxState & OpenPaid) != 0;
    if (OpenRvBtn)
        OpenRvBtn->object().SetActive(!paid && tools < 1);
    Show(OpenBtn, paid || tools > 0);
}

void GameNewPropPopup::OnPowerChange(const std::string& energy, int /*change*/)
{
    // OpenBox sets m_Dealt and clears m_AutoRotate before it spends the tool, so a change of the
    // tool count from then on cannot bring the buttons back during the opening.
    if (energy != VukKeys::AssetKey_BoxTool || !m_AutoRotate || !m_CanBox || m_Dealt)
        return;
    ShowToolButtons();
}

// ---- Outcomes ----

bool GameNewPropPopup::Busy() const
{
    // True also while SelfData is still null, so taps and ad results that arrive before Load has
    // chosen an item are refused.
    return m_Dealt || !SelfData || State() == PopupState::Closing || State() == PopupState::Destroyed;
}

void GameNewPropPopup::ClickChildBtn(const std::string& name)
{
    if (name == "SellBtn") {
        if (!Busy() && !m_CanBox)
            engine::StartSequence(*this, Sell(1));
    } else if (name == "CheckBtn") {
        CheckBox();
    } else if (name == "OpenBtn") {
        OpenBox();
    } else if (name == "DiscardBtn") {
        Discard();
    } else if (name == "OkBtn") {
        // Only raises a flag; OpenSequence is waiting for it and carries on from there.
        m_Continue = true;
    } else if (name == "HelpBtn") {
        if (auto* dialogs = VukDialogManager::Instance; dialogs && engine::Resources::HasTemplate(HelpPopupPath))
            dialogs->CreateNewDialog(HelpPopupPath);
    } else {
        VukPopupBase::ClickChildBtn(name);
    }
}

void GameNewPropPopup::OnRvResult(bool rewarded)
{
    // Busy is tested again here because the ad's result arrives later than the tap, and the item
    // may have been dealt with in between.
    if (rewarded && !Busy() && !m_CanBox)
        engine::StartSequence(*this, Sell(SellMultiple));
}

engine::Sequence GameNewPropPopup::Sell(int multiple)
{
    // Set before the first wait, so that a second tap or an ad result during the waits below finds
    // the popup busy.
    m_Dealt = true;
    VukEvents::CollectPropAc.Raise(SelfData->PropId);
    // A PropPrice of 67 with a multiple of 3 pays 201; the plain sale passes 1.
    const float amount = PropPrice * float(multiple);
    VukKeys::AddAsset(VukKeys::AssetKey_Cash, amount, SellReason);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Cash, amount, 1);
    // The multiple also tells which button was used, and so where the cash flies from.
    Object* from = multiple < 2 ? SellBtn.Get() : RvBtn ? &RvBtn->object() : nullptr;
    if (from)
        RewardFlight::ToBar(VukKeys::AssetKey_Cash, *from);
    // The payment and the removal stand together with no wait between them, so no frame passes
    // with the item both paid and still waiting.
    GameData::Instance().RemoveWaitProp(WaitingIndex(SelfData), RemoveState);
    co_await engine::NextFrame();
    CheckGetPropPageAd();
    co_await engine::Until([this] { return ShownPopup(*this); });
    ClosePopup();
}

// Serves boxes and ordinary items alike. It pays nothing and does not count towards the page ad.
void GameNewPropPopup::Discard()
{
    if (Busy())
        return;
    m_Dealt = true;
    GameData::Instance().RemoveWaitProp(WaitingIndex(SelfData), RemoveState);
    ClosePopup();
}

void GameNewPropPopup::CheckBox()
{
    if (Busy() || !m_CanBox || m_Checked || !BoxLottery)
        return;
    // Too little cash leads to an offer and leaves the box unchanged, so the player can try again
    // afterwards.
    if (VukKeys::GetCurrency(VukKeys::AssetKey_Cash) < CheckPrice) {
        GameRvEvent::AssetRVTip(ShortageOffer, ShortageTip);
        return;
    }
    m_Checked = true;
    // The bit is added with |= so that OpenPaid, if set, survives. It is saved before the cash is
    // taken, and Load reads it back to show the hint again.
    SelfData->OpenBoxState |= CheckPaid;
    GameData::Instance().SavePropRecord();
    ScaleTo(CheckBtn, 0);
    VukKeys::AddAsset(VukKeys::AssetKey_Cash, -CheckPrice, CheckReason);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Cash, -CheckPrice, 0);
    if (CheckPriceText)
        GameAssetExpendTip::Show(CheckPriceText->transform().Position(), VukKeys::AssetKey_Cash, -CheckPrice);
    SetText(DialogText, BoxLottery->GetCheckTip());
    Show(DialogRoot, true);
    ScaleTo(DialogRoot, 0);
    PopIn(DialogRoot);
    if (CheckBtn) {
        if (auto* image = CheckBtn->Get<engine::ui::Image>(); image && GameManager::Instance)
            image->SetMaterial(GameManager::Instance->GrayMat);
        if (auto* button = CheckBtn->Get<VukCommButtonView>())
            button->handleButtonClick = false;
    }
}

void GameNewPropPopup::OpenBox()
{
    if (Busy() || !m_CanBox || !BoxLottery)
        return;
    const bool paid = (SelfData->OpenBoxState & OpenPaid) != 0;
    // The tool is needed only for a box that has not been paid for; a paid one goes straight to
    // its opening.
    if (!paid && VukKeys::GetPower(VukKeys::AssetKey_BoxTool) <= 0)
        return;
    m_Dealt = m_Opening = true;
    ScaleTo(OpenBtn, 0);
    // Stops LateUpdate's idle turn, so the box holds still for its animation unless it is dragged.
    m_AutoRotate = false;
    Show(ReturnButton, false);
    if (!paid) {
        VukKeys::AddPower(VukKeys::AssetKey_BoxTool, -1, ToolReason);
        VukKeys::UpdatePowerBar(VukKeys::AssetKey_BoxTool, -1, 0);
        // Until its content is granted the box is opened already: a restart opens it again for nothing.
        SelfData->OpenBoxState |= OpenPaid;
        GameData::Instance().SavePropRecord();
    }
    engine::StartSequence(*this, OpenSequence());
}

void GameNewPropPopup::OnOpenRvResult(bool rewarded)
{
    if (!rewarded || Busy() || !m_CanBox)
        return;
    const int cap = VukKeys::PowerMaxUnlocked(VukKeys::AssetKey_BoxTool);
    VukKeys::AddPower(VukKeys::AssetKey_BoxTool, cap, ToolReason);
    VukKeys::UpdatePowerBar(VukKeys::AssetKey_BoxTool, cap, 0);
    OpenBox();
    VukKeys::AddPower(VukKeys::AssetKey_BoxTool, cap, ToolReason);
    VukKeys::UpdatePowerBar(VukKeys::AssetKey_BoxTool, cap, 0);
}

engine::Sequence GameNewPropPopup::OpenSequence()
{
    // A pop-in may still be running on the dialog; it is stopped before the dialog is hidden.
    if (DialogRoot)
        engine::tween::Kill(*DialogRoot);
    for (auto* o : {DialogRoot.Get(), CheckBtn.Get(), OpenBtn.Get(), ToolTimeText.Get(), DiscardBtn.Get()})
        Show(o, false);
    if (OpenRvBtn)
        OpenRvBtn->object().SetActive(false);
    float d = 0;
    // The handler returns the animation's length in seconds, which times the whole reveal. With no
    // model or handler d stays 0 and the content appears almost at once.
    if (PropGo)
        if (auto* handler = PropGo->Get<GamePropHandler>())
            d = handler->PlayOpenBoxAnim();
    co_await engine::Seconds(d);
    co_await engine::NextFrame();

    const BoxLotteryGLD& row = *BoxLottery;
    // Drawn once and passed on to Grant, so the amount paid is the one shown. It is not saved: a
    // box reopened after a restart draws again.
    const int amount = row.RandomReward();
    const PropRewardSlot slot = RewardSlot(row);
    const size_t k = size_t(slot);
    if (slot == PropRewardSlot::Drawing) {
        Show(RewardRoot, true);
        Show(RewardIcons[k], true);
        // Stars count from 1 and sprites from 0: star 3 takes index 2. A star beyond the sprites
        // leaves the icon's own picture.
        const size_t star = size_t(std::max(1, row.DrawingStar) - 1);
        if (RewardIcons[k] && star < DrawingSprites.size())
            if (auto* image = RewardIcons[k]->Get<engine::ui::Image>())
                image->SetSprite(DrawingSprites[star]);
        SetText(RewardTexts[k], VukKeys::GetStringStr(amount, 2));
    } else if (row.PropId > 0) {
        PrizeGo = PlaceModel(row.PropId, PrizeLayer);
        if (const PropConfigGLD* prize = ConfigOf(row.PropId)) {
            SetText(PropNameText, prize->GetPropName());
            SetText(PropTipText, prize->GetPropDes(1));
        }
    } else if (slot != PropRewardSlot::None) {
        Show(RewardRoot, true);
        Show(RewardIcons[k], true);
        // An empty box shows its icon without an amount.
        if (slot != PropRewardSlot::Empty)
            SetText(RewardTexts[k], VukKeys::GetStringStr(amount, 2));
    }
    // The root is active only where a branch above has shown an icon; a prop prize is seen as a
    // model instead.
    if (RewardRoot && RewardRoot->ActiveSelf()) {
        ScaleTo(RewardRoot, 0);
        PopIn(RewardRoot);
    }
    // The box stays beside its content for half the animation's length again: with d = 2 the
    // content shows after about 2 s and the box goes 1 s later.
    co_await engine::Seconds(d * 0.5f);

    Show(PropGo, false);
    // Cleared just before the button appears, so that an earlier tap does not skip the reveal.
    m_Continue = false;
    Show(OkBtn, true);
    ScaleTo(OkBtn, 0);
    PopIn(OkBtn);
    co_await engine::Seconds(PopTime);
    co_await engine::Until([this] { return m_Continue; });

    ChangeCanvas(true, false, 1, -1);
    // The prize flies over the map to the collection button.
    CoverCameras(false);
    if (bgCanvas)
        bgCanvas->object().SetActive(false);
    Show(Root, false);
    // The box leaves the list in the frame its content is granted, so that a restart finds one or the other.
    GameData::Instance().RemoveWaitProp(WaitingIndex(SelfData), RemoveState);
    // Awaited, because the popup has to stay alive while its picture or icon flies.
    co_await Grant(amount);
    m_Opening = false;
    CheckGetPropPageAd();
    co_await engine::Until([this] { return ShownPopup(*this); });
    ClosePopup();
}

// Follows the same branches as the reveal in OpenSequence. Each one ends in a wait, except for
// slots that pay nothing, so the caller closes only when the reward has had its moment on screen.
engine::Sequence GameNewPropPopup::Grant(int amount)
{
    const BoxLotteryGLD& row = *BoxLottery;
    const PropRewardSlot slot = RewardSlot(row);
    if (slot == PropRewardSlot::Drawing) {
        GameData::SetDrawingSize(row.DrawingStar, amount);
        co_await engine::NextFrame();
        co_return;
    }
    if (row.PropId > 0) {
        // The prop is granted before its flight starts, so it does not depend on the picture or on
        // the button being there.
        if (auto prize = PropData::CreatePropData(row.PropId))
            GameData::Instance().GetProp(prize, 1);
        auto& buttons = VukKeys::SpBtnDic;
        auto it = buttons.find(SpecialBtnId::CollectProp);
        // The flight needs a target on screen; with the button missing or hidden it is left out,
        // and the wait below still runs.
        if (PropImage && it != buttons.end() && it->second && it->second->object().ActiveInHierarchy()) {
            Object& picture = PropImage->object();
            FlyEffects::MoveTo(picture, it->second->transform().Position(), true, FlyTime)
                .SetEase(engine::Ease::InOutQuad);
            engine::tween::Scale(picture.transform(), FlyScale, FlyTime);
            engine::tween::Delay(picture, FlyHide, [p = Ref<Object>(&picture)] {
                if (p)
                    p->SetActive(false);
            });
        }
        co_await engine::Seconds(FlyHide);
        co_await engine::NextFrame();
        co_return;
    }
    if (slot == PropRewardSlot::None || slot == PropRewardSlot::Empty)
        co_return;
    VukKeys::AddAsset(row.AssetId, float(amount), BoxReason);
    // Only cash and gems with a bar on screen get a flight and the longer wait. Other assets are
    // added in the same way but finish after one frame.
    const bool bar = (slot == PropRewardSlot::Cash || slot == PropRewardSlot::Gem) &&
                     VukCurrencyBarControl::GetCurrencyBar(row.AssetId);
    if (bar) {
        VukKeys::UpdateAssetBar(row.AssetId, float(amount), 1);
        if (const auto& icon = RewardIcons[size_t(slot)])
            RewardFlight::ToBar(row.AssetId, *icon);
        co_await engine::Seconds(CashFlyWait);
    } else {
        VukKeys::UpdateAssetBar(row.AssetId, float(amount), 0);
        co_await engine::NextFrame();
    }
}

// Counts items sold or opened. With an AdEvery of 3 the first two calls store 1 and 2, and the
// third plays the ad and starts again from 0. The count goes back to 0 even if there is no
// GameManager to play it.
void GameNewPropPopup::CheckGetPropPageAd()
{
    const int count = GameData::GetPropRewardNum.Get() + 1;
    if (count < AdEvery) {
        GameData::GetPropRewardNum.Set(count);
        return;
    }
    if (GameManager::Instance)
        GameManager::Instance->PlayPageAds(PageAdPlacement, 1);
    GameData::GetPropRewardNum.Set(0);
}

// ---- The stage's touch ----

CarOrbit* GameNewPropPopup::Orbit() const
{
    return ShowProp ? ShowProp->OrbitPitchYaw.Get() : nullptr;
}

void GameNewPropPopup::OnPress(bool down, glm::vec2 position)
{
    // LateUpdate waits for this to turn false before it lets the item spin out.
    m_EnablePress = down;
    if (down) {
        m_StartPoint = m_LastPoint = position;
        return;
    }
    m_Draged = false;
}

void GameNewPropPopup::OnDrag(int phase, glm::vec2 delta)
{
    CarOrbit* orbit = Orbit();
    if (!orbit)
        return;
    if (phase == GameOperationControl::Began) {
        m_Draged = true;
    } else if (phase == GameOperationControl::Dragging) {
        m_DragLerp = true;
        // Kept with y turned over, and negated again for Rotate: a drag of (5, 2) is stored as (5,
        // -2) and turns the orbit by (-5, 2). The stored value is what LateUpdate spins out after
        // release.
        m_DragDelta = {delta.x, -delta.y};
        orbit->Rotate(-m_DragDelta);
    }
}

void GameNewPropPopup::LateUpdate()
{
    CarOrbit* orbit = Orbit();
    if (!orbit)
        return;
    const float dt = engine::Time::Delta();
    // After release the spin-out has priority, and the idle turn resumes once the remaining drag
    // is shorter than 1.
    if (!m_EnablePress && m_DragLerp) {
        if (glm::length(m_DragDelta) < 1)
            m_DragLerp = false;
        // At 1/60 s the factor is 10 / 60, so a delta of 30 falls to 25 in one frame. The clamp
        // keeps a frame longer than 0.1 s from carrying the delta past zero into a backward turn.
        m_DragDelta = glm::mix(m_DragDelta, glm::vec2(0), glm::clamp(dt * SpinOutDecay, 0.0f, 1.0f));
        // The spin-out's delta is a frame's drag at sixty frames a second; the step scales it.
        orbit->Rotate(-m_DragDelta * dt * FramesPerSecond);
    } else if (m_AutoRotate) {
        // Scaled by time to turn equally fast at other frame rates: at thirty frames a second one
        // step is 2 / 30 * 60 = 4, taken half as often.
        orbit->Rotate(AutoTurn * dt * FramesPerSecond);
    }
}

// Moves the camera, turns the orbit and changes the field of view over one shared time. Without a
// camera or an orbit it returns at once and done is not called.
void GameNewPropPopup::ChangeCamPos(glm::vec3 position, glm::vec3 rotation, std::function<void()> done, float longest)
{
    CarOrbit* orbit = Orbit();
    engine::Camera* camera = ShowProp ? ShowProp->ShowCamera.Get() : nullptr;
    if (!camera || !orbit)
        return;
    // An earlier move is stopped first, on the same three targets the new tweens use, so that the
    // two do not pull against each other.
    engine::tween::Kill(camera->object());
    engine::tween::Kill(orbit->object());
    engine::tween::Kill(*camera);
    float t = glm::distance(camera->transform().LocalPosition(), position) * 0.5f;
    // Half a second for each unit of distance, within limits: 3 units take 1.5 s, or 1 s if
    // longest is 1. A longest below 0.5 is raised to 0.5, as clamp needs its upper bound no lower
    // than its lower one.
    t = std::clamp(t, 0.5f, std::max(0.5f, longest));
    engine::tween::LocalMove(camera->transform(), position, t)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete(std::move(done));
    engine::tween::LocalRotate(orbit->transform(), rotation, t).SetEase(engine::Ease::OutCubic);
    const float fromView = camera->fieldOfView, toView = GameManager::CamViewFactor * 72;
    engine::tween::Value(*camera, fromView, toView, t, [c = Ref<engine::Camera>(camera)](float v) {
        if (c)
            c->fieldOfView = v;
    }).SetEase(engine::Ease::OutCubic);
}

// ---- Closing ----

void GameNewPropPopup::CoverCameras(bool covered)
{
    // Turns back on only the cameras this popup turned off. Clearing the list makes a repeated
    // call harmless, which matters because OpenSequence, ProcessClose and OnDestroy all make it.
    if (!covered) {
        for (auto& camera : m_CoveredCameras)
            if (camera)
                camera->SetEnabled(true);
        m_CoveredCameras.clear();
        return;
    }
    engine::Camera* stage = ShowProp ? ShowProp->ShowCamera.Get() : nullptr;
    // A list that is not empty means the cover is already in place.
    if (!stage || !m_CoveredCameras.empty())
        return;
    // Cameras that draw into a texture are left running. Those already disabled are not recorded,
    // so uncovering does not switch on a camera that was off before.
    for (engine::Camera* other : engine::Camera::Sorted())
        if (other != stage && other != ShowProp->UICamera.Get() && !other->target && other->Enabled() &&
            other->depth < stage->depth) {
            m_CoveredCameras.emplace_back(other);
            other->SetEnabled(false);
        }
}

void GameNewPropPopup::ProcessClose()
{
    // Brings back the cameras below before the popup leaves, unless OpenSequence has done so
    // already.
    CoverCameras(false);
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
    if (auto* map = GameMapSceneManager::Instance)
        map->CheckNewProp();
    if (m_Subscribed)
        VukEvents::PowerChangeAc.Remove(this, &GameNewPropPopup::OnPowerChange);
    m_Subscribed = false;
}

void GameNewPropPopup::OnDestroy()
{
    // The base lowers the top bars only if this popup still holds them up: never a second time.
    VukPopupBase::OnDestroy();
    // Covers a popup destroyed without ProcessClose; after a normal close the list is empty and
    // the flag is down, so neither step does anything.
    CoverCameras(false);
    if (m_Subscribed)
        VukEvents::PowerChangeAc.Remove(this, &GameNewPropPopup::OnPowerChange);
    m_Subscribed = false;
    // The stage is destroyed only when CloseState is 0; with another value it is left standing.
    if (CloseState == 0 && ShowProp)
        ShowProp->object().Destroy();
    // Called last, when the cameras and the subscription are settled, so the receiver does not
    // meet a half-closed popup.
    if (CloseStateAc)
        CloseStateAc(CloseState);
}
