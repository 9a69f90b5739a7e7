/*
 * Ranks the player's total against saved rivals on a ladder of rows, place 0 on top.
 * LestRankingTop holds the place last shown and NowRankingTop the place to show next; UiStart sets
 * up the ladder at the first, and RankingAmin moves it to the second and saves the result.
 * Claiming the first-place award advances the band and sends the player to the bottom, and UiStart
 * then runs again on the existing rows to play that change. IsReturn is false while the rows move,
 * which holds back claims and closing.
 */
#include "progression/ranking/GameRankingPopup.h"

#include "data/GameData.h"
#include "data/config/GameConfig.h"
#include "data/meta/RankingData.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "progression/RewardFlight.h"

#include <algorithm>
#include <cmath>

using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr float RowFade = 0.2f;
constexpr float DropFade = 0.5f;
constexpr float Lift = 1.1f;
constexpr float LiftTime = 0.1f;
// Places count from 0, so with six rows this is 5.
constexpr int LastPlace = GameRankingPopup::Rows - 1;

float TotalEarned()
{
    return GameData::GetAssetMaxValue(VukKeys::AssetKey_Cash);
}

// A saved place outside the six rows reads as the bottom one, and is mended in the save.
int Place(const VukFramework::Saved<int>& key)
{
    // Writing the mended value back matters as well as returning it: RankingAmin reads the saved
    // place directly and uses it as an index into Items.
    const int place = key.Get();
    if (place >= 0 && place <= LastPlace)
        return place;
    engine::log::Warn("the saved ranking place {} of {} is no row; it reads as the last", place, key.Key());
    key.Set(LastPlace);
    return LastPlace;
}

void SlideY(engine::ui::RectTransform& rect, float y, float duration)
{
    // The target is an absolute position, and x keeps its present value.
    engine::tween::AnchorMove(rect, {rect.AnchoredPosition().x, y}, duration).SetEase(engine::Ease::InOutSine);
}

} // namespace

// ---- A row ----

GameRankingItem* GameRankingItem::Created(engine::Object& parent)
{
    engine::Object* row = engine::Resources::Instantiate(TemplatePath, &parent);
    // Null when the template cannot be created or has no such component, so callers test the
    // result.
    return row ? row->Get<GameRankingItem>() : nullptr;
}

// Fills a new row and also renumbers one already on screen. isRole must be set beforehand, since
// it selects the background and the player's name.
void GameRankingItem::StartUi(int place, float score, const std::string& name)
{
    value = score;
    TopId = place;
    const size_t background = isRole ? 1 : 0;
    if (BgImage && background < BgSprites.size())
        BgImage->SetSprite(BgSprites[background]);
    if (isRole) {
        NameValue = GameLocalization::Get("txt_ranking_you_name");
        if (NameText)
            NameText->SetText(NameValue);
    }
    // An empty name leaves the text as it is, which is how the player's row keeps its localized
    // name.
    if (!name.empty()) {
        NameValue = name;
        if (NameText)
            NameText->SetText(name);
    }
    // With three sprites, places 0 to 2 show a medal and place 3 shows the number 4.
    const bool medal = place >= 0 && place < int(TopSprites.size());
    if (TopImage) {
        TopImage->object().SetActive(medal);
        if (medal)
            TopImage->SetSprite(TopSprites[place]);
    }
    if (TopText) {
        // The number's parent is switched rather than the text alone, so whatever else sits in
        // that holder goes with it.
        if (engine::Object* holder = TopText->object().Parent())
            holder->SetActive(!medal);
        TopText->SetText(std::to_string(place + 1));
    }
    if (ValueText)
        ValueText->SetText(VukKeys::GetStringStr(score, 1));
    if (Group)
        engine::tween::Fade(*Group, 1, RowFade);
}

// ---- The popup ----

void GameRankingPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    if (RvButton) {
        RvButton->AnalysisKey = RvButton->RvKey = RvButton->RvPlace = RvPlace;
        RvButton->RvType = RvType;
        RvButton->OnRewardAc.Set(this, &GameRankingPopup::RvButtonClick);
        RvButton->handleButtonClick = true;
    }
    if (CommonButton)
        CommonButton->OnClickAc.Add(this, [this] { ButtonClick(); });
    // ClosePopup makes the same call with the first flag reversed.
    ChangeCanvas(false, true, 1, -1);
    UiStart(true);
}

