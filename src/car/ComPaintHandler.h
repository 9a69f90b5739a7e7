#pragma once
// One paint surface of a car: a mesh of the body, hood, glass, bumper or a wheel that marks can be painted into.
// It is made paintable once, on first need; later calls keep the first slot and size.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Material;
class MeshRenderer;
class Paintable;
class PaintTexture;
} // namespace engine

class ComPaintHandler : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> TargetRender;
    engine::Ref<engine::Paintable> SelfPaintable; // null until InitPaintable
    engine::PaintTexture* MainPaintTex = nullptr; // "_PaintTex" of the paintable slot, owned by SelfPaintable
    // A paintable prop model's metallic and normal layers beside its main one; a car has neither.
    engine::PaintTexture* MetallicPaintTex = nullptr;
    engine::PaintTexture* NormalPaintTex = nullptr;
    float StartPaintPercent = 0;

    // The property marks are painted into, and the clean layer it starts from.
    static constexpr const char* PaintProperty = "_PaintTex";
    static constexpr const char* CleanLayerPath = "_Car/_Paint/PaintLayer_512_d";

    // Makes the mesh paintable on material `slot`; with `smallTexture` its paint texture is `size` square,
    // otherwise it takes the size of the clean layer it replaces. A second call does nothing.
    void InitPaintable(int slot, bool smallTexture, int size);
    bool Paintable() const { return MainPaintTex != nullptr; }
    // The material the paint lies on: this object's own copy once paintable, else the shared one.
    std::shared_ptr<engine::Material> PaintMaterial() const;

protected:
    void OnCreate() override;
};
