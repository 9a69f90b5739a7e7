#pragma once
// What one drawing canvas shows, gathered by walking its hierarchy: the graphics in draw order with the alpha,
// clipping and stencil depth that the objects above them give, and the draw list made from them. The list is made
// again only when something it depends on changed: a graphic, a rectangle, a transform below the root canvas, a
// group's alpha, the order, the scale texts are rasterised at. The root canvas itself may move without it: the list is
// in its units.

#include "engine/core/Ray.h"
#include "engine/render/UiDraw.h"
#include "engine/ui/Forward.h"
#include "engine/ui/graphics/UiMesh.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

enum class ItemKind : uint8_t { Draw, MaskPush, MaskPop };

struct CanvasItem {
    Graphic* graphic = nullptr;
    ItemKind kind = ItemKind::Draw;
    float alpha = 1; // the canvas groups above, multiplied
    int clip = -1;   // the innermost clipping rectangle in CanvasContent::Clips, -1 for none
    uint8_t stencilDepth = 0;
    bool drawn = true; // false for a mask that clips without showing its shape
    bool interactable = true;
    bool blocksRaycasts = true;
};

// One rectangle of a chain of clipping rectangles; `parent` is the next one out.
struct ClipNode {
    const RectTransform* rect = nullptr;
    int parent = -1;
    bool byStencil = false; // a Mask's shape, drawn by the stencil rather than cut
};

class CanvasContent {
public:
    // Walks `canvas` (which draws on its own), skipping canvases below it that draw on their own.
    void Gather(const Canvas& canvas);
    // Walks it only if its root canvas's tree carries a mark from the last walk or later (Object::DrawStamp), or its
    // root or the scale it is drawn at changed: how drawing gathers, each frame. Hit tests and the probe gather
    // afresh, as some of what they read marks nothing (a group's interactable).
    void Refresh(const Canvas& canvas);
    // The root canvas above the one gathered (or that one itself), whose units the list is in.
    const Canvas& Root() const { return *root_; }
    const std::vector<CanvasItem>& Items() const { return items_; }
    const std::vector<ClipNode>& Clips() const { return clips_; }
    // Whether the ray passes inside every rectangle of the chain that starts at `clip`.
    bool InsideClips(int clip, const Ray& ray) const;

    // The list in the root canvas's units, made again when the last Gather found a change; `toClip` takes world space
    // to clip space.
    const UiDrawList& DrawList(const glm::mat4& toClip);
    // How many times the tree was walked and the list was made (for tests of the redraw checks).
    unsigned GatherCount() const { return gathers_; }
    unsigned BuildCount() const { return builds_; }

private:
    struct WalkState {
        float alpha = 1;
        int clip = -1;
        uint8_t depth = 0;
        bool interactable = true;
        bool blocks = true;
        // The latest local change of a transform between the root canvas and here: what the list places by.
        uint64_t placed = 0;
    };
    void Gather(const Canvas& canvas, const Canvas& root);
    void Walk(const Object& o, const Canvas& canvas, WalkState state);
    // Takes in the canvas groups on `o`.
    static void Fold(const Object& o, WalkState& state);
    // `placed` is the walk's WalkState::placed at the graphic.
    void AddItem(const CanvasItem& item, uint64_t placed);
    void Mix(uint64_t value);
    void Build();
    void Emit(const CanvasItem& item, const glm::mat4& toCanvas);

    const Canvas* root_ = nullptr;
    float scale_ = 0;         // the root's, when last gathered
    uint64_t gatheredIn_ = 0; // the layout pass of the last gather, 0 for none
    unsigned gathers_ = 0;
    std::vector<CanvasItem> items_;
    std::vector<ClipNode> clips_;
    uint64_t hash_ = 0;
    uint64_t builtHash_ = 0;
    bool built_ = false;
    unsigned builds_ = 0;
    UiDrawList list_;
    UiMesh mesh_;
};

} // namespace engine::ui
