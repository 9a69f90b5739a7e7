/*
 * Fills an area bubble with progress and income, and pays the income when it is tapped. Progress
 * is worked out in OnUpdateExpText, which takes both the label and the bar from LevelProgress for
 * pipeline areas, and counts level rows and building items for other areas. A tap pays first, then
 * plays the icon flight, zeroes the area's income and counts the collection. The collection count
 * sits in GameData rather than in a bubble, so bubbles and side-business popups add to the same
 * number.
 */
#include "map/bubble/GameAreaBubbleUi.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdAreaLv.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/BdLv.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdArea.h"

#include <algorithm>

using namespace engine;
using VukFramework::VukKeys;

namespace {

constexpr float RefreshAgain = 0.5f;
constexpr float CountsShift = 20;
// The threshold is appended when the ad is requested, which gives "GetBuildReward_6".
constexpr const char* AdPlacement = "GetBuildReward_";

// Rewards collected so far and in all, for an area that climbs by levels.
std::pair<int, int> LevelProgress(const BdArea& area)
{
    const auto config = area.Config();
    // Both numbers stay 0 for an area at level 0 or without a config; the caller then draws an
    // empty bar instead of dividing by 0.
    if (area.Lv() <= 0 || !config)
        return {0, 0};
    std::vector<const BdAreaLv*> rows;
    for (const auto& [lv, row] : config->BdAreaLvDic)
        rows.push_back(row.get());
    if (rows.empty())
        return {0, 0};
    // The sums do not depend on the order, but the check after the loop needs rows.back() to be
    // the highest level.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Lv < b->Lv; });
    int total = 0, earned = 0;
    for (const BdAreaLv* row : rows) {
        total += row->ExpRewardValue;
        if (row->Lv < area.Lv())
            earned += row->ExpRewardValue;
    }
    // A row's reward counts once the area is past that level, so the top row would never count.
    // Finishing its last order adds one, capped at the total. With rewards 2, 3 and 1, reaching
    // level 3 shows 5 of 6, and completing it shows 6 of 6.
    if (area.Lv() >= rows.back()->Lv && area.CurOrder() >= rows.back()->LevelNum)
        earned = std::min(total, earned + 1);
    return {earned, total};
}

} // namespace

// Without a map driver the bubble is created with no parent. The result is null when the template
// cannot be instantiated, so callers must check it.
GameAreaBubbleUi* GameAreaBubbleUi::Created(const std::string& templateName, glm::vec3 worldPos)
{
    auto* driver = GameMapSceneManager::Instance;
    Object* parent = driver ? &driver->BubbleParent(GameMapSceneManager::AreaBubbles) : nullptr;
    Object* o = Resources::Instantiate("_ChildItem/" + templateName, parent);
    if (!o)
        return nullptr;
    o->transform().SetPosition(worldPos);
    return o->Get<GameAreaBubbleUi>();
}

void GameAreaBubbleUi::OnStart()
{
    OnUpdateExpText();
    if (ExpRoot && GameArea) {
        ExpRoot->SetActive(true);
        ExpRoot->transform().SetLocalPosition(GameArea->ExpLocalPos);
    }
    // The shift is relative to the template's position, so running this twice would move the label
    // another 20 to the left.
    if (ExpText)
        if (auto* rect = ExpText->object().Get<ui::RectTransform>())
            rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(CountsShift, 0));
}

