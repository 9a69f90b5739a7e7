/*
 * Drives the bubble that follows a car and shows one tier of information at a time. The Change
 * methods record in ShowUis what is wanted, and ChangeShowUis works out from all the flags which
 * tier is lit, so a part that was covered comes back once the higher one ends. Separately, they
 * switch the parts' objects on and off and fill in texts and icons. Timers and tweens are tied to
 * the part they affect; killing them there is what lets a new call replace an old one.
 */
#include "actors/bubbles/GameCarBubbleUi.h"

#include "data/GameData.h"
#include "data/building/BdInfo.h"
#include "data/building/BuildingTypes.h"
#include "data/car/CarData.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <cmath>

using engine::ui::Image;

namespace {
void ShowObject(engine::Component* c, bool on)
{
    if (c)
        c->object().SetActive(on);
}

// Measures the text as it is now, so it has to run after SetText. A text 120 wide with a padding
// of 40 gives a background 160 wide; the height is kept.
void FitWidth(Image* background, engine::ui::Text* text, float padding)
{
    if (!background || !text)
        return;
    if (auto* rect = background->object().Get<engine::ui::RectTransform>())
        rect->SetSizeDelta({text->PreferredSize().x + padding, rect->SizeDelta().y});
}
} // namespace

// Null when the template is missing or does not carry this component, so callers must check.
GameCarBubbleUi* GameCarBubbleUi::Created(engine::Object& parent)
{
    engine::Object* made = engine::Resources::Instantiate(TemplatePath, &parent);
    auto* bubble = made ? made->Get<GameCarBubbleUi>() : nullptr;
    if (bubble)
        bubble->ShowState = 0;
    return bubble;
}

void GameCarBubbleUi::OnUpdate()
{
    // With nothing lit the bubble stays where it is; ChangeShowUis catches it up when a part
    // appears.
    if (ShowState > 0 && FollowTarget)
        transform().SetPosition(FollowTarget->transform().Position());
}

// Recomputes the whole display from the flags instead of changing one part. With Progress on, a
// dialog raises ShowState to 5 and hides the bar; when the dialog's flag clears, the state falls
// to 2 and the bar is back without anyone asking for it. The index must be one of the part
// constants, as it is not checked.
void GameCarBubbleUi::ChangeShowUis(int index, bool on)
{
    ShowUis[index] = on;
    ShowState = 0;
    for (auto& g : Groups)
        if (g)
            g->SetAlpha(0);
    // Both parts of a tier are lit even if just one is wanted. That is why the callers also
    // deactivate the object of the part that is off.
    auto light = [&](std::initializer_list<int> parts) {
        for (int p : parts)
            if (Groups[p])
                Groups[p]->SetAlpha(1);
    };
    // Dialog and emoji, then the waiting icon, then repair icons and countdown, then the bar, then the tips.
    if (ShowUis[Dialog] || ShowUis[Emoji]) {
        ShowState = 5;
        light({Dialog, Emoji});
    } else if (ShowUis[Wait]) {
        ShowState = 4;
        light({Wait});
    } else if (ShowUis[RepairInfo] || ShowUis[Countdown]) {
        ShowState = 3;
        light({RepairInfo, Countdown});
    } else if (ShowUis[Progress]) {
        ShowState = 2;
        light({Progress});
    } else if (ShowUis[SellTip] || ShowUis[ShowTip]) {
        ShowState = 1;
        light({SellTip, ShowTip});
    }
    // Moves to the target at once, so the bubble does not appear for a frame where it last stood.
    if (ShowState > 0)
        OnUpdate();
}

void GameCarBubbleUi::ShowDialogText(const std::string& text, float delay)
{
    ChangeShowUis(Dialog, true);
    // Ends the previous text's timer, which would otherwise hide the new text too early.
    if (DialogText)
        engine::tween::Kill(*DialogText);
    ShowObject(DialogBg.Get(), true);
    if (DialogText)
        DialogText->SetText(text);
    FitWidth(DialogBg.Get(), DialogText.Get(), 40);
    // With a delay of 0 or less the dialog stays until HideDialog is called.
    if (delay > 0 && DialogText)
        engine::tween::Delay(*DialogText, delay, [this] { HideDialog(); });
}

void GameCarBubbleUi::HideDialog()
{
    ChangeShowUis(Dialog, false);
    if (DialogText)
        engine::tween::Kill(*DialogText);
    ShowObject(DialogBg.Get(), false);
}

