// The identification popup's rules: opening, the buttons, asking, the expert check and closing. The stage and the
// touch controls are in GameIdentifyCarPopupStage.cpp, the rows, the papers and the flying icons in
// GameIdentifyCarPopupRows.cpp.

#include "acquisition/identify/GameIdentifyCarPopup.h"

#include "acquisition/buy/GameBuySceneManager.h"
#include "acquisition/buy/GameBuySceneUI.h"
#include "acquisition/buy/GameExitPerspectiveAffirmPopup.h"
#include "acquisition/identify/GameIdentifyLineItem.h"

#include "actors/cars/GameMapRoadCarCreater.h"
#include "car/BrokenUiItem.h"
#include "car/CarOrbit.h"
#include "car/GameCarBrokenBase.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "car/ShowCarItem.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/OpeData.h"
#include "data/state/GameSavedState.h"
#include "flow/GameManagerHooks.h"

#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"

#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/layer/VukUiLayer.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"

namespace {

using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

constexpr float BubblePopTime = 0.3f;
// AskWait equals BubblePopTime, so the owner's answer has fully popped up before the price moves.
constexpr float AskWait = 0.3f, MoveWait = 0.01f;
constexpr float AutoCheckDelay = 1;
constexpr float PapersFade = 0.2f;

bool TutorialRuns()
{
    return GameManagerHooks::TutorialRunning();
}

GameBuySceneManager* Manager()
{
    return GameBuySceneManager::Instance;
}

// The sheet is keyed by the kind's name, not by the enum value. When it has no row the result is
// null, and callers then show no speech and use a price ratio of 0.
std::shared_ptr<CarProblemConfig> KindOf(OpeType type)
{
    const auto& kinds = GameData::Instance().AllCarProblemConfigDic;
    const auto it = kinds.find(OpeTypeName(type));
    return it == kinds.end() ? nullptr : it->second;
}

} // namespace

// ---- Opening ----

void GameIdentifyCarPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    m_Car = GameData::CurCar;
    const float base = m_Car ? m_Car->BasePrice : 0;
    if (m_Car)
        GameData::Instance().SendBuyCarEvent(2, m_Car->Id, 0, 0, 0, nullptr);
    // The outcomes are counted before anything is built, because the state row is laid out in
    // blocks of rises, holds and falls, each as long as its count.
    m_UpNum = m_KeepNum = m_DownNum = 0;
    int problems = 0;
    if (m_Car)
        for (const auto& ope : m_Car->AllOpeList) {
            if (!ope)
                continue;
            ++problems;
            if (ope->IdentifyType == IdentifyPriceLine::Rises)
                ++m_UpNum;
            else if (ope->IdentifyType == IdentifyPriceLine::Holds)
                ++m_KeepNum;
            else if (ope->IdentifyType == IdentifyPriceLine::Falls)
                ++m_DownNum;
        }
    // The line must be reset before BuildChart and UpdateAskText, which read its starting price
    // and its counts.
    Line.Reset(base, problems);
    // Where each block starts in the state row. With 2 rises, 1 hold and 3 falls the blocks start
    // at 0, 2 and 3.
    m_NowUpNum = 0;
    m_NowKeepNum = m_UpNum;
    m_NowDownNum = m_UpNum + m_KeepNum;
    BuildStateRow();
    BuildChart();
    for (auto* text : {OwnerDialogText.Get(), PlayerDialogText.Get()})
        if (text)
            text->SetText("");
    for (auto* bubble : {OwnerDialog.Get(), PlayerDialog.Get()})
        if (bubble)
            bubble->transform().SetLocalScale(glm::vec3(0));
    if (CurPriceText)
        CurPriceText->SetText(VukKeys::GetStringStr(Line.CurPrice, 2));
    UpdateAskText();
    if (RvCheckBtn) {
        RvCheckBtn->AnalysisKey = RvCheckBtn->RvKey = RvCheckBtn->RvPlace = ExpertRvPlace;
        RvCheckBtn->RvType = ExpertRvType;
        RvCheckBtn->OnRewardAc.Add(this, [this](bool success) { OnRvProcessAuto(success); });
    }
    // With the automatic check, touch is off from the start and ProcessAutoCheck turns it on again
    // at its end. While the tutorial runs, this popup leaves the switch alone.
    if (!TutorialRuns())
        VukEvents::enableUiTouch = !AutoCheck;
    OpenView();
    engine::StartSequence(*this, StageSequence());
}

