#pragma once
// A component beside a graphic that rewrites the graphic's triangles before they are drawn (a colour gradient
// over a label, a slant, a wave). When its own settings change it calls the graphic's SetDirty.

namespace engine::ui {

class UiMesh;

class IVertexModifier {
public:
    virtual ~IVertexModifier() = default;
    // `mesh` is in the graphic's local units.
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

} // namespace engine::ui
