#pragma once
// A picture on the GPU: RGBA8 or single-channel R8 (glyph coverage), made from pixels in memory, with sub-rectangle
// updates for atlases that grow as they fill. Textures are shared through shared_ptr; the GL name dies with the last.
// The first row given sits at v = 0, so a picture's top is at v = 0; a render texture's first row is the bottom of
// what its camera saw.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

namespace engine {

struct Image;

enum class TextureFormat : uint8_t { Rgba8, R8 };
enum class TextureFilter : uint8_t { Nearest, Linear, Mipmapped };
enum class TextureWrap : uint8_t { Clamp, Repeat, Mirror };

class Texture {
public:
    // `pixels` holds width * height texels, rows from the top; null leaves the contents undefined (zero-filled).
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format, const void* pixels = nullptr,
                                           TextureFilter filter = TextureFilter::Linear,
                                           TextureWrap wrap = TextureWrap::Clamp);
    // A picture that also keeps its pixels in memory, for painting with it (marks and brushes).
    static std::shared_ptr<Texture> CreateReadable(std::shared_ptr<const Image> image,
                                                   TextureFilter filter = TextureFilter::Linear);
    // The pixels in memory, for a readable texture; null otherwise.
    const Image* Readable() const { return readable_.get(); }
    // True when the readable picture is transparent throughout. Worked out once, since those pixels never change:
    // a car's paint is reset to a clear layer often, and looking through its texels each time cost a step.
    bool ReadableClear() const;
    // A 1x1 texture of one colour (the default white and the default normal-free gloss map).
    static std::shared_ptr<Texture> Solid(glm::u8vec4 color);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces a rectangle (x, y from the top left) with tightly packed texels of the texture's format.
    void Update(int x, int y, int width, int height, const void* pixels);
    void SetFilter(TextureFilter filter);
    void SetWrap(TextureWrap wrap);
    // Rebuilds the mip chain after updates to a mipmapped texture.
    void GenerateMipmaps();
    // Reads an RGBA8 texture's pixels back from the GPU, rows from the top as they were given.
    Image Read() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    glm::ivec2 Size() const { return {width_, height_}; }
    TextureFormat Format() const { return format_; }
    unsigned Handle() const { return handle_; }

private:
    friend class RenderTexture;
    Texture() = default;
    void ApplySampling();

    unsigned handle_ = 0;
    int width_ = 0;
    int height_ = 0;
    TextureFormat format_ = TextureFormat::Rgba8;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    bool owned_ = true;
    std::shared_ptr<const Image> readable_;
    mutable std::optional<bool> readableClear_;
};

} // namespace engine
