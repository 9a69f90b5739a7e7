#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::ui {

namespace {
// Overlay rays start this far behind the canvas plane, so that children pushed back in z are still met.
constexpr float OverlayRayStart = 10000;

std::vector<Canvas*>& Registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}
} // namespace

Canvas::Canvas() : content_(std::make_unique<CanvasContent>()) {}
Canvas::~Canvas()
{
    std::erase(Registry(), this);
}

void Canvas::OnCreate()
{
    rect();
}

void Canvas::OnEnable()
{
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Registry(), this);
}

void Canvas::OnDestroy()
{
    std::erase(Registry(), this);
}

RectTransform& Canvas::rect() const
{
    // Made on first use, so that a template's builder can lay out under a canvas before its creation hooks run.
    if (RectTransform* r = object().Get<RectTransform>())
        return *r;
    return object().Add<RectTransform>();
}

bool Canvas::IsRoot() const
{
    // Looked up the hierarchy only when its shape has changed: the interface asks every step of every canvas.
    if (rootStamp_ != Object::StructureStamp()) {
        rootStamp_ = Object::StructureStamp();
        root_ = true;
        for (Object* o = object().Parent(); o && root_; o = o->Parent())
            if (Canvas* c = o->Get<Canvas>(); c && c->Enabled())
                root_ = false;
    }
    return root_;
}

bool Canvas::DrawsOnItsOwn() const
{
    return overrideSorting_ || IsRoot();
}

void Canvas::SetOverrideSorting(bool on)
{
    if (on == overrideSorting_)
        return;
    overrideSorting_ = on;
    // The canvas above draws it no longer, or again.
    MarkDrawChanged();
}

Canvas& Canvas::RootCanvas()
{
    return const_cast<Canvas&>(std::as_const(*this).RootCanvas());
}

const Canvas& Canvas::RootCanvas() const
{
    const Canvas* root = this;
    for (Object* o = object().Parent(); o; o = o->Parent())
        if (Canvas* c = o->Get<Canvas>(); c && c->Enabled())
            root = c;
    return *root;
}

int Canvas::SortingOrder() const
{
    for (const Object* o = &object(); o; o = o->Parent())
        if (Canvas* c = o->Get<Canvas>(); c && c->Enabled() && c->DrawsOnItsOwn())
            return c->sortingOrder;
    return sortingOrder;
}

float Canvas::ScaleFactor() const
{
    return RootCanvas().ScaleAsRoot();
}

float Canvas::ScaleAsRoot() const
{
    return mode == CanvasMode::World ? 1 : ReferenceScale();
}

float Canvas::ReferenceScale()
{
    const glm::vec2 screen = glm::vec2(OverlayArea().z, OverlayArea().w);
    if (screen.x <= 0 || screen.y <= 0)
        return 1;
    // Taller than the reference: the width decides, and the extra height is room; wider: the height decides.
    const bool taller = screen.x / screen.y < ReferenceSize.x / ReferenceSize.y;
    return taller ? screen.x / ReferenceSize.x : screen.y / ReferenceSize.y;
}

void Canvas::KeepReadable()
{
    const Camera* cam = ViewCamera();
    if (readableText <= 0 || !cam)
        return;
    // The smallest text it shows now, at the size its layout chooses. The texts are read from the hierarchy rather
    // than from the last frame drawn, which may be long gone: a label that has just appeared grows in the same step.
    // They are read again only when something under the canvas has changed since (its own growth included).
    if (measuredIn_ == 0 || object().DrawStamp() >= measuredIn_) {
        smallest_ = 0;
        for (Text* text : object().GetAllInChildren<Text>())
            if (text->Enabled() && text->Alpha() > 0 && CanvasGroup::AlphaAt(text->object()) > 0)
                if (const TextResult& r = text->Result(); !r.plainText.empty() && r.size > 0)
                    smallest_ = smallest_ > 0 ? std::min(smallest_, r.size) : r.size;
        measuredIn_ = Object::CurrentLayoutPass();
    }
    const float smallest = smallest_;
    if (smallest <= 0)
        return;
    // How many reference units one canvas unit spans on screen, measured along the canvas's width, which the
    // camera's tilt does not foreshorten.
    Transform& t = object().transform();
    const glm::vec3 a = cam->WorldToScreenPoint(t.TransformPoint({0, 0, 0}));
    const glm::vec3 b = cam->WorldToScreenPoint(t.TransformPoint({1, 0, 0}));
    if (a.z <= 0 || b.z <= 0)
        return;
    const float shown = glm::length(glm::vec2(b - a)) / ReferenceScale() / growth_;
    if (shown <= 0)
        return;
    const float growth = std::clamp(readableText / (smallest * shown), 1.0f, std::max(readableGrowth, 1.0f));
    // Small steps are left alone, so that a still camera leaves the canvas still.
    if (std::abs(growth - growth_) < 0.005f * growth_)
        return;
    t.SetLocalScale(t.LocalScale() * (growth / growth_));
    growth_ = growth;
}

