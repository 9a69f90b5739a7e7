#pragma once
// A label: text laid out in the object's rectangle, wrapped or shrunk to fit, with colour tags, an outline and
// inline pictures (<sprite name="Cash"> draws the picture "Icons/Cash"). Its preferred size is the width of its
// longest line and the height of the text wrapped to the rectangle's width, for layouts and fitters.
//
//     auto& title = RectTransform::Create("Title", header).object().Add<Text>();
//     title.SetText("Repair Bay <color=#FFB627>2</color>");
//     title.SetFontSize(56);
//     title.SetAlignment(TextAlign::Center);

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/text/TextLayout.h"

#include <string>

namespace engine::ui {

class Text : public Graphic, public ILayoutElement {
public:
    // Where inline pictures are looked up.
    static inline std::string pictureFolder = "Icons/";

    const std::string& GetText() const { return settings_.text; }
    void SetText(std::string text);
    FontStyle Font() const { return settings_.font; }
    void SetFont(FontStyle font);
    float FontSize() const { return settings_.size; }
    void SetFontSize(float size);
    TextAlign Alignment() const { return settings_.align; }
    void SetAlignment(TextAlign align);
    bool Wrap() const { return settings_.wrap; }
    void SetWrap(bool wrap);
    // Shrinks from the font size down to `minSize` until the text fits.
    bool BestFit() const { return settings_.bestFit; }
    void SetBestFit(bool fit, float minSize = 30);
    void SetLineSpacing(float multiple);
    void SetOutline(glm::vec4 color, float width);
    // Characters shown, for text that types itself out; negative shows all.
    int VisibleCount() const { return settings_.visibleCount; }
    void SetVisibleCount(int count);
    void SetRichText(bool tags);

    // The layout at the current rectangle.
    const TextResult& Result();
    const std::string& PlainText() { return Result().plainText; }
    bool Overflowed() { return Result().overflowed; }
    glm::vec2 PreferredSize();

    LayoutSizes LayoutSize(int axis) override;

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    TextSettings CurrentSettings(glm::vec2 rectSize) const;
    // Every setting can change the text's preferred size.
    void Changed()
    {
        SetDirty();
        MarkLayoutChanged();
    }

    TextSettings settings_;
    TextLayout layout_;
    // The preferred size and the settings it was arranged for: layout asks for it on both axes of every step.
    TextSettings preferredFor_;
    glm::vec2 preferred_{0};
    bool preferredKnown_ = false;
};

} // namespace engine::ui
