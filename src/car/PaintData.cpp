/*
 * InitData copies the material's main texture and unpacks it into FromColors, which the brush
 * passes then edit in memory. PaintColor changes the pixels under the brush and calls ApplyTex,
 * which uploads the whole picture and counts the pixels still unfinished. PaintColor's result and
 * GetFinishedPercent both measure that count against PixelCount, so InitData has to run before the
 * first pass.
 */
#include "car/PaintData.h"

#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace {

std::vector<glm::u8vec4> Pixels(const engine::Image& img)
{
    std::vector<glm::u8vec4> out(size_t(img.width) * img.height);
    for (size_t k = 0; k < out.size(); ++k)
        out[k] = {img.rgba[k * 4], img.rgba[k * 4 + 1], img.rgba[k * 4 + 2], img.rgba[k * 4 + 3]};
    return out;
}

} // namespace

void PaintData::InitData(std::shared_ptr<engine::Material> material, std::shared_ptr<engine::Texture> brush,
                         std::shared_ptr<engine::Texture> target)
{
    TargetMat = std::move(material);
    BrushTex = std::move(brush);
    ToTex = std::move(target);
    auto main = TargetMat ? TargetMat->GetTexture("_MainTex") : nullptr;
    const engine::Image* from = main ? main->Readable() : nullptr;
    // On a fresh object this leaves all sizes at zero, so PaintColor touches no pixel and returns
    // false.
    if (!from)
        return;
    auto copy = std::make_shared<engine::Image>(*from);
    Width = copy->width;
    Height = copy->height;
    FromColors = Pixels(*copy);
    FromTex = engine::Texture::CreateReadable(copy);
    TargetMat->SetTexture("_MainTex", FromTex);
    if (const engine::Image* to = ToTex ? ToTex->Readable() : nullptr)
        ToColors = Pixels(*to);
    PaintPercent.assign(FromColors.size(), 0);
    int opaque = 0;
    for (auto& c : FromColors)
        opaque += c.a > m_ErasePercent;
    // With 800 opaque pixels and a factor of 0.5 this is 400, and PaintColor reports the end at
    // 399 left, as its test is strict.
    PixelCount = int(std::floor(m_NeedClearPercent * float(opaque)));
    BrushArray.clear();
    if (const engine::Image* b = BrushTex ? BrushTex->Readable() : nullptr) {
        BrushWidth = b->width;
        BrushHeight = b->height;
        for (size_t k = 3; k < b->rgba.size(); k += 4)
            BrushArray.push_back(b->rgba[k]);
    }
}

bool PaintData::PaintColor(float x, float y, bool& painted)
{
    // The brush's top-left pixel, halves rounded to even.
    const int left = int(std::nearbyint(x * float(Width) - float(BrushWidth) * 0.5f));
    const int top = int(std::nearbyint(y * float(Height) - float(BrushHeight) * 0.5f));
    for (int r = 0; r < BrushHeight; ++r)
        for (int c = 0; c < BrushWidth; ++c) {
            const int px = left + c, py = top + r;
            // The brush may hang over the edge: 64 pixels wide and centred at x = 0, it starts at
            // -32 and its first 32 columns are skipped.
            if (px < 0 || py < 0 || px >= Width || py >= Height)
                continue;
            const size_t p = size_t(py) * Width + px;
            const float b = BrushArray[size_t(r) * BrushWidth + c];
            glm::u8vec4& pixel = FromColors[p];
            switch (CurType) {
            case PaintType::Paint: {
                PaintPercent[p] = glm::clamp(PaintPercent[p] + PaintSpeed / 255.0f * b, 0.0f, 1.0f);
                // The target is read by the same flat index, so it lines up only if it is as wide
                // as the picture. Past its end the pixel keeps its colour while PaintPercent still
                // grows.
                const glm::vec4 to = p < ToColors.size() ? glm::vec4(ToColors[p]) : glm::vec4(pixel);
                // The blend starts from the pixel as already changed: at full brush alpha and
                // speed 0.1 the first pass closes 0.1 of the gap, the second 0.2 of what remains.
                const glm::vec4 next = glm::vec4(pixel) + (to - glm::vec4(pixel)) * PaintPercent[p];
                pixel = glm::u8vec4(glm::clamp(next, 0.0f, 255.0f));
                painted = painted || b != 0;
                break;
            }
            case PaintType::Clear:
                // Tested before the alpha falls, so the pass that takes a pixel under the
                // threshold still counts as painting.
                painted = painted || pixel.a > m_ErasePercent;
                // At speed 0.1 and full brush alpha an alpha of 255 goes 229, 203, 177, 151, 125,
                // 99, so the sixth pass brings it under 120.
                pixel.a = uint8_t(glm::clamp(float(pixel.a) - PaintSpeed * b, 0.0f, 255.0f));
                break;
            }
        }
    CurNeexPaintCount = ApplayTex();
    return CurNeexPaintCount < PixelCount;
}

int PaintData::ApplayTex()
{
    if (FromTex) {
        std::vector<uint8_t> bytes(FromColors.size() * 4);
        for (size_t k = 0; k < FromColors.size(); ++k)
            for (int c = 0; c < 4; ++c)
                bytes[k * 4 + size_t(c)] = FromColors[k][c];
        FromTex->Update(0, 0, Width, Height, bytes.data());
    }
    int left = 0;
    switch (CurType) {
    case PaintType::Clear:
        for (auto& c : FromColors)
            left += c.a > m_ErasePercent;
        return left;
    case PaintType::Paint:
        for (float p : PaintPercent)
            left += p < 1;
        return left;
    }
    // Reached only if CurType is neither named value; so high a count keeps PaintColor from
    // reporting the end for any PixelCount up to it.
    return 10000000;
}

float PaintData::GetFinishedPercent() const
{
    const int n = int(FromColors.size());
    // Avoids a division by zero, for example when the picture is empty and both counts are 0.
    if (n == PixelCount)
        return 1;
    // With 1000 pixels, a PixelCount of 400 and 700 left, this gives 300 / 600 = 0.5.
    return glm::clamp(float(n - CurNeexPaintCount) / float(n - PixelCount), 0.0f, 1.0f);
}
