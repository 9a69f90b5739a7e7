// The car's paint: clearing marks, the decal sets of the refit preview, and the ace skins.

#include "car/ComPaintHandler.h"
#include "car/GameCarHandler.h"
#include "car/GameDecalOffset.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/PartData.h"
#include "data/rental/CarRentalData.h"

#include "engine/core/Format.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Paintable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <algorithm>

using engine::Object;

namespace {

// How far ahead of itself a decal looks for a surface to be painted on.
constexpr float DecalRayLength = 10;

// A surface that has not been made paintable yet is passed over, so callers need not check their
// lists.
void PaintReplace(ComPaintHandler* surface, const engine::Texture& texture)
{
    if (!surface || !surface->SelfPaintable || !surface->MainPaintTex)
        return;
    surface->SelfPaintable->Replace(*surface->MainPaintTex, texture, glm::vec4(1), false);
}

// The layer material is loaded partway through the build; before that, or when it has no texture,
// the library's clean layer is used. The result can still be null, and both callers then leave the
// paint alone.
std::shared_ptr<engine::Texture> CleanLayer(const std::shared_ptr<engine::Material>& layer)
{
    auto tex = layer ? layer->GetTexture("_MainTex") : nullptr;
    return tex ? tex : engine::Library<engine::Texture>::Get(ComPaintHandler::CleanLayerPath);
}

} // namespace

// Replaces the whole paint texture, so decals painted on these surfaces go together with the
// marks; InitDecals can paint them again. The shelf is not in this list.
void GameCarHandler::ResetAllPaint()
{
    auto clean = CleanLayer(PaintLayerMat);
    if (!clean)
        return;
    for (ComPaintHandler* s :
         {PaintHandlerBody.Get(), PaintHandlerHood.Get(), PaintHandlerHood_2.Get(), PaintHandlerHood_3.Get(),
          PaintHandlerWindow.Get(), PaintHandlerBumper.Get(), PaintHandlerWheel[0].Get(), PaintHandlerWheel[1].Get(),
          PaintHandlerWheel[2].Get(), PaintHandlerWheel[3].Get()})
        if (s && s->Paintable())
            PaintReplace(s, *clean);
}

// Works on whole textures as well, so marks on these four surfaces vanish with the decals. Ace
// cars are left alone.
void GameCarHandler::CleanDecals()
{
    if (!SelfData || SelfData->TrumpIndex >= 0)
        return;
    auto clean = CleanLayer(PaintLayerMat);
    if (!clean)
        return;
    for (ComPaintHandler* s :
         {PaintHandlerBody.Get(), PaintHandlerHood.Get(), PaintHandlerShelf.Get(), PaintHandlerWindow.Get()})
        PaintReplace(s, *clean);
}

// Paints the decal set that already stands under CreateRoot_Decal. The argument is not a source of
// decals: it only lets the call go on when the record has no part in group 4.
void GameCarHandler::InitDecals(const PartData* part)
{
    if (!SelfData || SelfData->TrumpIndex >= 0 || !CreateRoot_Decal)
        return;
    auto decals = CreateRoot_Decal->GetAllInChildren<engine::PaintDecal>(true);
    if (decals.empty())
        return;
    if (!part && SelfData->CurPartDic.find("4") == SelfData->CurPartDic.end())
        return;
    // The offsets have to be applied first, because the rays below start from the decals'
    // positions.
    if (auto* offset = CreateRoot_Decal->GetInChildren<GameDecalOffset>(true)) {
        offset->PosOffset = DecalPosOffset;
        offset->EulrOffset = DecalEulrOffset;
        offset->ScaleOffset = DecalScaleOffset;
        offset->UpdateOffset();
    }
    for (engine::PaintDecal* d : decals) {
        d->group.assign(1, '0'); // every decal of a set pairs with the first paint texture
        const engine::Transform& t = d->transform();
        // Each decal is projected along its own forward direction, and one that meets nothing
        // within the ray length is not painted.
        auto hit = engine::Physics::RaycastWithin(object(), t.Position(), t.Forward(), DecalRayLength,
                                                  engine::Physics::Layer(0));
        if (!hit)
            continue;
        // Colliders and paint handlers are put on the same mesh objects by the build, so the
        // object hit is the one to ask for its surface.
        auto* surface = hit->object->Get<ComPaintHandler>();
        if (!surface || !surface->SelfPaintable || !surface->MainPaintTex)
            continue;
        // The orientation comes from the decal's forward direction alone, not from the slope of
        // the surface at the hit point.
        d->HandleHitPoint(*surface->SelfPaintable, *surface->MainPaintTex, hit->point,
                          engine::math::LookRotation(t.Forward()), false);
    }
}

// Brings one part group of the view in line with the record, so the record must be changed first.
// A group that is no longer in the record empties its root for 1, 2, 4, 7 and 11, while 3, 6 and 9
// keep their present look.
void GameCarHandler::SetOutlookByData(const std::string& group)
{
    if (!SelfData)
        return;
    auto it = SelfData->CurPartDic.find(group);
    const PartData* part = it != SelfData->CurPartDic.end() ? it->second.get() : nullptr;
    auto refit = [&](Ref<Object>& root) {
        if (!root)
            return;
        if (part)
            AddModel(SelfData->GetModelPrefab(*part), *root);
        else
            root->DestroyChildren();
    };
    // Text that is not a number becomes 0 and falls to the default, which does nothing.
    switch (std::atoi(group.c_str())) {
    case 1: refit(CreateRoot_Cover); break;
    case 2: refit(CreateRoot_Empennage); break;
    case 7: refit(CreateRoot_Engine); break;
    case 11: refit(CreateRoot_Bumper); break;
    case 3:
        if (part)
            InitCarColor();
        break;
    case 4:
        if (part && CreateRoot_Decal) {
            // The model goes in first because InitDecals paints from the decals it finds under
            // this root.
            AddModel(SelfData->GetModelPrefab(*part), *CreateRoot_Decal);
            InitDecals();
        } else if (CreateRoot_Decal) {
            CreateRoot_Decal->DestroyChildren();
            // Removing the decal objects does not undo what they painted, so the textures are
            // cleaned as well.
            CleanDecals();
        }
        break;
    case 6:
        if (part)
            InitWheelHubModel(*part);
        break;
    case 9:
        if (part)
            InitGasParticles(*part);
        break;
    default: break;
    }
}