void GameIdentifyCarPopup::ProcessShowFinished()
{
    VukPopupBase::ProcessShowFinished();
    if (!AutoCheck)
        return;
    // The automatic check waits for the car and its rows as well as for its delay.
    engine::tween::Delay(*this, AutoCheckDelay, [this] {
        // The popup is passed as a parameter and not captured. The lambda object is a temporary
        // that is gone once the sequence first waits, and its captures with it, while a
        // coroutine's parameters are kept in its own frame.
        engine::StartSequence(*this, [](GameIdentifyCarPopup* self) -> engine::Sequence {
            co_await engine::Until([self] { return self->StageReady(); });
            self->OnRvProcessAuto(true);
        }(this));
    });
}

void GameIdentifyCarPopup::BuildStateRow()
{
    CheckStateList.clear();
    if (!CheckStateRoot)
        return;
    CheckStateRoot->DestroyChildren();
    // This order must match the block starts set in ProcessStart, since an icon's place in the
    // list tells which outcome it stands for.
    const std::pair<int, const char*> blocks[] = {
        {m_UpNum, "image_ide_price_003"}, {m_KeepNum, "image_ide_price_001"}, {m_DownNum, "image_ide_price_002"}};
    for (const auto& [count, key] : blocks) {
        // The sprite's name goes through localization, so the picture can differ by language. When
        // no sprite is found, the template's own picture stays.
        const auto sprite = engine::Library<engine::ui::Sprite>::Get(GameLocalization::Get(key));
        for (int k = 0; k < count; ++k) {
            engine::Object* item = engine::Resources::Instantiate(StateItemPath, CheckStateRoot.Get());
            auto* image = item ? item->Get<engine::ui::Image>() : nullptr;
            if (!image)
                continue;
            if (sprite)
                image->SetSprite(sprite);
            CheckStateList.emplace_back(image);
        }
    }
}

