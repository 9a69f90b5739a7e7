#include "progression/props/GamePropHandler.h"

#include "data/GameData.h"
#include "data/props/PropConfigGLD.h"
#include "data/props/PropData.h"
#include "framework/sound/VukSoundManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

namespace {

// The boxes, by how each one opens.
constexpr int WoodenCrate = 10001;
constexpr int IronBox = 10002;
constexpr int TreasureChest = 10003;
constexpr int Toolbox = 10004;
constexpr int Safe = 10005;

constexpr const char* LidSound = "_Sounds/box_open_01";
constexpr const char* WoodSound = "_Sounds/wood_box_open";
constexpr float LidSeconds = 0.4f;
// The chest waits a moment before its lid moves, and then swings it slowly.
constexpr float ChestDelay = 0.2f;
constexpr float ChestSpeed = 0.5f;

void Play(const char* sound)
{
    if (auto* manager = VukFramework::VukSoundManager::Instance)
        manager->PlaySound(sound, VukFramework::SoundLayer::Main);
}

} // namespace

void GamePropHandler::InitHandler(std::shared_ptr<PropData> data)
{
    SelfData = std::move(data);
    SelfConfig = nullptr;
    if (!SelfData)
        return;
    const auto& sheet = GameData::Instance().AllPropConfigDic;
    if (auto row = sheet.find(SelfData->PropId); row != sheet.end())
        SelfConfig = row->second.get();
    else
        engine::log::Error("prop model {}: the item sheet has no prop {}", object().Name(), SelfData->PropId);
}

float GamePropHandler::PlayOpenBoxAnim()
{
    switch (SelfConfig ? SelfConfig->PropId : 0) {
    case IronBox:
        PlayAnim();
        Play(LidSound);
        return SelfAnim ? SelfAnim->StateLength() * 0.5f : 0;
    case TreasureChest: {
        engine::tween::Delay(*this, ChestDelay, [this] { PlayAnim({}, ChestSpeed); });
        Play(WoodSound);
        // The state the chest will be in once its lid moves; its animator still shows the shut pose now.
        const auto& controller = SelfAnim ? SelfAnim->Controller() : nullptr;
        return controller ? controller->ClipLength(SelfConfig->ModelName) + ChestDelay : 0;
    }
    case Safe:
        PlayOpenBoxAnim1(LidSeconds);
        Play(LidSound);
        return 0.2f;
    case WoodenCrate:
    case Toolbox:
        if (!ChildAnimList.empty() && !ChildRotateList.empty() && ChildAnimList.back())
            engine::tween::LocalRotate(ChildAnimList.back()->transform(), ChildRotateList.back(), LidSeconds);
        Play(LidSound);
        return 0.2f;
    default: return 0;
    }
}

void GamePropHandler::PlayAnim(const std::string& state, float speed)
{
    if (!SelfAnim)
        return;
    const std::string name = state.empty() && SelfConfig ? SelfConfig->ModelName : state;
    if (!SelfAnim->HasState(name)) {
        engine::log::Error("动画{}不存在", name);
        return;
    }
    SelfAnim->SetSpeed(speed);
    SelfAnim->Play(name, 0.0f);
}

void GamePropHandler::PlayOpenBoxAnim1(float duration)
{
    for (size_t i = 0; i < ChildAnimList.size(); ++i) {
        engine::Object* child = ChildAnimList[i].Get();
        if (!child)
            continue;
        if (i < ChildMovePosList.size())
            engine::tween::LocalMove(child->transform(), ChildMovePosList[i], duration);
        if (i < ChildRotateList.size())
            engine::tween::LocalRotate(child->transform(), ChildRotateList[i], duration);
    }
}

void GamePropHandler::SetAnimEnabled(bool enabled)
{
    if (SelfAnim)
        SelfAnim->SetEnabled(enabled);
}