void GameAreaBubbleUi::OnUpdateExpText()
{
    if (!GameArea || !GameArea->SelfArea)
        return;
    const BdArea& area = *GameArea->SelfArea;
    int earned = 0, total = 0;
    float fill = 0;
    if (IsPipeline(GameArea->Type)) {
        std::tie(earned, total) = LevelProgress(area);
        if (area.Lv() > 0 && LvText)
            LvText->SetText("");
        fill = total > 0 ? float(earned) / float(total) : 0;
    } else {
        // Here the label and the bar measure different things: the label counts area levels within
        // the current star, the bar compares the buildings' star levels with the span of their
        // level rows.
        int itemSum = 0, itemSpan = 0;
        for (const auto& info : area.BdInfos) {
            itemSum += info->StarLv();
            int lo = 0, hi = 0;
            bool any = false;
            if (auto config = info->Config())
                for (const auto& [lv, row] : config->BdLvDic)
                    if (int(row->SelfStar) == area.Star()) {
                        // The first matching row sets both ends; starting from 0 instead would pin
                        // the lower end at 0.
                        lo = any ? std::min(lo, row->Lv) : row->Lv;
                        hi = any ? std::max(hi, row->Lv) : row->Lv;
                        any = true;
                    }
            // Above the first star, the step up from the star before counts too. Rows 11 to 20 at
            // star 2 give 9 + 1 = 10, while rows 1 to 10 at star 1 give 9.
            itemSpan += (area.Star() > 1 ? 1 : 0) + (any ? hi - lo : 0);
        }
        if (auto config = area.Config())
            for (const auto& [lv, row] : config->BdAreaLvDic)
                if (int(row->SelfStar) == area.Star() && row->Lv > 1) {
                    ++total;
                    if (row->Lv <= area.Lv())
                        ++earned;
                }
        if (LvText)
            LvText->SetText(Format(VukFramework::GameLocalization::Get("txt_map_{0}_tip2"),
                                   StarTypeLowerName(StarType(area.Star()))));
        fill = itemSpan > 0 ? float(itemSum) / float(itemSpan) : 0;
    }
    if (ExpText)
        ExpText->SetText(Format(VukFramework::GameLocalization::Get("txt_area_upgrade_stars"), earned, total));
    if (ExpBar)
        ExpBar->SetFillAmount(fill);
}

void GameAreaBubbleUi::UpdateExpText()
{
    OnUpdateExpText();
    // Dropping the pending delay first means a burst of calls leaves a single late refresh. It
    // works on tweens keyed to this component, so another tween under the same key would be
    // stopped too.
    tween::Kill(*this);
    tween::Delay(*this, RefreshAgain, [this] { OnUpdateExpText(); });
}

// The panel around the text is hidden at 0 or below.
void GameAreaBubbleUi::UpdatePriceText(float amount)
{
    if (PriceText) {
        PriceText->SetText(VukKeys::GetStringStr(amount, 2));
        if (Object* panel = PriceText->object().Parent())
            panel->SetActive(amount > 0);
    }
}

void GameAreaBubbleUi::OnClick()
{
    if (!GameArea)
        return;
    const float income = GameArea->AreaIncome();
    if (income > 0) {
        // The cash is added before the camera and bar are looked up, so a missing one costs the
        // player only the animation.
        VukKeys::AddAsset("Cash", income, GameBdArea::IncomeReason);
        VukKeys::UpdateAssetBar("Cash", income, 1);
        auto* driver = GameMapSceneManager::Instance;
        auto* bar = VukFramework::VukCurrencyBarControl::GetCurrencyBar("Cash");
        if (driver && driver->CameraPinch && driver->CameraPinch->Camera() && bar && bar->IconTrans)
            VukFramework::ComFlyIconTool::FlyIcon(
                VukFramework::FlyEffects::AssetIcon("Cash"),
                VukFramework::FlyEffects::FromScene(*driver->CameraPinch->Camera(), transform().Position()),
                bar->IconTrans->transform().Position(), false);
        // The income is cleared only after the payout has used the local copy; the read below then
        // sees the new amount and hides the panel.
        GameArea->SetAreaIncome(0);
        CountCollection();
    }
    UpdatePriceText(GameArea->AreaIncome());
}

void GameAreaBubbleUi::CountCollection()
{
    const int collections = GameData::GetBuildRewardNum.Get() + 1;
    GameData::GetBuildRewardNum.Set(collections);
    // Between calls the stored count runs from 0 to 5. The sixth collection requests the ad and
    // starts again from 0, even when there is no GameManager to play it.
    if (collections >= CollectionsPerAd) {
        if (GameManager::Instance)
            GameManager::Instance->PlayPageAds(AdPlacement + std::to_string(CollectionsPerAd), 1);
        GameData::GetBuildRewardNum.Set(0);
    }
}