Camera* Canvas::ViewCamera() const
{
    const Canvas& root = RootCanvas();
    switch (root.mode) {
    case CanvasMode::Overlay: return nullptr;
    case CanvasMode::Camera: return root.camera.Get();
    case CanvasMode::World: return root.camera ? root.camera.Get() : Camera::Main();
    }
    return nullptr;
}

std::optional<Ray> Canvas::ScreenRay(glm::vec2 screen) const
{
    if (Camera* cam = ViewCamera())
        return cam->ScreenPointToRay(screen);
    if (Mode() == CanvasMode::World)
        return std::nullopt;
    const glm::vec4 area = OverlayArea();
    return Ray{{screen.x - area.x, area.w - (screen.y - area.y), -OverlayRayStart}, {0, 0, 1}};
}

glm::vec3 Canvas::WorldToScreen(glm::vec3 world) const
{
    if (Camera* cam = ViewCamera())
        return cam->WorldToScreenPoint(world);
    const glm::vec4 area = OverlayArea();
    return {world.x + area.x, area.y + area.w - world.y, 0};
}

glm::vec4 Canvas::OverlayArea()
{
    return glm::vec4(Renderer::Viewport());
}

std::vector<Canvas*> Canvas::Active()
{
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->ActiveAndEnabled() && !c->Destroying())
            out.push_back(c);
    return out;
}

std::vector<Canvas*> Canvas::UpdateRoots()
{
    std::vector<Canvas*> roots = Active();
    // A canvas nested in a world canvas that keeps its text readable grows about its own place, as a root does: a
    // row of panels drawn by one canvas keeps each panel where it stands.
    for (Canvas* c : roots)
        if (c->readableText > 0 && !c->IsRoot() && c->RootCanvas().mode == CanvasMode::World)
            c->KeepReadable();
    std::erase_if(roots, [](const Canvas* c) { return !c->IsRoot(); });
    for (Canvas* c : roots)
        c->UpdateRoot();
    return roots;
}

void Canvas::UpdateRoot()
{
    if (mode == CanvasMode::World) {
        KeepReadable();
        return;
    }
    const float scale = ScaleAsRoot();
    const glm::vec2 screen = glm::vec2(OverlayArea().z, OverlayArea().w);
    RectTransform& r = rect();
    r.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    r.SetPivot(glm::vec2(0.5f));
    r.SetSizeDelta(screen / scale);
    Transform& t = object().transform();
    Camera* cam = camera.Get();
    if (mode == CanvasMode::Overlay || !cam) {
        // Overlay world units are pixels from the bottom left.
        const glm::vec3 centre{screen * 0.5f, 0};
        if (t.LocalPosition() != centre)
            t.SetLocalPosition(centre);
        if (t.LocalRotation() != glm::quat(1, 0, 0, 0))
            t.SetLocalRotation(glm::quat(1, 0, 0, 0));
        if (t.LocalScale() != glm::vec3(scale))
            t.SetLocalScale(scale);
        return;
    }
    // Stand in front of the camera, as large as its view at that distance.
    const Transform& view = cam->transform();
    const float viewHeight = cam->orthographic ? 2 * cam->orthographicSize
                                               : 2 * planeDistance * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    const glm::vec3 position = view.Position() + view.Forward() * planeDistance;
    if (t.Position() != position || t.Rotation() != view.Rotation())
        t.SetPositionAndRotation(position, view.Rotation());
    const glm::vec3 unit(viewHeight / (screen.y / scale));
    if (t.LocalScale() != unit)
        t.SetLocalScale(unit);
}

} // namespace engine::ui
