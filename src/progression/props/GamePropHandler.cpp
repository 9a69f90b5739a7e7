/*
 * Drives one prop or box model: InitHandler ties it to its item and sheet row, and PlayOpenBoxAnim
 * picks the opening by that row's id, so without a row nothing opens and the wait is 0. An opening
 * runs either through the animator by PlayAnim or by tweening child objects, and the returned
 * seconds only time the caller's wait. The paint methods share one Paintable per painted object
 * and hand its textures to a ComPaintHandler. OnTryClick stands apart: it uses downward rays to
 * tell whether something rests on this prop.
 */
#include "progression/props/GamePropHandler.h"

#include "car/ComPaintHandler.h"
#include "data/GameData.h"
#include "data/props/PropConfigGLD.h"
#include "data/props/PropData.h"
#include "framework/sound/VukSoundManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Paintable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"

#include <algorithm>

namespace {

// The boxes, by how each one opens.
constexpr int WoodenCrate = 10001;
constexpr int IronBox = 10002;
constexpr int TreasureChest = 10003;
constexpr int Toolbox = 10004;
constexpr int Safe = 10005;

constexpr const char* LidSound = "_Sounds/box_open_01";
constexpr const char* WoodSound = "_Sounds/wood_box_open";
// Twice the 0.2 seconds that the tweened boxes return, so their wait ends with the lid half way
// through its time.
constexpr float LidSeconds = 0.4f;
// The chest waits a moment before its lid moves, and then swings it slowly.
constexpr float ChestDelay = 0.2f;
constexpr float ChestSpeed = 0.5f;

// Props that lie on each other are found by rays down through their colliders on this layer.
constexpr int StackLayer = 15;
// Each ray runs from 10 above a prop's origin to 90 below it.
constexpr float RayRaise = 10, RayLength = 100;

// The material properties a paintable model paints into, and the groups its paint textures go in.
constexpr const char* MainTexture = "_MainTex";
constexpr const char* MetallicTexture = "_MetallicGlossMap";
constexpr const char* NormalTexture = "_BumpMap";
constexpr const char* MainGroup = "0";
constexpr const char* NormalGroup = "10";
constexpr const char* MetallicGroup = "20";
constexpr const char* DecalGroup = "60";

// The prop a collider belongs to: the object of the nearest handler above it, or the collider's own object.
engine::Object* PropOf(engine::Object* hit)
{
    if (!hit)
        return nullptr;
    auto* handler = hit->GetInParent<GamePropHandler>();
    // A prop built from several colliders thus counts as one object when hits are compared.
    return handler ? &handler->object() : hit;
}

void Play(const char* sound)
{
    if (auto* manager = VukFramework::VukSoundManager::Instance)
        manager->PlaySound(sound, VukFramework::SoundLayer::Main);
}

} // namespace

// Calling it again replaces the item. The row is cleared first, so null data or an unknown id
// cannot leave the former item's row behind. SelfConfig points into the sheet and is not owned
// here.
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
    // A missing row reads as id 0, which matches no box. The box cases can therefore use
    // SelfConfig without testing it again.
    switch (SelfConfig ? SelfConfig->PropId : 0) {
    case IronBox:
        PlayAnim();
        Play(LidSound);
        // Asked after PlayAnim has chosen the state; a 2 second state gives a wait of 1 second.
        return SelfAnim ? SelfAnim->StateLength() * 0.5f : 0;
    case TreasureChest: {
        // The tween is bound to this component, and the lid starts only after this method has
        // returned.
        engine::tween::Delay(*this, ChestDelay, [this] { PlayAnim({}, ChestSpeed); });
        Play(WoodSound);
        // The state the chest will be in once its lid moves; its animator still shows the shut pose now.
        const auto& controller = SelfAnim ? SelfAnim->Controller() : nullptr;
        // The clip length is taken at normal speed although the lid plays at half speed. A 2
        // second clip gives a wait of 2.2 seconds, when 1 second of the clip has played.
        return controller ? controller->ClipLength(SelfConfig->ModelName) + ChestDelay : 0;
    }
    case Safe:
        PlayOpenBoxAnim1(LidSeconds);
        Play(LidSound);
        return 0.2f;
    case WoodenCrate:
    case Toolbox:
        // Only the last child turns, to the last rotation in the list; the other entries play no
        // part for these boxes.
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
    // Tested before anything is changed, so an unknown state leaves the current pose and speed
    // alone.
    if (!SelfAnim->HasState(name)) {
        engine::log::Error("动画{}不存在", name);
        return;
    }
    // The speed stays on the animator until the next call, which sets it again; the default of 1
    // undoes the chest's slow swing.
    SelfAnim->SetSpeed(speed);
    SelfAnim->Play(name, 0.0f);
}

