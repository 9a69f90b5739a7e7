#include "content/map/MapShops.h"

#include "actors/path/GamePathNode.h"
#include "content/map/MapLayout.h"
#include "content/map/MapScene.h"
#include "content/map/MapTown.h"
#include "data/building/BdArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/input/GameTappedHandler.h"
#include "map/areas/GameBdAreaBywork.h"

#include <memory>

namespace content::map {
namespace {

using namespace engine;

constexpr const char* ShopPrefab = "_Map/Bywork_";
constexpr float BubbleHeight = 6.5f;
constexpr float PadHeight = 0.2f;
constexpr const char* LevelUpFx = "_Prefab/FireWorks_02";

// The open shop.
void BuildShop(Object& root, const AreaLayout& a)
{
    DressShop(root, a);
}

// The site: pegged out and fenced, with the plot's lock marker that says what opening it costs.
void BuildShopSite(Object& root, const AreaLayout& a)
{
    DressShopSite(root, a);
    Resources::Instantiate(std::string("_Map/") + PlotPrefab + a.id + "_Lock", &root);
}

GamePathNode& EnterNode(Object& parent, const AreaLayout& a)
{
    Object& o = Object::Create("EnterPathNode", &parent);
    auto& node = o.Add<GamePathNode>();
    const glm::vec3 origin = o.transform().Position();
    const BayLayout& bay = a.bays[0];
    for (glm::vec3 p : bay.node)
        node.QuePoints.push_back(p - origin);
    node.InVec = bay.at - origin;
    node.Refresh();
    return node;
}

} // namespace

void WireShop(Object& o, const AreaLayout& a)
{
    auto& shop = o.Add<GameBdAreaBywork>();
    shop.Type = AreaType::Bywork;
    shop.AreaId = a.id;
    // The shop's own record: side businesses are not in the area table, and their level is their own.
    auto record = std::make_shared<BdArea>();
    record->AreaId = a.id;
    record->Type = AreaType::Bywork;
    shop.SelfArea = record;
    // The shop plays its own unlock and level-up celebrations; the area's building effects have no model here.
    shop.PlayUnlockEffect = shop.PlayUpgradeEffect = false;
    Object& anchor = Object::Create("WorldPoint", &o);
    anchor.transform().SetPosition(a.Centre());
    shop.WorldPoint = &anchor;
    shop.UiOffset = {0, BubbleHeight, 0};
    shop.FocusOffset = {0, 0, 0};
    shop.ObjRoot = &Object::Create("ObjRoot", &o);
    // Roadside shops take passing cars, one at a time; the shops behind the lot are for people on foot.
    const bool roadside = a.min.y < 0;
    shop.SelfEnterType = roadside ? AreaEnterType::Car : AreaEnterType::None;
    shop.EnterMaxNum = roadside ? 1 : 0;
    if (!a.bays.empty())
        shop.EnterPathNode = &EnterNode(o, a);
    if (Object* fx = Resources::Instantiate(LevelUpFx, &o)) {
        fx->SetName("LevelUpEffect");
        fx->transform().SetPosition(a.Centre() + glm::vec3(0, 4, 0));
        if (auto* ps = fx->GetInChildren<ParticleSystem>(true))
            ps->playOnStart = false;
        shop.LevelUpEffect = fx;
    }
    const glm::vec2 size = a.max - a.min;
    o.Add<BoxCollider>(a.Centre() + glm::vec3(0, PadHeight / 2, 0), glm::vec3(size.x, PadHeight, size.y));
    Ref<GameBdAreaBywork> ref = &shop;
    o.Add<VukFramework::GameTappedHandler>().AddTapListener(
        [ref] {
            if (ref)
                ref->OnLockClick();
        },
        true);
}

void RegisterShopModels()
{
    for (const AreaLayout& a : Layout().areas) {
        if (a.kind != PlotKind::Side)
            continue;
        const AreaLayout* plot = &a;
        Resources::RegisterTemplate(ShopPrefab + a.id + "_001", [plot](Object& o) { BuildShop(o, *plot); });
        Resources::RegisterTemplate(ShopPrefab + a.id + "_Lock", [plot](Object& o) { BuildShopSite(o, *plot); });
    }
}

} // namespace content::map
