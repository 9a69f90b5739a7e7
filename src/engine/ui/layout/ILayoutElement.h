#pragma once
// What a component tells the layout groups about the size it wants along an axis (0 horizontal, 1 vertical):
// at least `min`, ideally `preferred`, and a share `flexible` of what is left over. A negative value says nothing.
// Images give their picture's size, texts the size of their text, layout groups what their children need.

namespace engine::ui {

struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;
};

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes LayoutSize(int axis) = 0;
    // When two components of an object speak, the higher priority wins (a LayoutElement over the rest).
    virtual int LayoutPriority() const { return 0; }
};

} // namespace engine::ui