void GameIdentifyCarPopup::BuildChart()
{
    LineList.clear();
    if (!LineRoot)
        return;
    LineRoot->DestroyChildren();
    // Every point is made up front at the starting price and one spacing apart; MovePrice later
    // fills them in one by one.
    for (int k = 0; k < IdentifyPriceLine::Points; ++k) {
        engine::Object* point = engine::Resources::Instantiate(LineItemPath, LineRoot.Get());
        auto* item = point ? point->Get<GameIdentifyLineItem>() : nullptr;
        if (!item)
            continue;
        item->Init(k);
        item->carPriceRecord = Line.StartPrice;
        if (auto* rect = point->Get<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({GameIdentifyLineItem::Spacing * float(k), 0});
        LineList.emplace_back(item);
    }
    // The first label drops the fraction: a starting price of 1234.9 is passed on as 1234.
    if (!LineList.empty() && LineList[0]->PriceText)
        LineList[0]->PriceText->SetText(VukKeys::GetStringStr(std::trunc(Line.StartPrice), 2));
}

// ---- Buttons ----

void GameIdentifyCarPopup::ClickChildBtn(const std::string& name)
{
    if (name == "AskBtn") {
        if (m_IsRvIdentify || m_InAskEffect)
            return;
        // The count is tested first, so a player with no questions left hears that and is not told
        // to pick a defect.
        if (!Line.AsksLeft())
            Toast("txt_identifycar_tip4");
        else if (!CurBroken)
            Toast("txt_identifycar_tip3");
        else
            ProcessAskBroken();
    } else if (name == "BuyBtn") {
        // The button keeps taking taps while it is grey, so that buying too early can say why.
        if (m_IsRvIdentify)
            return;
        if (Line.CanBuy()) {
            // CloseState must be set before closing: OnDestroy reports it to the opener and uses
            // it to decide whether the car is destroyed.
            CloseState = Bought;
            ClosePopup();
        } else {
            Toast("txt_identifycar_tip5", Line.BuyCurNum);
        }
    } else if (name == "CloseBtn") {
        if (m_IsRvIdentify || m_InAskEffect)
            return;
        GameBuySceneManager* manager = Manager();
        const bool carsLeft = manager && manager->ManualCarCreater && manager->ManualCarCreater->SurplusCarSize > 0;
        // With no cars still to come there is nothing to confirm, so the popup closes and the
        // manager gets the same leave button that the road's confirmation presses.
        if (!carsLeft) {
            CloseState = NotBought;
            ClosePopup();
            if (manager)
                manager->ClickBtn(GameExitPerspectiveAffirmPopup::LeaveButton);
            return;
        }
        auto* affirm = VukFramework::VukDialogManager::Instance
                           ? VukFramework::VukDialogManager::Instance->CreatePopup<GameExitPerspectiveAffirmPopup>(
                                 GameExitPerspectiveAffirmPopup::TemplatePath)
                           : nullptr;
        if (!affirm) {
            CloseState = NotBought;
            ClosePopup();
            return;
        }
        // True keeps the confirmation from pressing the manager's leave button itself. Its only
        // effect is then endAction, which closes this popup while the visit goes on with the cars
        // still to come.
        affirm->PopupType = true;
        // Held as a Ref and tested when it runs, because this popup may be gone by the time the
        // player confirms.
        affirm->endAction = [self = engine::Ref<GameIdentifyCarPopup>(this)] {
            if (!self)
                return;
            self->CloseState = NotBought;
            self->ClosePopup();
        };
    } else if (name == "OpenCoverBtn") {
        if (!m_IsRvIdentify)
            OnOpenCoverClick();
    } else if (name == "CertificateBtn") {
        if (!m_IsRvIdentify)
            ShowCertificate(!m_ShowCertificate);
    } else if (name == "HelpBtn") {
        if (VukFramework::VukDialogManager::Instance)
            VukFramework::VukDialogManager::Instance->CreateNewDialog(HelpPopupPath, false, true);
    } else {
        VukPopupBase::ClickChildBtn(name);
    }
}

// A value of 0 or more picks the counted form of the text and is formatted into it; a negative one
// means the text has no number.
void GameIdentifyCarPopup::Toast(const std::string& key, int value)
{
    const std::string text = value >= 0 ? GameLocalization::Count(key, value) : GameLocalization::Get(key);
    VukFramework::VukTipMessage::Show(value >= 0 ? engine::Format(text, value) : text, {},
                                      VukFramework::VukTipMessage::DefaultStartY);
}

// ---- Selecting and asking ----

void GameIdentifyCarPopup::ProcessSelectBroken(GameCarBrokenBase* problem)
{
    // The selection is frozen while an answer plays, and that includes clearing it. Sequences that
    // want to clear it must drop m_InAskEffect before they call with null.
    if (m_InAskEffect)
        return;
    if (!problem) {
        CurBroken.Reset();
        if (BrokenSelectUi) {
            // A tween still running would go on filling the ring after the reset, so it is stopped
            // first. The same holds for the bubble below.
            engine::tween::Kill(*BrokenSelectUi);
            BrokenSelectUi->SetFillAmount(0);
        }
        if (PlayerDialogText)
            PlayerDialogText->SetText("");
        if (PlayerDialog) {
            engine::tween::Kill(*PlayerDialog);
            PlayerDialog->transform().SetLocalScale(glm::vec3(0));
        }
        // The button is greyed and no more: a tap without a selection is still answered by a toast
        // in ClickChildBtn.
        if (AskBtn)
            if (auto* image = AskBtn->object().Get<engine::ui::Image>())
                image->SetGrey(true);
        return;
    }
    // Tapping the selected defect again changes nothing, so its bubble does not pop a second time.
    if (CurBroken.Get() == problem)
        return;
    CurBroken = problem;
    if (AskBtn)
        if (auto* image = AskBtn->object().Get<engine::ui::Image>())
            image->SetGrey(!Line.AsksLeft());
    if (problem->SelfOpe)
        if (const auto kind = KindOf(problem->SelfOpe->Type)) {
            if (PlayerDialogText)
                PlayerDialogText->SetText(kind->GetFeedBackContent(-1));
            if (PlayerDialog)
                PopBubble(*PlayerDialog);
        }
    HighlightRows(problem);
}

// Starts again from zero even when the bubble is half grown or already showing. OutBack overshoots
// full size a little and then settles at 1.
void GameIdentifyCarPopup::PopBubble(engine::Object& bubble)
{
    engine::tween::Kill(bubble);
    bubble.transform().SetLocalScale(glm::vec3(0));
    engine::tween::Scale(bubble.transform(), 1, BubblePopTime).SetEase(engine::Ease::OutBack);
}

void GameIdentifyCarPopup::ProcessAskBroken()
{
    if (!CurBroken || !CurBroken->SelfOpe || m_InAskEffect)
        return;
    m_InAskEffect = true;
    // With its collider off, a defect that has been asked about no longer catches taps.
    if (auto* collider = CurBroken->object().Get<engine::Collider>())
        collider->SetEnabled(false);
    const auto& ope = *CurBroken->SelfOpe;
    // State 1 marks the problem as asked, which keeps the expert check from charging for it again.
    CurBroken->SelfOpe->IdentifyState = 1;
    if (const auto kind = KindOf(ope.Type)) {
        const bool ownerName = ope.Type == OpeType::Certificate_Name;
        if (OwnerDialogText)
            OwnerDialogText->SetText(ownerName ? kind->GetQuibleContent(ope.IdentifyType, ope.Index)
                                               : kind->GetQuibleContent(ope.IdentifyType));
        if (OwnerDialog)
            PopBubble(*OwnerDialog);
    }
    engine::StartSequence(*this, ProcessAskResult());
}

// Stops the back event as well as touches, so the popup is not closed by either in the middle of
// an answer.
void GameIdentifyCarPopup::Block(bool blocked)
{
    handleBackEvent = !blocked;
    if (scaleParent)
        scaleParent->blocksRaycasts = !blocked;
}

engine::Sequence GameIdentifyCarPopup::ProcessAskResult()
{
    Block(true);
    co_await engine::Seconds(AskWait);
    // A copy of its own, so the asked problem stays at hand apart from the selection. It is tested
    // again after the next wait, as the object may be gone by then.
    Ref<GameCarBrokenBase> problem = CurBroken;
    if (problem && problem->SelfOpe) {
        const auto& ope = *problem->SelfOpe;
        const auto kind = KindOf(ope.Type);
        const float ratio = kind ? IdentifyPriceLine::AskRatio(*kind, ope.IdentifyType) : 0;
        // DownPrice takes the ratio that is handed to MovePrice, not an amount of money.
        problem->SelfOpe->DownPrice = ratio;
        MovePrice(ratio, ope.IdentifyType);
    }
    co_await engine::Seconds(MoveWait);
    // The flag must fall before the selection is cleared below, because ProcessSelectBroken
    // returns at once while it is set.
    m_InAskEffect = false;
    Block(false);
    if (problem)
        MarkAsked(*problem, false);
    ProcessSelectBroken(nullptr);
}

// ---- The price line ----

void GameIdentifyCarPopup::MovePrice(float ratio, int outcome)
{
    // Read before the move, since both the old and the new index are needed to draw the segment
    // between them.
    const int from = Line.CurLineIndex;
    const int to = Line.Move(ratio);
    if (size_t(to) < LineList.size() && LineList[size_t(to)]) {
        GameIdentifyLineItem& point = *LineList[size_t(to)];
        point.SetTag(outcome);
        // The price must be recorded before AnimateChart, which turns each point's record into its
        // height.
        point.carPriceRecord = Line.CurPrice;
    }
    AnimateChart(from, to);
    SlideChart();
    if (size_t(to) < LineList.size() && LineList[size_t(to)]) {
        LineList[size_t(to)]->ShowPoint();
        LineList[size_t(to)]->SetChange(Line.ProfitValue);
    }
    if (CurPriceText)
        CurPriceText->SetText(VukKeys::GetStringStr(Line.CurPrice, 2));
    UpdateAskText();
}

// The new point is placed at once, the earlier ones glide to freshly worked out heights in 0.3 s,
// and then the segment to the new point grows for 1 s. Going from 2 to 3, points 0 to 2 glide, the
// segments of 0 and 1 follow them, and that of 2 grows.
void GameIdentifyCarPopup::AnimateChart(int from, int to)
{
    constexpr float MoveTime = 0.3f, GrowTime = 1;
    const auto point = [this](int k) -> GameIdentifyLineItem* {
        // The cast turns a negative index into a huge one, so a single comparison covers both ends
        // of the list.
        return size_t(k) < LineList.size() ? LineList[size_t(k)].Get() : nullptr;
    };
    GameIdentifyLineItem* target = point(to);
    if (target)
        target->PlacePoint(Line.Height(target->carPriceRecord, target->PosMaxY));
    // The next dot, relative to a point: one spacing along, at its own height.
    const auto next = [point](int k) {
        GameIdentifyLineItem* n = point(k + 1);
        return glm::vec2(GameIdentifyLineItem::Spacing, n ? n->PointY() : 0);
    };
    for (int k = 0; k <= to; ++k) {
        GameIdentifyLineItem* item = point(k);
        if (!item || k == to)
            continue;
        const float fromY = item->PointY();
        const float toY = Line.Height(item->carPriceRecord, item->PosMaxY);
        // This also ends a segment still growing from the last move. It no longer belongs to
        // `from`, so the new tween draws it at full length.
        engine::tween::Kill(*item);
        // The next dot is looked up again on each step, because it is moving too and the segment
        // has to stay joined to it.
        engine::tween::Value(*item, fromY, toY, MoveTime, [item, k, from, next](float y) {
            item->PlacePoint(y);
            if (k != from)
                item->PlaceSegment(next(k), 1);
        });
    }
    if (GameIdentifyLineItem* start = point(from)) {
        start->PlaceSegment(next(from), 0);
        // Must be started after the loop, whose Kill on this same point would otherwise stop the
        // delay.
        engine::tween::Delay(*start, MoveTime, [start, from, next] {
            engine::tween::Value(*start, 0.0f, 1.0f, GrowTime,
                                 [start, from, next](float f) { start->PlaceSegment(next(from), f); });
        });
    }
}

void GameIdentifyCarPopup::SlideChart()
{
    constexpr float SlideTime = 0.5f;
    if (Line.CurLineIndex <= IdentifyPriceLine::VisiblePoints - 1 || !LineRoot)
        return;
    auto* rect = LineRoot->Get<engine::ui::RectTransform>();
    if (!rect)
        return;
    // NowPosition3D holds where the chart is heading, not where it is on screen. A slide cut short
    // by the next one therefore still ends a whole spacing further on.
    const glm::vec2 start = NowPosition3D;
    NowPosition3D = start - glm::vec2(GameIdentifyLineItem::Spacing, 0);
    engine::tween::Kill(*rect);
    // The index is fixed when the slide starts, as the line may have moved on before it ends. At
    // line index 8 it hides the segment of point 1; below 7 it is negative and fails the size
    // test.
    engine::tween::AnchorMove(*rect, NowPosition3D, SlideTime).OnComplete([this, oldest = Line.CurLineIndex - 7] {
        if (size_t(oldest) < LineList.size() && LineList[size_t(oldest)])
            LineList[size_t(oldest)]->HideSegment();
    });
}

// Refreshes the papers' red point, the expert tip and the buy button along with the question
// count, so it has to run after each change to the price line or to m_IsRvIdentify.
void GameIdentifyCarPopup::UpdateAskText()
{
    if (AskNumText)
        AskNumText->SetText(engine::Format(GameLocalization::Get("txt_identifycar_tip6"),
                                           Line.AskMaxNum - Line.AskCurNum, Line.AskMaxNum));
    if (CertificateRedPoint) {
        bool unread = false;
        for (const auto& [kind, row] : BrokenUiItems)
            if (row && !row->CanEngineItem && row->SelfOpe && row->RedShowState == 0)
                unread = true;
        CertificateRedPoint->SetActive(unread);
    }
    if (ExpertTip)
        ExpertTip->SetActive(m_IsRvIdentify);
    // Buying stays shut during the expert check even if enough has been asked. The hint on the
    // button is left empty then as well.
    const bool open = Line.CanBuy() && !m_IsRvIdentify;
    if (BuyText)
        BuyText->SetText(
            !open && Line.BuyCurNum > 0 && !m_IsRvIdentify
                ? engine::Format(GameLocalization::Count("txt_identifycar_tip5", Line.BuyCurNum), Line.BuyCurNum)
                : "");
    if (BuyBtn)
        if (auto* image = BuyBtn->object().Get<engine::ui::Image>())
            image->SetGrey(!open);
}

// ---- The expert check ----

void GameIdentifyCarPopup::OnRvProcessAuto(bool success)
{
    if (!success || m_IsRvIdentify)
        return;
    if (GameBuySceneManager* manager = Manager())
        if (manager->PersModeUi)
            manager->PersModeUi->isRvIdentify = true;
    engine::StartSequence(*this, ProcessAutoCheck());
}

// Reveals, one at a time, the problems that lower the price and have not been asked about; rises
// and holds are left alone. m_IsRvIdentify stays set for the whole run and shuts the buttons,
// while m_InAskEffect is dropped briefly wherever the selection has to change.
engine::Sequence GameIdentifyCarPopup::ProcessAutoCheck()
{
    const glm::vec3 shutView(10, 90, 0);
    // The check also waits for the car and its rows when it was asked for early.
    co_await engine::Until([this] { return StageReady(); });
    if (!TutorialRuns())
        VukEvents::enableUiTouch = false;
    m_IsRvIdentify = true;
    // Cleared here, before m_InAskEffect is set below, since it would have no effect under that
    // flag.
    ProcessSelectBroken(nullptr);
    UpdateAskText();
    if (m_OpenCover) {
        m_OpenCover = false;
        ChangeCover(false, shutView);
    }
    if (m_ShowCertificate) {
        ShowCertificate(false);
        co_await engine::Seconds(0.5f);
    }
    Block(true);
    m_AutoRotate = false;
    m_InAskEffect = true;
    if (CarOrbit* orbit = Orbit())
        orbit->SetEnabled(false);
    co_await engine::Seconds(0.1f);
    // Gathered before the loop, which marks problems as asked while it runs. The shared pointers
    // keep each one alive across the waits.
    std::vector<std::shared_ptr<OpeData>> falling;
    if (m_Car)
        for (const auto& ope : m_Car->AllOpeList)
            if (ope && ope->IdentifyType == IdentifyPriceLine::Falls && ope->IdentifyState != 1)
                falling.push_back(ope);
    for (const auto& ope : falling) {
        ope->IdentifyState = 1;
        co_await ExpertTurn(ope);
        const auto kind = KindOf(ope->Type);
        const float ratio = kind ? IdentifyPriceLine::ExpertRatio(*kind) : 0;
        ope->DownPrice = ratio;
        MovePrice(ratio, IdentifyPriceLine::Falls);
        co_await engine::Seconds(MoveWait);
        m_InAskEffect = false;
        Block(false);
        if (GameCarBrokenBase* visual = VisualOf(ope->Type)) {
            m_InAskEffect = false;
            // Set directly, which leaves out the player's speech bubble that ProcessSelectBroken
            // would pop.
            CurBroken = visual;
            MarkAsked(*visual, true);
        }
        m_InAskEffect = true;
        // Leaves time to look: a problem shown on a paper or under the cover takes 1.5 s before it
        // is shut and 1 s after, 2.5 s in all, and any other takes 1 s.
        if (m_ShowCertificate) {
            co_await engine::Seconds(1.5f);
            ShowCertificate(false);
        }
        if (m_OpenCover) {
            co_await engine::Seconds(1.5f);
            m_OpenCover = false;
            ChangeCover(false, shutView);
            co_await engine::Seconds(1);
        } else {
            co_await engine::Seconds(1);
        }
        // Dropped just long enough to clear the selection, then set again so that taps cannot
        // select anything before the next problem.
        m_InAskEffect = false;
        ProcessSelectBroken(nullptr);
        m_InAskEffect = true;
    }
    // The line must be finished and both flags dropped before UpdateAskText, which reads the line
    // and m_IsRvIdentify to decide whether the buy button opens.
    Line.FinishExpertCheck();
    m_InAskEffect = false;
    m_IsRvIdentify = false;
    Block(false);
    if (CarOrbit* orbit = Orbit()) {
        orbit->Refresh();
        orbit->SetEnabled(true);
    }
    UpdateAskText();
    if (!TutorialRuns())
        VukEvents::enableUiTouch = true;
}

// ---- Closing ----

void GameIdentifyCarPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    if (bgCanvas)
        bgCanvas->object().SetActive(true);
    SetLights(false);
}

