/*
 * Times the gem bubble, pops it up and pays the gems out. Update adds up the time since the last
 * collection and calls Show on each frame in which gems wait and the delay is over. GetAward
 * restarts that time, clears the flag that Show sets, takes the gems from the plant and shrinks
 * the bubble away.
 */
#include "map/bubble/GameOtherAwardPopup.h"

#include "data/config/GameConfig.h"
#include "engine/core/Ease.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/keys/VukKeys.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaOther.h"
#include "map/areas/PlantYield.h"

using namespace engine;
using VukFramework::VukKeys;

void GameOtherAwardPopup::OnStart()
{
    if (rootObj)
        rootObj->SetActive(false);
}

void GameOtherAwardPopup::Update()
{
    // Time also counts while no gems wait, so gems that arrive after the delay show at once.
    Cd += Time::Delta();
    const int gems = other ? other->RecyclingPlantGemSize : 0;
    if (gems > 0 && Cd >= GameConfig::Instance()->ByworkAwardGetCD)
        Show(gems);
}

void GameOtherAwardPopup::Show(int gems)
{
    if (!rootObj)
        return;
    // Show runs every frame, so the pop starts only from the hidden state; otherwise the scale
    // would be thrown back to 0 each time. The number and fill below are still updated.
    if (!rootObj->ActiveSelf()) {
        isGetAward = true;
        rootObj->SetActive(true);
        tween::Kill(*rootObj);
        rootObj->transform().SetLocalScale(0.0f);
        tween::Scale(rootObj->transform(), 1.0f, PopSeconds).SetEase(Ease::InOutBack);
    }
    if (GemSize)
        GemSize->SetText(std::to_string(gems));
    if (GemFillImage)
        GemFillImage->SetFillAmount(float(gems) / float(PlantYield::GemCap));
}

int GameOtherAwardPopup::GetAward()
{
    if (!isGetAward || !other)
        return 0;
    Cd = 0;
    isGetAward = false;
    // The timer and flag are reset first, so even a tap that finds 0 gems closes the bubble and
    // starts a new wait.
    const int gems = other->TakeGems();
    if (gems > 0) {
        VukKeys::AddAsset("Gem", float(gems), Reason);
        VukKeys::UpdateAssetBar("Gem", float(gems), 1);
        auto* driver = GameMapSceneManager::Instance;
        auto* bar = VukFramework::VukCurrencyBarControl::GetCurrencyBar("Gem");
        if (driver && driver->CameraPinch && driver->CameraPinch->Camera() && bar && bar->IconTrans)
            VukFramework::ComFlyIconTool::FlyIcon(
                VukFramework::FlyEffects::AssetIcon("Gem"),
                VukFramework::FlyEffects::FromScene(*driver->CameraPinch->Camera(), transform().Position()),
                bar->IconTrans->transform().Position(), false);
    }
    if (rootObj) {
        // The callback holds its own reference and checks it, because the object may be gone when
        // the tween ends. Hiding waits for the end so that the shrink can be seen.
        Ref<Object> root = rootObj;
        tween::Kill(*root);
        tween::Scale(root->transform(), 0.0f, PopSeconds).SetEase(Ease::InBack).OnComplete([root] {
            if (root)
                root->SetActive(false);
        });
    }
    return gems;
}
