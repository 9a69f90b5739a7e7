/*
 * Shows the level and its progress, and animates them when the stored level changes. ShowPlain
 * writes the current state at once on start; afterwards the change event drives OnLevelChanged,
 * which compares the old value it is given with the state read back from GameExpControl and hands
 * both to AnimateTexts and AnimateBar. A change within one level plays as a single leg, a rise as
 * two: old level to full, then new level from empty. The texts and the bar run on separate tweens
 * that share the same delays, so they stay in step only through those constants.
 */
#include "flow/GameExpWidget.h"

#include "data/car/CarDealerLever.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/GameManager.h"
#include "framework/keys/VukKeys.h"
#include "framework/save/VukPlayerPrefs.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr glm::vec2 VariantBarSize{280.5f, 57};
constexpr glm::vec2 VariantButtonSize{360, 57};
constexpr const char* VariantBar = "Root2/ExpRoot";
constexpr const char* VariantButton = "Root2/Btn";

std::string Over(int value, int total)
{
    return std::to_string(value) + "/" + std::to_string(total);
}

} // namespace

void GameExpWidget::OnStart()
{
    GameExpControl::Instance = this;
    GameExpControl::UpdateCurExpLevelAc.Add(this, &GameExpWidget::OnLevelChanged);
    // AbTestShow is read just here, so it has to be set before the widget starts.
    if (AbTestShow)
        ApplyVariantLayout();
    ShowPlain();
}

void GameExpWidget::OnDestroy()
{
    GameExpControl::UpdateCurExpLevelAc.RemoveAllOf(this);
    // A newer widget may have taken over Instance by now; clearing it without this check would
    // drop the pointer to that one.
    if (GameExpControl::Instance == this)
        GameExpControl::Instance = nullptr;
}

void GameExpWidget::ApplyVariantLayout()
{
    // Without RootObj the animation skips its pulse, so this layout keeps its scale while the bar
    // moves.
    RootObj.Reset();
    if (auto* bar = object().Find(VariantBar))
        if (auto* rect = bar->Get<engine::ui::RectTransform>())
            rect->SetSize(VariantBarSize);
    if (auto* button = object().Find(VariantButton))
        if (auto* rect = button->Get<engine::ui::RectTransform>())
            rect->SetSize(VariantButtonSize);
}

// The stored level can reach GameMaxLv + 1, so the number is capped before it is shown.
void GameExpWidget::SetLevelNumber(int level)
{
    const std::string text = std::to_string(std::min(level, GameManager::GameMaxLv));
    if (levelTxt)
        levelTxt->SetText(text);
    if (RichLevelTxt)
        RichLevelTxt->SetText(text);
}

// richFull affects the rich text alone, which then reads for example "200/200"; the plain text and
// the bar still show the true ratio.
void GameExpWidget::SetProgress(float ratio, const CarDealerLever& row, bool richFull)
{
    const std::string shown = GameExpControl::ProgressText(ratio, row.NextExp);
    if (ProgressText)
        ProgressText->SetText(shown);
    if (RichProgressText)
        RichProgressText->SetText(richFull ? Over(row.NextExp, row.NextExp) : shown);
    if (ProgressBar)
        ProgressBar->SetFillAmount(ratio);
}

void GameExpWidget::ShowPlain()
{
    const CarDealerLever& row = GameExpControl::GetLevelGld(0);
    SetLevelNumber(row.Level);
    // From the top level on, the rich text shows that level's row full.
    SetProgress(GameExpControl::CurExpRatio(), row, row.Level >= GameManager::GameMaxLv);
}

void GameExpWidget::OnLevelChanged(const std::string& currency, float old)
{
    if (currency != GameExpControl::LevelKey)
        return;
    const CarDealerLever& newRow = GameExpControl::GetLevelGld(0);
    const float newRatio = GameExpControl::CurExpRatio();
    const CarDealerLever& oldRow = GameExpControl::GetLevelGld(VukFramework::VukPlayerPrefs::ToInt(old));
    const float oldRatio = GameExpControl::RatioAgainst(old, oldRow);
    // The ratio alone cannot tell a gain: going from 4.6 to 5.2 lowers it from 0.6 to 0.2, though
    // the level rose. Without a rise, an equal or smaller ratio leaves the display untouched.
    const bool rose = oldRow.Level < newRow.Level;
    if (newRatio <= oldRatio && !rose)
        return;

    if (rose) {
        // Delayed calls of the widget itself: cancelling the progress tweens below leaves them alone.
        const int from = oldRow.Level, to = newRow.Level;
        // The 1.5 s delay matches the end of the second leg (1.2 + 0.3), so the popup is queued
        // and the number changes once the bar has arrived. Changing the leg times means changing
        // RewardDelay too.
        engine::tween::Delay(*this, RewardDelay, [from, to] { GameExpControl::QueueLevelReward(from, to); });
        engine::tween::Delay(*this, RewardDelay, [this, to] { SetLevelNumber(to); });
    } else {
        SetLevelNumber(newRow.Level);
    }
    AnimateTexts(rose, oldRatio, oldRow, newRatio, newRow);
    AnimateBar(rose, oldRatio, newRatio);
}

