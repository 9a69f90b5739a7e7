#pragma once
// A sprite drawn over the rectangle: stretched, 9-sliced (corners kept, edges and middle stretched), tiled, or
// filled part way (a bar, a radial timer). Without a sprite it is a plain rectangle of its colour.
//
//     auto& bar = panel.Add<Image>();
//     bar.SetSprite(Library<Sprite>::Get("Bars/Fill"));
//     bar.SetType(ImageType::Filled);
//     bar.SetFillMethod(FillMethod::Horizontal);
//     bar.SetFillAmount(progress);   // clamped to 0..1

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

#include <memory>

namespace engine::ui {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where filling starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, and the side the sweep
// starts from for radial ones.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic, public ILayoutElement {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageType Type() const { return type_; }
    void SetType(ImageType type);

    // Simple and filled images keep the sprite's proportions inside the rectangle, placed by the pivot.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool keep);
    // Sliced images: whether the middle is drawn.
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill);

    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();
    // Grey shows the picture desaturated, for what cannot be used yet.
    bool Grey() const { return grey_; }
    void SetGrey(bool grey);

    const Texture* MainTexture() const override;
    LayoutSizes LayoutSize(int axis) override;

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    Rect AspectRect(const Rect& rect) const;
    void BuildSliced(UiMesh& mesh, const Rect& rect, glm::u8vec4 color) const;
    void BuildTiled(UiMesh& mesh, const Rect& rect, glm::u8vec4 color) const;
    void BuildFilled(UiMesh& mesh, const Rect& rect, glm::u8vec4 color) const;
    void BuildRadial(UiMesh& mesh, const Rect& rect, glm::u8vec4 color) const;
    glm::vec2 UvMin() const;
    glm::vec2 UvMax() const;

    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool grey_ = false;
};

} // namespace engine::ui