const RankingData* GameRankingPopup::Band() const
{
    const auto& bands = GameData::Instance().AllRankingData;
    if (auto it = bands.find(GameData::NowRankingLevel.Get()); it != bands.end())
        return it->second.get();
    // A level without a row falls back to the last band: with keys 0 to 4, a saved level of 9
    // reads row 4. The result is null only when the sheet is empty.
    return bands.empty() ? nullptr : std::prev(bands.end())->second.get();
}

void GameRankingPopup::ShowTop1(bool shown)
{
    if (!Top1Content)
        return;
    Top1Content->SetActive(shown);
    // The text shows the plain award, before any tripling by the video.
    if (shown && Top1Text)
        if (const RankingData* band = Band())
            Top1Text->SetText(std::to_string(band->awardValue));
}

// With fill, the rows are destroyed and built anew; without it, the rows on screen are kept so
// that RankingAmin can move them after a claim.
void GameRankingPopup::UiStart(bool fill)
{
    IsRole = true;
    ShowTop1(false);
    GameData& game = GameData::Instance();
    DataRate = game.GetRankingData();
    DataNameRate = game.GetRankingNameData();
    CSItems.clear();
    const int last = Place(GameData::LestRankingTop);
    // First place shown and not yet claimed: a claim sends the player's place to the bottom at once, so an award
    // claimed before a restart that came ahead of the new band's rows is not offered again.
    if (last == 0 && Place(GameData::NowRankingTop) == 0 && IsTip)
        ShowTop1(true);
    const float total = TotalEarned();
    // Only NowRankingTop changes here. LestRankingTop keeps the old place, and the difference
    // between them is what starts the animation. After a claim the old place is 0, so there is
    // nothing to climb and the bottom place already stored stands.
    if (const int reached = ClimbTo(DataRate, last, total); reached != last) {
        IsRole = false;
        GameData::NowRankingTop.Set(reached);
        // The award may appear before the climb has been played, but the buttons ignore taps until
        // IsReturn is true again.
        if (reached == 0 && IsTip)
            ShowTop1(true);
    }
    if (fill) {
        for (const auto& row : Items)
            if (row)
                row->object().Destroy();
        Items.clear();
    }
    for (int i = 0; fill && ItemContent && i < Rows; ++i) {
        // The player is built at the place last shown, with the live total in place of the value
        // saved for that place.
        const bool player = i == last;
        const float score = player ? total : (i < int(DataRate.size()) ? DataRate[i] : 0.0f);
        GameRankingItem* row = GameRankingItem::Created(*ItemContent);
        if (!row)
            continue;
        row->isRole = player;
        // Place i sits at i intervals: with an interval of -100, place 3 lies at y -300.
        if (auto* rect = row->object().Get<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({0, IntervalValue * float(i)});
        row->StartUi(i, score, player || i >= int(DataNameRate.size()) ? std::string() : DataNameRate[i]);
        Items.push_back(row);
    }
    const int now = GameData::NowRankingTop.Get();
    // Equal places also must not reach RankingAmin, which divides by their difference.
    if (last == now)
        return;
    // RankingAmin indexes Items by place, so an incomplete ladder is not animated.
    if (GameData::NowRankingLevel.Get() < int(game.AllRankingData.size()) && int(Items.size()) == Rows)
        engine::StartSequence(*this, RankingAmin());
}

engine::Sequence GameRankingPopup::RankingAmin()
{
    namespace tween = engine::tween;
    using engine::ui::RectTransform;
    // Holds back closing and both claims until the sequence has saved the new order.
    IsReturn = false;
    co_await engine::Seconds(0.5f);
    const int last = GameData::LestRankingTop.Get(), now = GameData::NowRankingTop.Get();
    GameRankingItem& player = *Items[last];
    auto& playerRect = *player.object().Get<RectTransform>();
    if (player.Group)
        tween::Fade(*player.Group, 1, LiftTime);
    tween::Scale(player.transform(), Lift, LiftTime);
    co_await engine::Seconds(0.2f);
    SlideY(playerRect, IntervalValue * float(now), AnimTime);
    // From place 5 to 2 in 0.9 seconds, three rows take 0.3 seconds each while the player's single
    // slide lasts the full 0.9. Only the climbing branch reads this value.
    const float step = AnimTime / float(last - now);
    if (last > now) {
        // Climbing: the passed rows step down one place each, the nearest first.
        for (int j = last - 1; j >= now; --j) {
            GameRankingItem& row = *Items[j];
            SlideY(*row.object().Get<RectTransform>(), IntervalValue * float(j + 1), step);
            co_await engine::Seconds(step);
            // The new number is set once the row has arrived; this also updates TopId, which the
            // sorting below relies on.
            row.StartUi(j + 1, row.value, row.NameValue);
        }
        tween::Scale(player.transform(), 1, LiftTime);
        player.StartUi(now, TotalEarned(), {});
        co_await engine::Seconds(LiftTime);
    } else {
        // After a claim: a new band. The old rivals sink away and fresh ones drop in from above the first place.
        GameData& game = GameData::Instance();
        DataRate = game.GetRankingData();
        DataNameRate = game.GetRankingNameData();
        // From place 0 to 5, old rows 1 to 5 leave, and entries 1 to 5 of the new band fill places
        // 0 to 4.
        for (int j = last + 1; j <= now; ++j) {
            GameRankingItem& old = *Items[j];
            GameRankingItem* fresh = ItemContent ? GameRankingItem::Created(*ItemContent) : nullptr;
            auto& oldRect = *old.object().Get<RectTransform>();
            if (fresh) {
                auto& rect = *fresh->object().Get<RectTransform>();
                // With an interval of -100 and the player bound for place 5, fresh rows start at y
                // 500.
                rect.SetAnchoredPosition({oldRect.AnchoredPosition().x, -IntervalValue * float(now)});
                if (fresh->Group) {
                    fresh->Group->SetAlpha(0);
                    tween::Fade(*fresh->Group, 1, DropFade);
                }
                SlideY(rect, IntervalValue * float(j - 1), AnimTime);
            }
            // Each old row sinks by as many intervals as the player's new place: from place 1 at y
            // -100 to y -600, below the bottom row at -500.
            SlideY(oldRect, oldRect.AnchoredPosition().y + IntervalValue * float(now), AnimTime);
            // Each pair of rows starts one frame after the pair before it.
            co_await engine::NextFrame{};
            if (old.Group)
                tween::Fade(*old.Group, 0, DropFade);
            if (fresh) {
                const float score = j < int(DataRate.size()) ? DataRate[j] : 0.0f;
                fresh->StartUi(j - 1, score, j < int(DataNameRate.size()) ? DataNameRate[j] : std::string());
                CSItems.push_back(fresh);
            }
        }
        // The sunk rows stay, faded, until the popup goes.
        CSItems.push_back(&player);
        // From here on Items holds the fresh rows and the player; the old rivals are no longer in
        // it, so a later save leaves them out.
        Items = CSItems;
        tween::Scale(player.transform(), 1, LiftTime);
        player.StartUi(now, TotalEarned(), {});
        co_await engine::Seconds(LiftTime);
    }
    // The rows in place order, and the ranking stored as it now stands.
    std::vector<engine::Ref<GameRankingItem>> ordered;
    // An insertion sort by TopId. After a climb from 5 to 2, Items still has the old order with
    // places 0, 1, 3, 4, 5, 2. Later indexing by place and the saved lists both need 0 to 5.
    for (const auto& row : Items) {
        auto at = std::find_if(ordered.begin(), ordered.end(), [&](const auto& r) { return r->TopId > row->TopId; });
        ordered.insert(at, row);
    }
    Items = ordered;
    // With both places equal, the next opening does not play this move again.
    GameData::LestRankingTop.Set(GameData::NowRankingTop.Get());
    std::vector<float> values;
    std::vector<std::string> names;
    for (const auto& row : Items) {
        // The player's own total is saved among the rivals' scores, so that list index and place
        // stay the same.
        values.push_back(row->value);
        names.push_back(row->NameValue);
    }
    GameData& game = GameData::Instance();
    game.SetRankingData(values);
    game.SetRankingNameData(names);
    // Lets UiStart offer the award again; a claim had switched it off.
    IsTip = true;
    IsReturn = true;
}

void GameRankingPopup::ButtonClick()
{
    // The award must be on show. UiStart hides it after a claim, so a second tap pays nothing.
    if (!IsReturn || !Top1Content || !Top1Content->ActiveSelf())
        return;
    // The claim comes first because it stores the new band and the bottom place that UiStart then
    // animates.
    GetAwardValue(1);
    UiStart(false);
}

void GameRankingPopup::RvButtonClick(bool earned)
{
    // A video that was not earned leaves the award on offer, and the plain claim still works.
    if (!IsReturn || !earned || !Top1Content || !Top1Content->ActiveSelf())
        return;
    GetAwardValue(3);
    UiStart(false);
}

void GameRankingPopup::GetAwardValue(int multiplier)
{
    // Read before the level advances, so the award is that of the band just won: an awardValue of
    // 20 pays 20, or 60 after a video.
    const RankingData* band = Band();
    if (!band)
        return;
    const int amount = multiplier * band->awardValue;
    VukKeys::AddAsset(VukKeys::AssetKey_Gem, float(amount), AwardReason);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Gem, float(amount), 1);
    if (engine::Object* from = multiplier == 3 ? (RvButton ? &RvButton->object() : nullptr)
                                               : (CommonButton ? &CommonButton->object() : nullptr))
        RewardFlight::ToBar(VukKeys::AssetKey_Gem, *from);
    const int bands = int(GameData::Instance().AllRankingData.size());
    // With five bands, level 3 becomes 4 and level 4 stays 4, so the last band repeats.
    GameData::NowRankingLevel.Set(std::clamp(GameData::NowRankingLevel.Get() + 1, 0, std::max(bands - 1, 0)));
    GameData::NowRankingTop.Set(LastPlace);
    GameData& game = GameData::Instance();
    game.SetRankingData();
    game.SetRankingNameData();
    // Raised after the level, place and lists are stored, so listeners find the new band already
    // in the save.
    VukEvents::GetRankRewardAc.Raise();
    IsTip = false;
}

