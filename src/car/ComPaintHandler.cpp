/*
 * Makes a mesh paintable on demand: InitPaintable prepares the material slot and adds a paint
 * texture to it, after which PaintMaterial hands out that slot's material instead of the shared
 * one.
 */
#include "car/ComPaintHandler.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Paintable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

void ComPaintHandler::OnCreate()
{
    TargetRender = object().Get<engine::MeshRenderer>();
}

void ComPaintHandler::InitPaintable(int slot, bool smallTexture, int size)
{
    if (SelfPaintable)
        return;
    engine::Paintable* p = object().Get<engine::Paintable>();
    if (!p)
        p = &object().Add<engine::Paintable>();
    SelfPaintable = p;
    // The clean layer goes in before the paint texture is added, because a texture without a size
    // of its own takes the size of this one.
    if (TargetRender && TargetRender->SharedMaterial() && TargetRender->SharedMaterial()->properties.Has(PaintProperty))
        TargetRender->MaterialInstance(size_t(slot))
            ->SetTexture(PaintProperty, engine::Library<engine::Texture>::Get(CleanLayerPath));
    // Zero stands for no wanted size, so `size` has no effect unless smallTexture is set.
    const glm::ivec2 wanted = smallTexture ? glm::ivec2(size) : glm::ivec2(0);
    MainPaintTex = &p->AddPaintTexture(slot, PaintProperty, wanted);
}

std::shared_ptr<engine::Material> ComPaintHandler::PaintMaterial() const
{
    if (!TargetRender)
        return nullptr;
    if (MainPaintTex)
        return TargetRender->MaterialInstance(size_t(MainPaintTex->Slot()));
    return TargetRender->SharedMaterial();
}
