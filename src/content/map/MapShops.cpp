#include "content/map/MapShops.h"

#include "actors/path/GamePathNode.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/map/MapLayout.h"
#include "content/map/MapScene.h"
#include "content/map/MapTown.h"
#include "data/building/BdArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IProbeName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/input/GameTappedHandler.h"
#include "map/areas/GameBdAreaBywork.h"

#include <memory>

namespace content::map {
namespace {

using namespace engine;

constexpr const char* ShopPrefab = "_Map/Bywork_";
constexpr float BubbleHeight = 8.5f; // clear of the tallest roof piece
constexpr float PadHeight = 0.2f;
constexpr const char* LevelUpFx = "_Prefab/FireWorks_02";
// World canvases are laid out in canvas units and shrunk to the world by this, tilted to face the map camera.
constexpr float PlateHeight = 2.6f;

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

// The shop's name plate over its forecourt. A tap on it is a tap on the shop; scripts know it as the area.
class ShopPlate : public Component, public ui::IPointerClickHandler, public ui::IProbeName {
public:
    Ref<GameBdAreaBywork> shop;
    void OnPointerClick(const ui::PointerEvent&) override
    {
        if (shop)
            shop->OnLockClick();
    }
    std::string ProbeName() const override { return shop ? shop->object().Name() : object().Name(); }
};

void NamePlate(Object& o, const AreaLayout& a, GameBdAreaBywork& shop)
{
    Object& plate = Object::Create("NamePlate", &o);
    plate.transform().SetPosition({a.Centre().x, PlateHeight, a.min.y + 0.6f});
    auto& rect = kit::WorldCanvas(plate, {460, 110});
    auto& back = rect.object().Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Kit/Toast"));
    back.SetType(ui::ImageType::Sliced);
    rect.object().Add<ShopPlate>().shop = &shop;
    auto& name = kit::Label(rect, "txt_Bywork_name_" + a.id,
                            {.size = 50, .color = kit::palette::White, .black = true, .box = {430, 90}});
    name.raycastTarget = false;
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
    NamePlate(o, a, shop);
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
