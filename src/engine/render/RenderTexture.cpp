/*
 * Builds an offscreen target that is drawn into directly or through multisampled buffers. With one
 * sample the colour texture is itself the attachment; with more, drawing lands in renderbuffers
 * and reaches the texture only through Resolve, which must therefore come before the texture or
 * ReadPixels is used.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <algorithm>

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int samples)
{
    auto rt = std::shared_ptr<RenderTexture>(new RenderTexture());
    rt->width_ = width;
    rt->height_ = height;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The count granted may be lower than asked: 8 on a device whose limit is 4 gives 4, and 0
    // gives 1. Later branches go by this stored value.
    rt->samples_ = std::clamp(samples, 1, int(maxSamples));
    rt->color_ = Texture::Create(width, height, TextureFormat::Rgba8);

    glGenFramebuffers(1, &rt->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, rt->framebuffer_);
    glGenRenderbuffers(1, &rt->depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, rt->depthBuffer_);
    if (rt->samples_ > 1) {
        // Depth and colour need equal sample counts, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, rt->samples_, GL_DEPTH24_STENCIL8, width, height);
        glGenRenderbuffers(1, &rt->colorBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, rt->colorBuffer_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, rt->samples_, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rt->colorBuffer_);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt->color_->Handle(), 0);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rt->depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::Error("render texture {}x{} ({} samples) is incomplete", width, height, rt->samples_);
    if (rt->samples_ > 1) {
        // A second framebuffer holds the texture as the target of the resolving blit.
        glGenFramebuffers(1, &rt->resolveBuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, rt->resolveBuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rt->color_->Handle(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return rt;
}

RenderTexture::~RenderTexture()
{
    // The resolve framebuffer and colour renderbuffer are made only for more than one sample; GL
    // ignores a name of 0 here.
    const GLuint fbs[] = {framebuffer_, resolveBuffer_};
    const GLuint rbs[] = {colorBuffer_, depthBuffer_};
    glDeleteFramebuffers(2, fbs);
    glDeleteRenderbuffers(2, rbs);
}

void RenderTexture::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void RenderTexture::Resolve() const
{
    if (samples_ <= 1)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveBuffer_);
    // A multisampled source needs matching rectangles, so this cannot scale as well.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTexture::ReadPixels() const
{
    Image image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(size_t(width_) * height_ * 4);
    // GL refuses glReadPixels on a multisampled framebuffer, so this reads what the last Resolve
    // left.
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? resolveBuffer_ : framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL returns the bottom row first.
    image.FlipRows();
    return image;
}

} // namespace engine