void GameCarBubbleUi::ChangeEmoji(bool on, float delay)
{
    ChangeShowUis(Emoji, on);
    if (auto& group = Groups[Emoji]) {
        group->object().SetActive(on);
        // Stops an earlier hide timer and also the blink of SetEmojiAnim, which is tied to the
        // same group. The blink therefore has to be started after this call, and starting it
        // cancels a delay given here.
        engine::tween::Kill(*group);
        if (delay > 0)
            engine::tween::Delay(*group, delay, [this] { ChangeEmoji(false, 0); });
    }
}

void GameCarBubbleUi::ShowAngerDialog()
{
    // Dialog and emoji share the top tier, so the emoji must go first or both would show together.
    ChangeEmoji(false, 0);
    ShowDialogText(VukFramework::GameLocalization::Get("txt_car_action_tip4"), 2);
}

void GameCarBubbleUi::SetEmojiAnim()
{
    auto& group = Groups[Emoji];
    if (!group)
        return;
    engine::tween::Kill(*group);
    // Full for 5 s, gone for 10 s, round again, for as long as the emoji stays.
    struct Blink {
        // A named function, because a lambda cannot refer to itself. Each round is started by a
        // timer, so the calls do not pile up on the stack.
        static void Run(engine::ui::CanvasGroup* g)
        {
            g->SetAlpha(1);
            engine::tween::Delay(*g, 5, [g] {
                g->SetAlpha(0);
                engine::tween::Delay(*g, 10, [g] { Run(g); });
            });
        }
    };
    Blink::Run(group.Get());
}

void GameCarBubbleUi::ChangeProgress(bool on)
{
    // The parent is switched so that the bar's frame goes with its fill.
    if (ProgressBar && ProgressBar->object().Parent())
        ProgressBar->object().Parent()->SetActive(on);
    ChangeShowUis(Progress, on);
}

void GameCarBubbleUi::UpdateProgress(float value, float total, float speed, bool force)
{
    if (!ProgressBar)
        return;
    // An empty total counts as no progress rather than dividing by zero.
    float target = total != 0 ? value / total : 0;
    if (force) {
        ProgressBar->SetFillAmount(target);
        return;
    }
    engine::tween::Kill(*ProgressBar);
    float current = ProgressBar->FillAmount();
    Image* bar = ProgressBar.Get();
    // Speed is the number of seconds a full bar would take: from 0.2 to 0.5 at speed 2 the tween
    // lasts 0.6 s. It starts from the fill on screen, so an interrupted tween goes on without a
    // jump.
    engine::tween::Value(*bar, current, target, std::fabs(target - current) * speed,
                         [bar](float v) { bar->SetFillAmount(v); });
}

void GameCarBubbleUi::SetIcon(Image* image, const std::string& path)
{
    if (!image)
        return;
    auto sprite = path.empty() ? nullptr : engine::Library<engine::ui::Sprite>::Get(path);
    image->SetSprite(sprite);
    // No picture draws nothing, rather than a blank square.
    image->SetEnabled(sprite != nullptr);
    // The size comes from the sprite, so this follows SetSprite.
    if (sprite)
        image->SetNativeSize();
}

void GameCarBubbleUi::UpdateProgressIcon(InfoType kind)
{
    // Repeated calls with the same kind end here and spare the search through the building table.
    if (kind == InfoType::None || kind == m_ShowType)
        return;
    m_ShowType = kind;
    SetIcon(ProgressIcon.Get(), GetRepairIcon(kind));
    ShowObject(ProgressIcon.Get(), true);
}

void GameCarBubbleUi::UpdateProgressIcon(const std::string& infoId)
{
    if (infoId.empty() || infoId == m_ShowInfoId)
        return;
    m_ShowInfoId = infoId;
    SetIcon(ProgressIcon.Get(), GetInfoIcon(infoId));
    ShowObject(ProgressIcon.Get(), true);
}

std::string GameCarBubbleUi::GetRepairIcon(InfoType kind)
{
    switch (kind) {
    case InfoType::SheetMetal: return GetInfoIcon("20002");
    case InfoType::Paint: return GetInfoIcon("20003");
    case InfoType::Replace: return GetInfoIcon("20004");
    case InfoType::Glass: return GetInfoIcon("20005");
    case InfoType::Wheel: return GetInfoIcon("20006");
    case InfoType::Water: return GetInfoIcon("30002");
    case InfoType::Wipe: return GetInfoIcon("30003");
    case InfoType::Bubble: return GetInfoIcon("30004");
    case InfoType::Seat: return GetInfoIcon("30005");
    // Kinds without an icon give an empty path, which SetIcon turns into a disabled image.
    default: return "";
    }
}

