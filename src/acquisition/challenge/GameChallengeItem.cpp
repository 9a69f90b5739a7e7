/*
 * Fills one challenge card from its level and starts that level's visit when asked. UpdateUI reads
 * the level and the car table, and two answers decide the card's look: whether the award car is
 * still to win and whether the level is open. GoLevel saves the visit's values first and only then
 * asks for the scene. The card needs levelData beforehand: without it UpdateUI just hides the red
 * point and the other two methods do nothing.
 */
#include "acquisition/challenge/GameChallengeItem.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/meta/ChallengeLevelData.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"

using VukFramework::GameLocalization;

namespace {
// The list kind of a challenge visit.
constexpr int ChallengeList = 1;

void Show(engine::Ref<engine::ui::Image>& image, bool shown)
{
    if (image)
        image->object().SetActive(shown);
}
} // namespace

void GameChallengeItem::UpdateUI()
{
    Show(RedImage, false);
    if (!levelData)
        return;
    const ChallengeLevelData& level = *levelData;
    if (CarBg) {
        CarBg->SetSprite(engine::Library<engine::ui::Sprite>::Get(level.CarBgSprite()));
        CarBg->SetPreserveAspect(true);
    }
    auto& cars = GameData::Instance().AllCarConfigDic;
    const auto car = cars.find(level.levelCarId);
    // A car missing from the table counts as one star, which gives the first ribbon.
    const int star = car != cars.end() && car->second ? car->second->CarStar : 1;
    // Star 1 takes entry 0. Star 6 with five ribbons gives clamp(5, 0, 4) = 4, the last one. An
    // empty list is skipped because the upper bound would be -1.
    if (TitleBg && !TieltBg.empty())
        TitleBg->SetSprite(TieltBg[size_t(std::clamp(star - 1, 0, int(TieltBg.size()) - 1))]);
    if (TitleText)
        TitleText->SetText(level.levelName());
    if (EndConditionText)
        EndConditionText->SetText(GameLocalization::Get(level.endCondition));
    if (CarNameText)
        CarNameText->SetText(level.AwardCarName());

    // AwardGet is true while the award car is still to be won, so owning it is the opposite.
    const bool owned = !level.AwardGet();
    Show(SucceedImage, owned);
    Show(SucceedImage1, owned);
    Show(SucceedImage2, owned);
    if (ButtonText)
        ButtonText->SetText(GameLocalization::Get(owned ? AgainKey : GoKey));

    if (lockButtonText)
        lockButtonText->SetText(level.LockTip());
    // Despite its name, IsLock is true when the level is open.
    const bool open = level.IsLock();
    if (GoLeveButton)
        GoLeveButton->SetActive(open);
    if (lockButton)
        lockButton->SetActive(!open);
    Show(RedImage, open && !owned);
}

void GameChallengeItem::GoLevel()
{
    // A second tap while the list closes would count a second entry.
    if (!levelData || m_Entered)
        return;
    const ChallengeLevelData& level = *levelData;
    if (!engine::Scenes::Exists(VukFramework::SceneName(level.sceneId))) {
        engine::log::Error("Challenge {} has no scene {}", level.levelId, int(level.sceneId));
        return;
    }
    // Set only after the scene check, so a level without a scene counts no entry and leaves the
    // saved values alone.
    m_Entered = true;
    GameData::EnterBuyCarNum.Set(GameData::EnterBuyCarNum.Get() + 1);
    GameData::CarRandomListType.Set(ChallengeList);
    GameData::ChallengeLevelCar.Set(level.levelCarId);
    GameData::ChallengeLevel.Set(level.levelId);
    GameData::ChallengeLevelAwardCar.Set(level.AwardCarId());
    if (SceneController::Instance)
        SceneController::Instance->EnterScene(level.sceneId);
    VukFramework::VukEvents::popupForceCloseAc.Raise();
    GameData::SendStartBuyEvent(true);
}

void GameChallengeItem::TipButtom()
{
    if (levelData)
        VukFramework::VukTipMessage::Show(levelData->LockTip(), {}, LockTipHeight);
}
