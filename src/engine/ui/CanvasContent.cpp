#include "engine/ui/CanvasContent.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Clipping.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

namespace engine::ui {

namespace {
constexpr uint64_t HashSeed = 1469598103934665603ull;
constexpr uint64_t HashPrime = 1099511628211ull;

template <class T>
T* EnabledOn(const Object& o)
{
    T* found = nullptr;
    o.ForEach<T>([&](T& t) {
        if (!found && t.Enabled())
            found = &t;
    });
    return found;
}

// The bounding box, in canvas units, of a rectangle seen through `toCanvas`.
Rect BoundsOnCanvas(const RectTransform& rt, const glm::mat4& toCanvas)
{
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : rt.WorldCorners()) {
        const glm::vec2 p = glm::vec2(toCanvas * glm::vec4(corner, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
}

bool SameState(const UiDrawCommand& a, const UiDrawCommand& b)
{
    return a.stencil == UiStencil::Draw && b.stencil == UiStencil::Draw && a.texture == b.texture &&
           a.material == b.material && a.stencilDepth == b.stencilDepth && a.alphaIsCoverage == b.alphaIsCoverage;
}

bool SameBatch(const UiDrawCommand& a, const UiDrawCommand& b)
{
    return SameState(a, b) && a.firstIndex + a.indexCount == b.firstIndex;
}

// Beyond this many commands a list is drawn as made: each command is checked against every earlier one.
constexpr size_t RegroupLimit = 512;
// How far from the canvas's plane a vertex may lie, in its units, for the list to count as flat: rounding in the
// placing leaves a few millionths.
constexpr float FlatDepth = 0.01f;

struct Span {
    glm::vec2 lo{0}, hi{0};
    uint32_t layer = 0;
};

// Rectangles that only touch count as overlapping, so that no pixel of an edge is blended in another order.
bool Overlap(const Span& a, const Span& b)
{
    return glm::all(glm::lessThanEqual(a.lo, b.hi)) && glm::all(glm::lessThanEqual(b.lo, a.hi));
}

// Draws commands of one state in one call wherever nothing drawn between them overlaps them, as a label's text and
// the next label's plate alternate otherwise. Each command rises to the layer above every earlier one it overlaps
// that draws otherwise (a mask's push or pop is above and below all), and the layers are drawn in turn, each by state.
// The commands come one to a graphic's part; neighbours of one state are first joined where they overlap (a plate
// and the icon on it), and not where they lie apart, so that the icon at one panel's edge does not join the next
// panel's plate into a box over the first panel's text. Where the list is not regrouped, neighbours of one state
// are joined whatever their boxes.
void Regroup(UiDrawList& list)
{
    std::vector<Span> spans(list.commands.size());
    bool flat = true;
    for (size_t i = 0; i < spans.size() && flat; ++i) {
        const UiDrawCommand& c = list.commands[i];
        Span& s = spans[i];
        s.lo = glm::vec2(std::numeric_limits<float>::max());
        s.hi = glm::vec2(std::numeric_limits<float>::lowest());
        for (uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
            const glm::vec3& p = list.vertices[list.indices[k]].position;
            // Turned out of the canvas's plane: what overlaps on screen is not known here.
            if (std::abs(p.z) > FlatDepth) {
                flat = false;
                break;
            }
            s.lo = glm::min(s.lo, glm::vec2(p));
            s.hi = glm::max(s.hi, glm::vec2(p));
        }
    }
    const auto join = [&](bool always) {
        std::vector<UiDrawCommand> commands;
        std::vector<Span> joined;
        for (size_t i = 0; i < list.commands.size(); ++i) {
            const UiDrawCommand& c = list.commands[i];
            if (!commands.empty() && SameBatch(commands.back(), c) && (always || Overlap(joined.back(), spans[i]))) {
                commands.back().indexCount += c.indexCount;
                joined.back().lo = glm::min(joined.back().lo, spans[i].lo);
                joined.back().hi = glm::max(joined.back().hi, spans[i].hi);
            } else {
                commands.push_back(c);
                joined.push_back(spans[i]);
            }
        }
        list.commands = std::move(commands);
        spans = std::move(joined);
    };
    join(!flat);
    if (list.commands.size() > RegroupLimit)
        join(true);
    const size_t n = list.commands.size();
    if (!flat || n < 3 || n > RegroupLimit)
        return;
    for (size_t i = 0; i < n; ++i) {
        const UiDrawCommand& c = list.commands[i];
        Span& s = spans[i];
        for (size_t j = 0; j < i; ++j) {
            const UiDrawCommand& e = list.commands[j];
            const bool overlaps = Overlap(s, spans[j]);
            if (c.stencil != UiStencil::Draw || e.stencil != UiStencil::Draw || (overlaps && !SameState(c, e)))
                s.layer = std::max(s.layer, spans[j].layer + 1);
            else if (overlaps)
                s.layer = std::max(s.layer, spans[j].layer);
        }
    }
    // Within a layer, commands of one state follow the first of them, in their order.
    std::vector<size_t> order(n);
    std::vector<size_t> lead(n);
    for (size_t i = 0; i < n; ++i) {
        order[i] = i;
        lead[i] = i;
        for (size_t j = 0; j < i; ++j)
            if (spans[j].layer == spans[i].layer && SameState(list.commands[j], list.commands[i])) {
                lead[i] = lead[j];
                break;
            }
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return spans[a].layer != spans[b].layer ? spans[a].layer < spans[b].layer : lead[a] < lead[b];
    });
    std::vector<uint32_t> indices;
    indices.reserve(list.indices.size());
    std::vector<UiDrawCommand> commands;
    for (size_t i : order) {
        UiDrawCommand c = list.commands[i];
        const auto from = list.indices.begin() + c.firstIndex;
        c.firstIndex = uint32_t(indices.size());
        indices.insert(indices.end(), from, from + c.indexCount);
        if (!commands.empty() && SameBatch(commands.back(), c))
            commands.back().indexCount += c.indexCount;
        else
            commands.push_back(c);
    }
    list.indices = std::move(indices);
    list.commands = std::move(commands);
}
} // namespace

void CanvasContent::Mix(uint64_t value)
{
    hash_ = (hash_ ^ value) * HashPrime;
}

void CanvasContent::Gather(const Canvas& canvas)
{
    Gather(canvas, canvas.RootCanvas());
}

void CanvasContent::Refresh(const Canvas& canvas)
{
    const Canvas& root = canvas.RootCanvas();
    if (gatheredIn_ == 0 || &root != root_ || root.ScaleAsRoot() != scale_ || root.object().DrawStamp() >= gatheredIn_)
        Gather(canvas, root);
}

void CanvasContent::Gather(const Canvas& canvas, const Canvas& root)
{
    root_ = &root;
    scale_ = root.ScaleAsRoot();
    gatheredIn_ = Object::CurrentLayoutPass();
    ++gathers_;
    items_.clear();
    clips_.clear();
    hash_ = HashSeed;
    // Texts are rasterised at this scale.
    Mix(std::bit_cast<uint32_t>(scale_));
    WalkState start;
    // A canvas drawn on its own below its root stands where the objects between them place it.
    for (const Object* o = canvas.object().Parent(); o && o != &root_->object(); o = o->Parent())
        start.placed = std::max(start.placed, o->transform().LocalVersion());
    // It still lies under the groups between it and its root, the root's own included: a display faded as a whole
    // fades a region that sorts on its own as well. A change to one of them marks the root, which walks this again.
    if (&canvas != &root)
        for (const Object* o = canvas.object().Parent(); o; o = o->Parent()) {
            Fold(*o, start);
            if (o == &root_->object())
                break;
        }
    Walk(canvas.object(), canvas, start);
}

void CanvasContent::AddItem(const CanvasItem& item, uint64_t placed)
{
    items_.push_back(item);
    const Graphic& g = *item.graphic;
    Mix(reinterpret_cast<uintptr_t>(&g));
    Mix(g.Version());
    Mix(placed);
    Mix(g.rect().Version());
    Mix(std::bit_cast<uint32_t>(item.alpha));
    Mix(uint64_t(item.clip + 1) << 32 | uint64_t(item.stencilDepth) << 8 | uint64_t(item.kind) << 1 | item.drawn);
}

void CanvasContent::Fold(const Object& o, WalkState& state)
{
    o.ForEach<CanvasGroup>([&](CanvasGroup& g) {
        if (g.Enabled()) {
            state.alpha *= g.Alpha();
            state.interactable = state.interactable && g.interactable;
            state.blocks = state.blocks && g.blocksRaycasts;
        }
    });
}

void CanvasContent::Walk(const Object& o, const Canvas& canvas, WalkState state)
{
    if (!o.ActiveInHierarchy() || o.Destroying())
        return;
    if (&o != &canvas.object())
        if (Canvas* nested = EnabledOn<Canvas>(o); nested && nested->OverrideSorting())
            return;
    // Local versions only rise, so a change anywhere on the way down gives a new highest one.
    if (&o != &root_->object())
        state.placed = std::max(state.placed, o.transform().LocalVersion());
    Fold(o, state);
    RectTransform* rt = o.Get<RectTransform>();
    if (rt && EnabledOn<RectMask>(o)) {
        clips_.push_back({rt, state.clip, false});
        state.clip = int(clips_.size()) - 1;
        Mix(reinterpret_cast<uintptr_t>(rt));
        Mix(rt->Version());
        Mix(state.placed);
    }
    Graphic* graphic = EnabledOn<Graphic>(o);
    Mask* mask = graphic ? EnabledOn<Mask>(o) : nullptr;
    const CanvasItem item{graphic,     ItemKind::Draw, state.alpha,        state.clip,
                          state.depth, true,           state.interactable, state.blocks};
    if (mask) {
        ++state.depth;
        AddItem({graphic, ItemKind::MaskPush, state.alpha, item.clip, state.depth, true, item.interactable,
                 item.blocksRaycasts},
                state.placed);
        CanvasItem shape = item;
        shape.stencilDepth = state.depth;
        shape.drawn = mask->ShowGraphic();
        AddItem(shape, state.placed);
        clips_.push_back({&graphic->rect(), state.clip, true});
        state.clip = int(clips_.size()) - 1;
    } else if (graphic) {
        AddItem(item, state.placed);
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Walk(o.Child(i), canvas, state);
    if (mask)
        AddItem({graphic, ItemKind::MaskPop, item.alpha, item.clip, state.depth, true, item.interactable,
                 item.blocksRaycasts},
                state.placed);
}

bool CanvasContent::InsideClips(int clip, const Ray& ray) const
{
    for (int i = clip; i >= 0; i = clips_[size_t(i)].parent) {
        const RectTransform& rt = *clips_[size_t(i)].rect;
        const std::optional<glm::vec2> local = rt.RayToLocal(ray);
        if (!local || !rt.GetRect().Contains(*local))
            return false;
    }
    return true;
}

const UiDrawList& CanvasContent::DrawList(const glm::mat4& toClip)
{
    list_.transform = toClip * root_->object().transform().LocalToWorld();
    if (!built_ || hash_ != builtHash_) {
        Build();
        builtHash_ = hash_;
        built_ = true;
        ++builds_;
    }
    return list_;
}

void CanvasContent::Build()
{
    list_.Clear();
    const glm::mat4 toCanvas = root_->object().transform().WorldToLocal();
    for (const CanvasItem& item : items_)
        Emit(item, toCanvas);
    Regroup(list_);
    Bounds drawn;
    for (uint32_t i : list_.indices)
        drawn.Encapsulate(list_.vertices[i].position);
    list_.bounds = drawn;
}

void CanvasContent::Emit(const CanvasItem& item, const glm::mat4& toCanvas)
{
    Graphic& g = *item.graphic;
    const bool shape = item.kind != ItemKind::Draw;
    if (!shape && (!item.drawn || !g.Draws() || item.alpha * g.Alpha() <= 0))
        return;
    // Clipping by rectangle: the intersection of the chain's rectangles on the canvas; stencil shapes clip on the GPU.
    std::optional<Rect> clip;
    for (int i = item.clip; i >= 0; i = clips_[size_t(i)].parent) {
        if (clips_[size_t(i)].byStencil)
            continue;
        const Rect r = BoundsOnCanvas(*clips_[size_t(i)].rect, toCanvas);
        clip = clip ? clip->Intersect(r) : r;
    }
    if (clip && (clip->size.x <= 0 || clip->size.y <= 0))
        return;
    mesh_.Clear();
    g.FillMesh(mesh_, g.rect().GetRect());
    if (mesh_.Empty())
        return;
    if (mesh_.parts.empty() || mesh_.parts.front().firstIndex > 0)
        mesh_.parts.insert(mesh_.parts.begin(), {g.MainTexture(), false, 0});

    const glm::mat4 toList = toCanvas * g.object().transform().LocalToWorld();
    const uint32_t base = uint32_t(list_.vertices.size());
    for (const UiVertex& v : mesh_.vertices) {
        UiVertex out = v;
        out.position = glm::vec3(toList * glm::vec4(v.position, 1));
        if (!shape)
            out.color.a = uint8_t(glm::round(float(v.color.a) * item.alpha));
        list_.vertices.push_back(out);
    }
    const UiStencil stencil = item.kind == ItemKind::MaskPush  ? UiStencil::Push
                              : item.kind == ItemKind::MaskPop ? UiStencil::Pop
                                                               : UiStencil::Draw;
    for (size_t p = 0; p < mesh_.parts.size(); ++p) {
        const uint32_t first = mesh_.parts[p].firstIndex;
        const uint32_t end =
            p + 1 < mesh_.parts.size() ? mesh_.parts[p + 1].firstIndex : uint32_t(mesh_.indices.size());
        UiDrawCommand cmd{
            mesh_.parts[p].texture, g.GetMaterial().get(),         uint32_t(list_.indices.size()), 0, stencil,
            item.stencilDepth,      mesh_.parts[p].alphaIsCoverage};
        for (uint32_t i = first; i + 2 < end; i += 3) {
            const uint32_t a = base + mesh_.indices[i], b = base + mesh_.indices[i + 1],
                           c = base + mesh_.indices[i + 2];
            if (clip) {
                // Copies: appending may move the vertices.
                const UiVertex va = list_.vertices[a], vb = list_.vertices[b], vc = list_.vertices[c];
                AppendClipped(va, vb, vc, *clip, list_.vertices, list_.indices);
            } else {
                list_.indices.insert(list_.indices.end(), {a, b, c});
            }
        }
        cmd.indexCount = uint32_t(list_.indices.size()) - cmd.firstIndex;
        if (cmd.indexCount == 0)
            continue;
        list_.commands.push_back(cmd);
    }
}

} // namespace engine::ui