void GamePropHandler::PlayOpenBoxAnim1(float duration)
{
    // The lists are matched by index and may differ in length: with three children, two positions
    // and one rotation, child 0 moves and turns, child 1 only moves and child 2 stays. An empty
    // child is skipped without shifting the others.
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

void GamePropHandler::SetLayer(int layer, int lightLayer)
{
    // The whole model goes first and the single parts after it; the other way round, the recursive
    // call would overwrite the parts' light layer.
    object().SetLayerRecursive(CanLight ? lightLayer : layer);
    for (const MeshReflection& entry : MeshReflectionList)
        if (!entry.LightName.empty() && entry.SelfRenderer)
            entry.SelfRenderer->object().SetLayer(lightLayer);
}

// Every call creates a new set under the parent, without looking for an earlier one. A resource
// that fails to load is logged and the rest still follow.
void GamePropHandler::SetReflection(engine::Transform& parent)
{
    // The lit program reflects the sky by itself; a reflection resource is what a part shows of its surroundings
    // besides, placed where the model stands.
    for (const MeshReflection& entry : MeshReflectionList)
        if (!engine::Resources::Instantiate("_Reflection/" + entry.ReflectionName, &parent.object()))
            engine::log::Error("prop model {}: no reflection {}", object().Name(), entry.ReflectionName);
}

engine::Paintable& GamePropHandler::GetModelPaintable(ComPaintHandler& handler)
{
    // Reusing the component keeps the paint and decal textures of one object together on a single
    // Paintable.
    if (auto* paintable = handler.object().Get<engine::Paintable>())
        return *paintable;
    return handler.object().Add<engine::Paintable>();
}

void GamePropHandler::SetModelAsPaintable(ComPaintHandler& handler, int materialIndex, bool)
{
    engine::Paintable& paintable = GetModelPaintable(handler);
    handler.SelfPaintable = &paintable;
    // Each takes the size of the texture it paints over; the paintable copies the slot's material for this model.
    handler.MainPaintTex = &paintable.AddPaintTexture(materialIndex, MainTexture, glm::ivec2(0), MainGroup);
    handler.MetallicPaintTex = &paintable.AddPaintTexture(materialIndex, MetallicTexture, glm::ivec2(0), MetallicGroup);
    handler.NormalPaintTex = &paintable.AddPaintTexture(materialIndex, NormalTexture, glm::ivec2(0), NormalGroup);
}

// Paints over the same property as the main texture but in a group of its own. MainPaintTex then
// points at the decal texture, while the metallic and normal pointers keep what they held.
void GamePropHandler::SetModelAsDecalPaint(ComPaintHandler& handler, int materialIndex)
{
    engine::Paintable& paintable = GetModelPaintable(handler);
    handler.SelfPaintable = &paintable;
    handler.MainPaintTex = &paintable.AddPaintTexture(materialIndex, MainTexture, glm::ivec2(0), DecalGroup);
}

bool GamePropHandler::OnTryClick(const std::vector<GamePropHandler*>& props,
                                 const std::vector<engine::Transform*>& clicked, GamePropHandler*& blocking)
{
    blocking = nullptr;
    bool free = true;
    // Heights are those of the props' origins, not of their colliders' tops.
    const float height = transform().Position().y;
    const auto isClicked = [&](engine::Object* o) {
        return o && std::find(clicked.begin(), clicked.end(), &o->transform()) != clicked.end();
    };
    for (GamePropHandler* h : props) {
        if (!h || h == this)
            continue;
        const glm::vec3 from = h->transform().Position() + glm::vec3(0, RayRaise, 0);
        const auto hits = engine::Physics::RaycastAll(from, {0, -1, 0}, RayLength, 1u << StackLayer);
        // Fewer than two hits cannot include both this prop and another one above it.
        if (hits.size() < 2)
            continue;
        const bool throughThis = std::any_of(
            hits.begin(), hits.end(), [&](const engine::RaycastHit& hit) { return PropOf(hit.object) == &object(); });
        if (!throughThis)
            continue;
        // With this prop at height 0 and another at 1 in the same column, the other blocks; at
        // equal heights neither does.
        for (const engine::RaycastHit& hit : hits) {
            engine::Object* prop = PropOf(hit.object);
            if (!prop || prop == &object() || prop->transform().Position().y <= height)
                continue;
            // Names the prop the ray was cast for, which need not be the one that was hit. Without
            // a clicked blocker the search goes on, and a later column may replace it.
            blocking = h;
            free = false;
            // A blocker that was itself clicked settles the answer, so the search ends with that
            // column named.
            if (isClicked(hit.object) || isClicked(prop))
                return false;
        }
    }
    return free;
}
