#pragma once
// Painting into a mesh's textures at run time: marks, stickers and rust stamped where a ray hit the mesh, and
// cleared again. A Paintable on a mesh object holds its paint textures; each paint texture stands in for one
// texture property of one material slot of the object's renderer (on the renderer's own material copy, so no
// other object changes). A PaintDecal on any object is a brush that paints into a paint texture.
//
//     if (auto hit = Physics::RaycastWithin(car, anchor.Position(), anchor.Right(), 50))
//         decal.HandleHitPoint(*paintable, *texture, hit->point, LookRotation(-hit->normal), false);
//
// A decal is projected: it covers the surface within its radius of the hit point, seen along its forward axis,
// whatever the mesh's uv layout, and paints only faces turned towards it. Pixels and GPU textures are made on the
// first paint, so a car that is never marked costs nothing; clearing with a clear picture frees them again. A
// preview paint shows for one frame and is then lifted. Pixels not painted for a while live on the GPU alone, and
// are read back when next painted or asked for.

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class MeshRenderer;
class Texture;

class PaintTexture {
public:
    int Slot() const { return slot_; }
    const std::string& Property() const { return property_; }
    const std::string& Group() const { return group_; }
    // The size its pixels have, or will have when first painted.
    glm::ivec2 Size() const { return size_; }
    bool Allocated() const { return texture_ != nullptr; }
    // What shows now, a preview included; empty until first painted.
    const Image& Pixels() const;
    // The GPU copy, or null until first painted.
    const std::shared_ptr<Texture>& GpuTexture() const { return texture_; }
    size_t Bytes() const { return pixels_.rgba.size() + preview_.rgba.size(); }

private:
    friend class Paintable;
    int slot_ = 0;
    std::string property_;
    std::string group_;
    glm::ivec2 size_{0};
    std::shared_ptr<Texture> replaced_; // what the property held before
    std::shared_ptr<Texture> texture_;
    // The pixels in memory again, read back from the GPU, if they were let go.
    void Restore() const;

    mutable Image pixels_; // committed paint; empty while it lives on the GPU alone
    mutable bool onGpuOnly_ = false;
    Image preview_; // committed paint plus this frame's preview, while previewing_
    bool previewing_ = false;
    uint64_t previewFrame_ = 0;
    uint64_t paintedFrame_ = 0; // when last painted, to let idle pixels go
    glm::ivec4 dirty_{0};       // x0, y0, x1, y1 of the pixels not yet uploaded
};

// How a brush is laid down.
struct PaintStroke {
    std::shared_ptr<Texture> texture; // readable (Texture::CreateReadable); its alpha is the brush's shape
    glm::vec4 color{1};               // multiplies the picture
    float radius = 0.1f;              // half the side of the square it covers, in world units
    float angle = 0;                  // degrees about its forward axis
    // The brush's pixels, clear ones too, take the place of the paint under its square instead of going over it:
    // a clear brush wipes the paint off there.
    bool replace = false;
};

class Paintable : public Component {
public:
    // Sizes of paint textures that take the size of what they replace, when that texture has none to give.
    static constexpr int DefaultSize = 512;

    // A paint texture for `property` of material `slot`. A size of 0 takes the size of the texture the property
    // holds now. The renderer's slot gets a copy of its material so that the paint stays on this object.
    PaintTexture& AddPaintTexture(int slot, std::string property, glm::ivec2 size = glm::ivec2(0),
                                  std::string group = "0");
    // Ordered by group text, then by when they were added.
    std::vector<PaintTexture*> PaintTextures() const;
    PaintTexture* Find(int slot, std::string_view property) const;

    // Stamps the stroke at `point`, projected along `rotation`'s forward axis. False when no face took paint.
    bool Paint(PaintTexture& target, const PaintStroke& stroke, glm::vec3 point, glm::quat rotation, bool preview);
    // Overwrites the whole texture with `source` stretched over it, times `tint`. A source that is clear
    // throughout frees the pixels and puts back what the property held before.
    void Replace(PaintTexture& target, const Texture& source, glm::vec4 tint = glm::vec4(1), bool preview = false);

    MeshRenderer* Renderer() const;
    size_t Bytes() const;

    // Lifts the preview of an earlier frame.
    void Update() override;

private:
    void Allocate(PaintTexture& t);
    void Release(PaintTexture& t);
    void Upload(PaintTexture& t);
    static void Touch(PaintTexture& t, glm::ivec4 box);
    std::vector<std::unique_ptr<PaintTexture>> textures_;
};

// A brush on an anchor: what it paints with and where it paints to.
class PaintDecal : public Component {
public:
    PaintStroke stroke;
    std::string group = "0";

    // Paints at a hit point into `target` of `paintable`. False when nothing took paint.
    bool HandleHitPoint(Paintable& paintable, PaintTexture& target, glm::vec3 point, glm::quat rotation,
                        bool preview) const
    {
        return paintable.Paint(target, stroke, point, rotation, preview);
    }
};

} // namespace engine
