/*
 * Uploads pixels into GL textures, replaces rectangles of them and reads them back. The other
 * factories go through Create, and the filter and wrap stored there or by the setters become GL
 * parameters in ApplySampling. That helper works on whatever texture is bound, so its callers bind
 * their handle first, and the handle stays bound afterwards.
 */
#include "engine/render/Texture.h"

#include "engine/render/Image.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

struct FormatInfo {
    GLint internal;
    GLenum format;
    int bytes;
};

FormatInfo Info(TextureFormat f)
{
    return f == TextureFormat::R8 ? FormatInfo{GL_R8, GL_RED, 1} : FormatInfo{GL_RGBA8, GL_RGBA, 4};
}

GLint WrapMode(TextureWrap w)
{
    switch (w) {
    case TextureWrap::Repeat: return GL_REPEAT;
    case TextureWrap::Mirror: return GL_MIRRORED_REPEAT;
    case TextureWrap::Clamp: break;
    }
    return GL_CLAMP_TO_EDGE;
}

} // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format, const void* pixels,
                                         TextureFilter filter, TextureWrap wrap)
{
    auto t = std::shared_ptr<Texture>(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->format_ = format;
    t->filter_ = filter;
    t->wrap_ = wrap;
    const FormatInfo info = Info(format);
    std::vector<uint8_t> zeros;
    if (!pixels) {
        // Widening to size_t first keeps the product out of int. A 3 x 2 texture takes 6 bytes as
        // R8 and 24 as Rgba8. The vector outlives the upload below, which copies from it.
        zeros.assign(size_t(width) * height * info.bytes, 0);
        pixels = zeros.data();
    }
    glGenTextures(1, &t->handle_);
    glBindTexture(GL_TEXTURE_2D, t->handle_);
    // Rows arrive with no padding. Under GL's default alignment of 4, a 3-texel R8 row would be
    // read as 4 bytes and each later row would be skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, info.internal, width, height, 0, info.format, GL_UNSIGNED_BYTE, pixels);
    t->ApplySampling();
    // The chain is derived from level 0, so this follows the upload. With a mipmapped minifying
    // filter and no chain the texture would be incomplete.
    if (filter == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    return t;
}

std::shared_ptr<Texture> Texture::CreateReadable(std::shared_ptr<const Image> image, TextureFilter filter)
{
    auto t = Create(image->width, image->height, TextureFormat::Rgba8, image->rgba.data(), filter);
    t->readable_ = std::move(image);
    return t;
}

bool Texture::ReadableClear() const
{
    // An empty optional means not worked out yet, which differs from a stored false. The scan
    // starts at byte 3, the first texel's alpha, steps a texel at a time and stops at the first
    // non-zero alpha. Without a readable picture the answer is false.
    if (!readableClear_) {
        bool clear = readable_ != nullptr;
        for (size_t k = 3; clear && k < readable_->rgba.size(); k += 4)
            clear = readable_->rgba[k] == 0;
        readableClear_ = clear;
    }
    return *readableClear_;
}

std::shared_ptr<Texture> Texture::Solid(glm::u8vec4 color)
{
    return Create(1, 1, TextureFormat::Rgba8, &color, TextureFilter::Nearest, TextureWrap::Repeat);
}

Texture::~Texture()
{
    if (handle_ && owned_)
        glDeleteTextures(1, &handle_);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels)
{
    const FormatInfo info = Info(format_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, info.format, GL_UNSIGNED_BYTE, pixels);
}

void Texture::SetFilter(TextureFilter filter)
{
    filter_ = filter;
    glBindTexture(GL_TEXTURE_2D, handle_);
    ApplySampling();
    if (filter == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::SetWrap(TextureWrap wrap)
{
    wrap_ = wrap;
    glBindTexture(GL_TEXTURE_2D, handle_);
    ApplySampling();
}

void Texture::GenerateMipmaps()
{
    glBindTexture(GL_TEXTURE_2D, handle_);
    glGenerateMipmap(GL_TEXTURE_2D);
}

Image Texture::Read() const
{
    Image image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(size_t(width_) * height_ * 4);
    // The caller's framebuffer is remembered and bound again below, so a read in the middle of a
    // frame doesn't redirect later drawing.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

void Texture::ApplySampling()
{
    // Magnifying has no mip variants in GL, so Mipmapped magnifies linearly and only the minifying
    // filter uses the chain.
    const GLint mag = filter_ == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint min = filter_ == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(wrap_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(wrap_));
}

} // namespace engine
