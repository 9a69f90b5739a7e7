/*
 * Raises, updates and collects from a shop's award bubble. Bind ties it to a shop and to the
 * upgrade event, then the shop's calls to Refresh add up the waiting time and raise the bubble
 * when cash is there. GetAward has the shop pay out, while HideAfterAutoCollect only follows a
 * payment already made; both restart the wait and shrink the bubble. The isGetAward flag joins
 * these paths: it is set when the bubble is shown and cleared when it is collected.
 */
#include "map/bywork/GameByworkAwardPopup.h"

#include "data/GameData.h"
#include "data/config/GameConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/ByworkLv.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Ease.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/sound/VukSoundManager.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaBywork.h"
#include "map/bubble/GameAreaBubbleUi.h"

using namespace engine;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr float RiseSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.2f;
constexpr const char* CollectSound = "_Sounds/Collectrewards";

// The map camera, when the map is the scene in view.
const Camera* MapCamera()
{
    auto* driver = GameMapSceneManager::Instance;
    // A null result makes GetAward skip the flight, the tip and the sound, while the cash is still
    // collected.
    if (!driver || SceneController::CurSceneId != VukFramework::SceneId::Map || !driver->CameraPinch)
        return nullptr;
    return driver->CameraPinch->Camera();
}

} // namespace

void GameByworkAwardPopup::Bind(GameBdAreaBywork& area)
{
    bywork = &area;
    // Binding again changes the shop but must not add a second handler, or one event would be
    // handled twice.
    if (!subscribed_) {
        VukEvents::AreaUpgradeAc.Add(this, &GameByworkAwardPopup::SetRootActive);
        subscribed_ = true;
    }
    // Cash that is already waiting shows at once, without the delay that Refresh applies.
    if (rootObj)
        rootObj->SetActive(area.nowEarning != 0);
}

// The event holds a handler on this object, so it has to be removed before the object goes. A
// popup that was never bound has nothing to remove.
void GameByworkAwardPopup::OnDestroy()
{
    if (subscribed_)
        VukEvents::AreaUpgradeAc.Remove(this, &GameByworkAwardPopup::SetRootActive);
    subscribed_ = false;
}

void GameByworkAwardPopup::Refresh(float realSeconds)
{
    // The wait counts even with an empty till, so cash that comes in after the delay raises the
    // bubble on that same step.
    cooling += realSeconds;
    if (!bywork || bywork->nowEarning == 0 || cooling < GameConfig::Instance()->ByworkAwardGetCD)
        return;
    SetRootActiveTrue();
    if (awardText)
        awardText->SetText(VukKeys::GetStringStr(bywork->nowEarning, 2));
    auto data = bywork->byworkData();
    auto row = bywork->byworkLv();
    // The bar shows time, not money: 30 counted against a limit of 120 fills a quarter. The check
    // on the limit keeps the division from 0.
    if (awardProgressDar && data && row && row->earningLimit > 0)
        awardProgressDar->SetFillAmount(data->NowEarningsTime() / row->earningLimit);
}

void GameByworkAwardPopup::SetRootActive(const std::string& areaId, bool active)
{
    // The event carries an area id, and other shops' upgrades must leave this bubble alone.
    if (!bywork || areaId != bywork->AreaId || !rootObj)
        return;
    // An empty till shows no bubble: a shop opened a moment ago waits for its first cycle like any other.
    if (active && bywork->nowEarning <= 0)
        return;
    // A rise or shrink may be cut off halfway, so the scale is put back to 1. A shrink left
    // running would also hide the bubble again when it ended.
    tween::Kill(*rootObj);
    rootObj->transform().SetLocalScale(1);
    rootObj->SetActive(active);
    if (active) {
        isGetAward = true;
        if (awardText)
            awardText->SetText(VukKeys::GetStringStr(bywork->nowEarning, 2));
    }
}

void GameByworkAwardPopup::SetRootActiveTrue()
{
    // Refresh calls this on every step, so a bubble already showing is left alone. One still
    // shrinking counts as showing and can rise only after it has been hidden.
    if (!rootObj || rootObj->ActiveSelf())
        return;
    isGetAward = true;
    rootObj->SetActive(true);
    rootObj->transform().SetLocalScale(0);
    tween::Scale(rootObj->transform(), 1, RiseSeconds).SetEase(Ease::InOutBack);
}

void GameByworkAwardPopup::GetAward(bool automatic)
{
    if (!isGetAward || !bywork)
        return;
    // Cleared before the payout, so a repeated call stops at the check above.
    isGetAward = false;
    const glm::vec3 at = transform().Position();
    const float amount = bywork->CollectEarnings(automatic);
    cooling = 0;
    if (amount > 0)
        if (const Camera* camera = MapCamera()) {
            // Strictly inside the picture: a point on its edge flies from nowhere the player can see.
            const glm::vec3 v = camera->WorldToViewportPoint(at);
            // The depth check is needed because a point behind the camera can still land between 0
            // and 1 on both axes.
            if (v.x > 0 && v.y > 0 && v.x < 1 && v.y < 1 && v.z > 0) {
                auto* bar = VukFramework::VukCurrencyBarControl::GetCurrencyBar(VukKeys::AssetKey_Cash);
                if (bar && bar->IconTrans)
                    VukFramework::ComFlyIconTool::FlyIcon(VukFramework::FlyEffects::AssetIcon(VukKeys::AssetKey_Cash),
                                                          VukFramework::FlyEffects::FromScene(*camera, at),
                                                          bar->IconTrans->transform().Position(), false);
                const glm::vec3 tipAt = awardText ? awardText->transform().Position() : at;
                VukFramework::GameAssetExpendTip::Show(VukFramework::FlyEffects::FromScene(*camera, tipAt),
                                                       VukKeys::AssetKey_Cash, amount);
                if (auto* sound = VukFramework::VukSoundManager::Instance)
                    sound->PlaySound(CollectSound, VukFramework::SoundLayer::Main);
            }
        }
    Shrink();
    // Only a tap that brought in cash counts towards the ad; the shop's own collections and empty
    // ones do not.
    if (automatic || amount <= 0)
        return;
    GameAreaBubbleUi::CountCollection();
}

void GameByworkAwardPopup::HideAfterAutoCollect()
{
    // The wait restarts even when the bubble is hidden, because the shop has paid either way.
    cooling = 0;
    if (!rootObj || !rootObj->ActiveSelf())
        return;
    isGetAward = false;
    Shrink();
}

void GameByworkAwardPopup::Shrink()
{
    if (!rootObj)
        return;
    Ref<Object> root = rootObj;
    // A rise may still be running when the tap comes, and two tweens would fight over the same
    // scale.
    tween::Kill(*rootObj);
    tween::Scale(rootObj->transform(), 0, ShrinkSeconds).SetEase(Ease::InBack).OnComplete([root] {
        if (root)
            root->SetActive(false);
    });
}
