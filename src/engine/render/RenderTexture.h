#pragma once
// An off-screen target with colour and depth: a camera draws into it and the interface shows its colour texture
// (car portraits, the inspection stage). With samples > 1 the camera draws into a multisampled buffer that is
// resolved into the colour texture after the camera finishes, for smooth edges. (The renderer's own screen-sized
// target has one sample; its edges are smoothed on the way to the screen.)

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

class RenderTexture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height, int samples = 1);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }
    // The resolved picture, ready to sample (in the interface or on a material) once a camera has drawn it.
    const std::shared_ptr<Texture>& Color() const { return color_; }

    // The resolved picture in memory, rows from the top (tests and portraits saved to disk).
    Image ReadPixels() const;

    // For the renderer: bind as the draw target, and resolve the multisampled buffer into Color().
    void Bind() const;
    void Resolve() const;

private:
    RenderTexture() = default;

    int width_ = 0;
    int height_ = 0;
    int samples_ = 1;
    std::shared_ptr<Texture> color_;
    unsigned framebuffer_ = 0;   // what cameras draw into
    unsigned resolveBuffer_ = 0; // the colour texture's framebuffer when multisampled
    unsigned colorBuffer_ = 0;   // multisampled colour
    unsigned depthBuffer_ = 0;
};

} // namespace engine