std::string GameCarBubbleUi::GetInfoIcon(const std::string& infoId)
{
    if (infoId.empty())
        return "";
    // The table is not looked up by InfoId, so its entries are walked and the first match is
    // taken.
    for (auto& [key, info] : GameData::Instance().AllBdInfoDic)
        if (info && info->InfoId == infoId)
            return info->GetIconPath();
    return "";
}

void GameCarBubbleUi::ShowCollectionInfo()
{
    if (!RepairInfoRoot)
        return;
    // A second call within the 2 s restarts the wait; the old timer would cut the new display
    // short.
    engine::tween::Kill(*RepairInfoRoot);
    RepairInfoRoot->SetActive(true);
    for (auto& image : RepairTypeImage)
        if (image && image->object().Parent())
            image->object().Parent()->SetActive(false);
    size_t next = 0;
    if (SelfData)
        for (InfoType kind : SelfData->Repairs) {
            // Repairs beyond the available slots are left out: with 4 slots and 6 repairs, the
            // first 4 show.
            if (next >= RepairTypeImage.size())
                break;
            Image* image = RepairTypeImage[next++].Get();
            SetIcon(image, GetRepairIcon(kind));
            if (image && image->object().Parent())
                image->object().Parent()->SetActive(true);
        }
    engine::tween::Delay(*RepairInfoRoot, 2, [this] {
        ChangeShowUis(RepairInfo, false);
        if (RepairInfoRoot)
            RepairInfoRoot->SetActive(false);
    });
    ChangeShowUis(RepairInfo, true);
}

void GameCarBubbleUi::ChangeSellTip(bool on)
{
    ChangeShowUis(SellTip, on);
    if (SellPriceText)
        engine::tween::Kill(*SellPriceText);
    ShowObject(SellBg.Get(), on);
    if (on)
        UpdateSellText();
}

void GameCarBubbleUi::UpdateSellText()
{
    if (!SellPriceText || !SelfData)
        return;
    // The background is fitted again after each price, as a longer number needs more room.
    SellPriceText->SetText(VukFramework::VukKeys::GetStringStr(SelfData->GetSellPrice(), 2));
    FitWidth(SellBg.Get(), SellPriceText.Get(), 90);
}

void GameCarBubbleUi::ChangeTimeTip(bool on, int seconds)
{
    ChangeShowUis(Countdown, on);
    if (TimeText)
        engine::tween::Kill(*TimeText);
    ShowObject(TimeBg.Get(), on);
    if (on)
        UpdateTimeText(seconds);
}

std::string GameCarBubbleUi::TimeTextOf(int seconds)
{
    // A negative time (a countdown that overshot, a bad save) reads as none left.
    seconds = std::max(seconds, 0);
    // Minutes wrap at the hour, so 3725 seconds reads 02:05.
    return engine::Format("{0:D2}:{1:D2}", (seconds / 60) % 60, seconds % 60);
}

void GameCarBubbleUi::UpdateTimeText(int seconds)
{
    if (TimeText)
        TimeText->SetText(TimeTextOf(seconds));
}

void GameCarBubbleUi::ChangeShowTip(bool on)
{
    ChangeShowUis(ShowTip, on);
    ShowObject(ShowBg.Get(), on);
}

void GameCarBubbleUi::ChangeWaitInfo(bool on, const std::string& infoId)
{
    ChangeShowUis(Wait, on);
    if (Groups[Wait])
        Groups[Wait]->object().SetActive(on);
    // An empty or unknown id clears the icon, whereas the overload taking a kind keeps the
    // previous icon for None.
    SetIcon(WaitIcon.Get(), GetInfoIcon(infoId));
}

void GameCarBubbleUi::ChangeWaitInfo(bool on, InfoType kind)
{
    ChangeShowUis(Wait, on);
    if (Groups[Wait])
        Groups[Wait]->object().SetActive(on);
    if (kind != InfoType::None)
        SetIcon(WaitIcon.Get(), GetRepairIcon(kind));
}

// The callbacks hold this bubble or raw pointers to its parts, so a timer left running would fire
// into destroyed objects.
void GameCarBubbleUi::OnDestroy()
{
    // Every timer and tween of each part, the emoji's blink included.
    const engine::Lifetime* targets[] = {RepairInfoRoot.Get(), DialogText.Get(), ProgressBar.Get(),
                                         SellPriceText.Get(),  TimeText.Get(),   Groups[Emoji].Get()};
    for (const engine::Lifetime* target : targets)
        if (target)
            engine::tween::Kill(*target);
}