void GameExpWidget::AnimateTexts(bool rose, float oldRatio, const CarDealerLever& oldRow, float newRatio,
                                 const CarDealerLever& newRow)
{
    const bool top = newRow.Level >= GameManager::GameMaxLv;
    const int oldNext = oldRow.NextExp, newNext = newRow.NextExp;
    const int oldShown = GameExpControl::ShownExp(oldRatio, oldNext);
    const int newShown = GameExpControl::ShownExp(newRatio, newNext);
    for (const auto& ref : {ProgressText, RichProgressText}) {
        if (!ref)
            continue;
        engine::ui::Text* text = ref.Get();
        // Drops the counting left from an earlier announcement, which would otherwise write to the
        // same text as the new one.
        engine::tween::Kill(text->object());
        const bool full = top && text == RichProgressText.Get();
        // Builds the setter for one leg. The total is fixed per leg, because the first counts
        // against the old level's need and the second against the new one's.
        const auto count = [text, full](int total) {
            return [text, full, total](float v) {
                text->SetText(full ? Over(total, total) : Over(int(std::floor(v)), total));
            };
        };
        // A rise from 60 of 100 to 40 of 200 counts "60/100" to "100/100", then "0/200" to
        // "40/200". The first leg ends at 1.0 + 0.2 = 1.2 s, exactly when the second begins; a
        // longer first leg would overlap it.
        if (rose) {
            engine::tween::Value(text->object(), float(oldShown), float(oldNext), FirstLegTime, count(oldNext))
                .SetDelay(CountDelay);
            engine::tween::Value(text->object(), 0, float(newShown), SecondLegTime, count(newNext))
                .SetDelay(SecondLegDelay)
                .OnComplete([text, full, newShown, newNext] {
                    text->SetText(full ? Over(newNext, newNext) : Over(newShown, newNext));
                });
        } else {
            engine::tween::Value(text->object(), float(oldShown), float(newShown), SingleLegTime, count(newNext))
                .SetDelay(CountDelay)
                .OnComplete([text, full, newShown, newNext] {
                    text->SetText(full ? Over(newNext, newNext) : Over(newShown, newNext));
                });
        }
    }
}

void GameExpWidget::AnimateBar(bool rose, float oldRatio, float newRatio)
{
    if (!ProgressBar)
        return;
    engine::ui::Image* bar = ProgressBar.Get();
    engine::tween::Kill(bar->object());
    const auto fill = [bar](float v) { bar->SetFillAmount(v); };
    engine::Ref<engine::Object> pulse = RootObj;
    if (pulse) {
        engine::tween::Kill(pulse->transform().object());
        // The scale-up runs from 0.7 to 0.9 s, finished before the bar starts at 1.0 s. The
        // reference is checked again inside the callback, since the object may be gone by then.
        engine::tween::Delay(pulse->transform().object(), PulseDelay, [pulse] {
            if (pulse)
                engine::tween::Scale(pulse->transform(), PulseScale, PulseTime);
        });
    }
    // Runs when the last leg completes, so the enlarged size is held while the bar moves.
    const auto settle = [pulse] {
        if (pulse)
            engine::tween::Scale(pulse->transform(), 1.0f, PulseTime);
    };
    if (rose) {
        engine::tween::Value(bar->object(), oldRatio, 1, FirstLegTime, fill).SetDelay(CountDelay);
        engine::tween::Value(bar->object(), 0, newRatio, SecondLegTime, fill)
            .SetDelay(SecondLegDelay)
            .OnComplete(settle);
    } else {
        engine::tween::Value(bar->object(), oldRatio, newRatio, SingleLegTime, fill)
            .SetDelay(CountDelay)
            .OnComplete(settle);
    }
}
