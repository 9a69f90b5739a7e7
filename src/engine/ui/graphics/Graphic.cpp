/*
 * Holds a graphic's colour, material and vertex hook, and builds its mesh on request in three
 * stages: the shape, the hook, then the modifiers beside it. Setters call SetDirty to ask for a
 * rebuild, though setting the same colour again does nothing.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/IVertexModifier.h"
#include "engine/ui/graphics/UiMesh.h"

namespace engine::ui {

void Graphic::OnCreate()
{
    // rect() dereferences the transform without a check, so an object that has none gets it here.
    if (!object().Get<RectTransform>())
        object().Add<RectTransform>();
}

void Graphic::SetColor(glm::vec4 color)
{
    if (color == color_)
        return;
    color_ = color;
    SetDirty();
}

void Graphic::SetAlpha(float alpha)
{
    SetColor({glm::vec3(color_), alpha});
}

void Graphic::SetMaterial(std::shared_ptr<Material> material)
{
    material_ = std::move(material);
    SetDirty();
}

void Graphic::SetVertexHook(std::function<void(UiMesh&)> hook)
{
    vertexHook_ = std::move(hook);
    SetDirty();
}

RectTransform& Graphic::rect() const
{
    return *object().Get<RectTransform>();
}

Canvas* Graphic::GetCanvas() const
{
    return rect().GetCanvas();
}

void Graphic::FillMesh(UiMesh& mesh, const Rect& rect)
{
    BuildMesh(mesh, rect);
    if (vertexHook_)
        vertexHook_(mesh);
    // Modifiers run in component order, each on the result of the one before, and disabled ones
    // are skipped.
    for (const auto& c : object().Components())
        if (auto* modifier = dynamic_cast<IVertexModifier*>(c.get()); modifier && c->Enabled())
            modifier->ModifyMesh(mesh);
}

void Graphic::BuildMesh(UiMesh& mesh, const Rect& rect)
{
    mesh.AddQuad(rect.min, rect.Max(), {0, 0}, {1, 1}, ToBytes(color_));
}

} // namespace engine::ui
