#pragma once
// Something the canvas draws and hits: a coloured shape over the object's rectangle. Subclasses say what the shape
// is (Image, RawImage, Text); a plain Graphic fills its rectangle with its colour. A custom graphic overrides
// BuildMesh with its own triangles. Before drawing, the vertex hook and every IVertexModifier on the object may
// rewrite the triangles.
//
// A graphic takes taps where its rectangle is, while raycastTarget is set, even when fully transparent: an
// invisible hit area is a graphic with alpha 0, or an EmptyGraphic, which draws nothing at all.

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace engine::ui {

class UiMesh;
class RectTransform;
class Canvas;

class Graphic : public Component {
public:
    // Whether taps stop here. It does not change the drawing, so it is a plain field.
    bool raycastTarget = true;

    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);

    // Null draws with the interface's default material.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // Called with the triangles in local units before they are drawn.
    void SetVertexHook(std::function<void(UiMesh&)> hook);

    RectTransform& rect() const;
    Canvas* GetCanvas() const;

    // Asks for the triangles to be built again (a modifier's setting changed, a texture was replaced).
    void SetDirty()
    {
        ++version_;
        MarkDrawChanged();
    }
    unsigned Version() const { return version_; }

    // The triangles as drawn: BuildMesh, then the hook and the modifiers.
    void FillMesh(UiMesh& mesh, const Rect& rect);
    // Whether it puts anything on screen at all (an EmptyGraphic does not).
    virtual bool Draws() const { return true; }
    // The texture the mesh's first part uses; null is plain colour.
    virtual const Texture* MainTexture() const { return nullptr; }

protected:
    void OnCreate() override;
    // Fills `mesh` in local units; `rect` is the object's rectangle.
    virtual void BuildMesh(UiMesh& mesh, const Rect& rect);

private:
    glm::vec4 color_{1};
    std::shared_ptr<Material> material_;
    std::function<void(UiMesh&)> vertexHook_;
    unsigned version_ = 1;
};

} // namespace engine::ui
