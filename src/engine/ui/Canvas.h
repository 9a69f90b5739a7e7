#pragma once
// The root of a piece of interface: it decides where its rectangles live and in which order they are drawn and hit.
//
// An overlay canvas covers the renderer's viewport and is drawn over every camera; its world units are pixels of
// that viewport (y up from its bottom left), and it is scaled so that a 1080 x 1920 reference fits: it matches the
// width on screens taller than the reference and the height on wider ones. A camera canvas is the same rectangle placed
// in front of a camera, and drawn by it. A world canvas is a rectangle in world units under a 3D object, drawn by every
// camera that sees its layer and hit by their rays.
//
// A canvas under another canvas is part of it, unless it overrides the sorting order: then it is drawn and hit on
// its own, by that order. Higher orders are drawn later and hit first; within one canvas, later in the hierarchy is
// on top.

#include "engine/core/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Camera;
} // namespace engine

namespace engine::ui {

class CanvasContent;
class RectTransform;

enum class CanvasMode { Overlay, Camera, World };

class Canvas : public Component {
public:
    static constexpr glm::vec2 ReferenceSize{1080, 1920};

    CanvasMode mode = CanvasMode::Overlay;
    int sortingOrder = 0;
    // For a canvas under another one: draw and hit it by its own sortingOrder.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);
    // Camera mode: the camera that draws it, and how far in front of it the canvas stands. World mode: the camera
    // whose view converts screen points (the main camera when empty).
    Ref<Camera> camera;
    float planeDistance = 10;
    // World mode, or nested in a world canvas: the smallest size, in units of the reference canvas as they show on
    // screen, that its texts keep
    // however far the camera stands. The canvas grows from its own scale to hold it, up to `readableGrowth` times,
    // and never shrinks below its own scale. 0 lets its texts shrink with distance.
    float readableText = 0;
    float readableGrowth = 3;
    // How much the canvas has grown for its texts' sake (1 when near).
    float ReadableScale() const { return growth_; }

    Canvas();
    ~Canvas() override;

    RectTransform& rect() const;
    // Root canvases and those that override sorting are drawn and hit on their own.
    bool DrawsOnItsOwn() const;
    bool IsRoot() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // The order it is drawn and hit by: its own when it draws on its own, else its drawing canvas's.
    int SortingOrder() const;
    CanvasMode Mode() const { return RootCanvas().mode; }

    // Screen pixels per canvas unit (1 for world canvases, whose text is rasterised at its own size).
    float ScaleFactor() const;
    // The camera used for conversions: none for overlays.
    Camera* ViewCamera() const;
    // The ray through a screen point (pixels from the top left) into this canvas's world; nullopt when a camera is
    // needed and missing.
    std::optional<Ray> ScreenRay(glm::vec2 screen) const;
    // A world point to pixels from the top left; z is the distance in front of the camera.
    glm::vec3 WorldToScreen(glm::vec3 world) const;

    // Where overlays are drawn: the renderer's viewport, x and y from the top left of the screen, then its size.
    static glm::vec4 OverlayArea();
    // Screen pixels per unit of the 1080 x 1920 reference, as an overlay is scaled.
    static float ReferenceScale();

    // Canvases that are enabled and active, in the order they were enabled.
    static std::vector<Canvas*> Active();
    // Sizes and places every root canvas for the current screen and cameras; the roots, in the order of Active.
    static std::vector<Canvas*> UpdateRoots();

    // What the drawing and hit tests gathered for this canvas last time (only for canvases that draw on their own).
    CanvasContent& Content() const { return *content_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class LayoutPass;
    friend class CanvasContent;
    void UpdateRoot();
    // World mode: grows or shrinks back so that its smallest text keeps `readableText` on screen.
    void KeepReadable();
    float growth_ = 1;
    // Its smallest text, and the layout pass it was measured in.
    float smallest_ = 0;
    uint64_t measuredIn_ = 0;
    // The scale factor of this canvas taken as a root, which the layout pass knows it is: a nested canvas's is its
    // root's, found by climbing the hierarchy.
    float ScaleAsRoot() const;
    bool overrideSorting_ = false;
    // Whether it is a root, as worked out at a structure stamp of the hierarchy.
    mutable uint64_t rootStamp_ = 0;
    mutable bool root_ = false;
    std::unique_ptr<CanvasContent> content_;
    // What the layout pass knew when it last laid this root canvas out: the pass of that run, the last pass that
    // found the canvas a root, and the two things outside its tree that its layout reads (the scale its texts are
    // measured at, and the rectangle of the object it hangs under).
    struct LaidOut {
        uint64_t run = 0;
        uint64_t seen = 0;
        float scale = 0;
        std::optional<Rect> above;
    };
    LaidOut laidOut_;
};

} // namespace engine::ui
