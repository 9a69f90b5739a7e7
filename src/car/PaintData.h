#pragma once
// A pixel painter over one material's main texture: a brush blends a target picture into a working copy, or wipes
// its alpha away, a little more with each pass over the same pixels, until enough of the picture has turned.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Material;
class Texture;
struct Image;
} // namespace engine

enum class PaintType { Paint = 0, Clear = 10 };

class PaintData {
public:
    std::shared_ptr<engine::Material> TargetMat;
    PaintType CurType = PaintType::Paint;
    std::shared_ptr<engine::Texture> BrushTex;
    std::shared_ptr<engine::Texture> ToTex, FromTex;
    std::vector<glm::u8vec4> ToColors, FromColors; // FromColors is the working picture (ColorArray)
    std::vector<uint8_t> BrushArray;               // the brush's alpha
    std::vector<float> PaintPercent;               // how far each pixel has turned, 0..1
    float PaintSpeed = 0.1f;
    int m_ErasePercent = 120; // alpha above which a pixel still counts as not wiped
    int PixelCount = 0;       // pixels left when the work counts as done
    float m_NeedClearPercent = 0.5f;
    int CurNeexPaintCount = 0;
    int Width = 0, Height = 0, BrushWidth = 0, BrushHeight = 0;

    // The material's main texture, its target and the brush must be readable textures.
    void InitData(std::shared_ptr<engine::Material> material, std::shared_ptr<engine::Texture> brush,
                  std::shared_ptr<engine::Texture> target);
    // One pass of the brush centred at texture coordinates (x, y); true once the work is done.
    bool PaintColor(float x, float y, bool& painted);
    int ApplayTex();
    float GetFinishedPercent() const;

    std::vector<glm::u8vec4>& ColorArray() { return FromColors; }
};