// Puts back what the popup changed outside itself, writes the final price to the car, removes the
// stage objects and reports to the opener last, when all of that is done.
void GameIdentifyCarPopup::OnDestroy()
{
    VukFramework::VukUiLayer::SetAsLowLayerByGroup("TopBar");
    GameBuySceneManager* manager = Manager();
    if (manager && manager->PersModeUi && manager->PersModeUi->UiCanvas) {
        manager->PersModeUi->UiCanvas->SetAlpha(1);
        manager->PersModeUi->UiCanvas->blocksRaycasts = true;
    }
    // The popup may be destroyed during a check that had turned touch off; without this it would
    // stay off.
    if (!VukEvents::enableUiTouch && !TutorialRuns())
        VukEvents::enableUiTouch = true;
    if (m_Car && !m_Written) {
        m_Written = true;
        float market = 0;
        if (manager)
            if (auto it = manager->FluctuateValueList.find(m_Car->Id); it != manager->FluctuateValueList.end())
                market = it->second;
        // The second value is how far the price fell: a base of 10000 and a final 8500 give 1500,
        // while a price that rose gives a negative number. A car without a market entry passes 0.
        m_Car->InitPipData(Line.CurPrice, m_Car->BasePrice - Line.CurPrice, 0, market, 1);
    }
    SetLights(false);
    for (auto& camera : m_CoveredCameras)
        if (camera)
            camera->SetEnabled(true);
    m_CoveredCameras.clear();
    if (CloseState == NotBought || m_OwnsStage) {
        // A car standing under ShowCar goes when that is destroyed, so it is destroyed by itself
        // only when it stands elsewhere.
        if (SideCarItem && !(ShowCar && SideCarItem->object().GetInParent<ShowCarItem>() == ShowCar.Get()))
            SideCarItem->object().Destroy();
        if (ShowCar)
            ShowCar->object().Destroy();
    }
    if (OpenCoverBtn)
        OpenCoverBtn->Destroy();
    if (CloseStateAc) {
        // Moved out and cleared before the call, so the report is made once even if the callback
        // leads back to this popup. The explicit null is needed because a moved-from std::function
        // is left in an unspecified state.
        auto report = std::move(CloseStateAc);
        CloseStateAc = nullptr;
        report(CloseState);
    }
    VukPopupBase::OnDestroy();
}