void GameRankingPopup::ClosePopup()
{
    // Closing during the animation would leave the new order unsaved.
    if (!IsReturn || State() != VukFramework::PopupState::Shown)
        return;
    SetRedImageTip();
    GameData::LestRankingTop.Set(GameData::NowRankingTop.Get());
    ChangeCanvas(true, true, 1, -1);
    VukPopupBase::ClosePopup();
}

// Finds the best place whose score the total strictly beats; a tie does not pass. With scores 900,
// 700, 500, 300, 100, a last place of 5 and a total of 600, the result is 2. The scores must run
// from high to low. Only places above the last are compared, so the result never lies lower than
// it.
int GameRankingPopup::ClimbTo(const std::vector<float>& scores, int last, float total)
{
    for (int i = 0; i < last && i < int(scores.size()); ++i)
        if (scores[i] < total)
            return i;
    return last;
}

void GameRankingPopup::SetRedImageTip()
{
    auto it = VukKeys::SpBtnDic.find(VukFramework::SpecialBtnId::Ranking);
    GameSpecialBtnView* button = it != VukKeys::SpBtnDic.end() ? it->second : nullptr;
    // Cleared first, so the dot goes out unless the test at the end lights it again.
    if (button && button->RedPoint)
        button->RedPoint->SetActive(false);
    const std::vector<float> scores = GameData::Instance().GetRankingData();
    const auto* config = GameConfig::Instance();
    // Without a config the button appears from level 7.
    const float unlock = config ? config->RankingUnlockLevel : 7;
    if (button)
        button->SetVisible(unlock <= float(GameData::Level.Get()), false);
    // The dot means that first place is within reach: the total matches the top saved score while
    // the place last shown is still below the first.
    if (button && button->RedPoint && !scores.empty())
        button->RedPoint->SetActive(scores[0] <= TotalEarned() && GameData::LestRankingTop.Get() > 0);
}
