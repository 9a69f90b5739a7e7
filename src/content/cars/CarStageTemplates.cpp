/*
 * Builds the object trees for the car's show stage, the floor and turntable around it, and one row
 * of the problem list. Each builder fills a root object it is handed, and RegisterStageTemplates
 * ties the builders to their resource paths. The stage and row builders also store pointers to the
 * children they create in the root's component, so those children must stay alive as long as the
 * component uses them.
 */
#include "content/cars/CarStageTemplates.h"

#include "content/cars/CarGeometry.h"
#include "content/kit/Kit.h"

#include "car/BrokenUiItem.h"
#include "car/CarOrbit.h"
#include "car/ShowCarItem.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"

#include "framework/button/VukCommButtonView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::cars {
namespace {

using engine::Object;
namespace meshkit = engine::meshkit;
namespace ui = engine::ui;

// The floor (three times this, 10.2), the turntable and the scanner's ring (0.9 of it, 3.06) are
// all sized from this one radius.
constexpr float TurntableRadius = 3.4f;

// The path is both the library key and the mesh's name. Two different shapes must not share a
// path, or the second caller would get the first one's mesh.
std::shared_ptr<engine::Mesh> Cached(const char* path, const std::function<engine::MeshBuilder()>& build)
{
    return engine::Library<engine::Mesh>::GetOrMake(path, [&] { return build().Build(path); });
}

// Each call makes its own material, named after the object, so tinting one object leaves others
// with the same cached mesh alone. Callers here pass white because the colours are already given
// to the mesh parts.
void Show(Object& o, std::shared_ptr<engine::Mesh> mesh, glm::vec4 colour, float gloss)
{
    auto& r = o.Add<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    auto mat = engine::Material::Create(nullptr, o.Name());
    mat->SetColor(colour);
    mat->SetGlossiness(gloss);
    r.SetMaterial(mat);
}

// The inspection bay round the stage: a turntable with a steel rim on a dark floor, so the car stands out.
void BuildReflection(Object& root)
{
    Show(Object::Create("Floor", &root),
         Cached("_Trump/Mesh/StageFloor",
                [] {
                    engine::MeshBuilder b;
                    b.Append(meshkit::RoundedCylinder(TurntableRadius * 3, 0.02f, 0, 48), glm::mat4(1),
                             Colour("#3A4454"));
                    return b;
                }),
         glm::vec4(1), 0.2f);
    Object& table = Object::Create("Turntable", &root);
    table.transform().SetLocalPosition({0, 0.02f, 0});
    Show(table,
         Cached("_Trump/Mesh/StageTurntable",
                [] {
                    engine::MeshBuilder b;
                    b.Append(meshkit::RoundedCylinder(TurntableRadius, 0.05f, 0.02f, 64), glm::mat4(1),
                             Colour("#9AA8BA"));
                    // Narrower by 0.15 and slightly taller than the disc before it, so that disc
                    // stays visible only as the rim.
                    b.Append(meshkit::RoundedCylinder(TurntableRadius - 0.15f, 0.055f, 0.01f, 64), glm::mat4(1),
                             Colour("#596273"));
                    return b;
                }),
         glm::vec4(1), 0.5f);
}

// The scanner: a thin glowing ring that sweeps over the car while it is looked at.
void BuildScanner(Object& stage, ShowCarItem& item)
{
    Object& scanner = Object::Create("Scanner", &stage);
    auto& r = scanner.Add<engine::MeshRenderer>();
    r.mesh = Cached("_Trump/Mesh/StageScanner", [] {
        engine::MeshBuilder b;
        std::vector<glm::vec2> ring;
        // Nine points for eight sides: the last one returns to the first and closes the tube's
        // outline before it is turned round the axis.
        for (int k = 0; k <= 8; ++k) {
            const float a = float(k) / 8.0f * 6.2831853f;
            ring.push_back({TurntableRadius * 0.9f + 0.03f * std::cos(a), 0.03f * std::sin(a)});
        }
        // The height of 0.6 is part of the mesh, so the object's own position stays at the stage's
        // origin and can be moved from there.
        b.Append(meshkit::Lathe(ring, 64), glm::translate(glm::mat4(1), {0, 0.6f, 0}), Colour("#7FC4E0"));
        return b;
    });
    auto mat = engine::Material::Create(nullptr, "Scanner");
    mat->SetColor("_EmissionColor", glm::vec4(0.2f, 0.6f, 0.8f, 1));
    r.SetMaterial(mat);
    r.castShadows = false;
    // Starts switched off; ScannerObj is the handle for turning it on.
    scanner.SetActive(false);
    item.ScannerObj = &scanner;
}

void BuildStage(Object& root)
{
    auto& item = root.Add<ShowCarItem>();
    item.ItemParent = &Object::Create("ItemParent", &root);
    // The camera hangs under the mount, and the mount under the pivot, so turning the pivot swings
    // the view round the car while the mount can be moved on its own.
    Object& pivot = Object::Create("OrbitPivot", &root);
    auto& orbit = pivot.Add<CarOrbit>();
    item.OrbitPitchYaw = &orbit;
    Object& mount = Object::Create("CameraMount", &pivot);
    item.CarmreTransform = &mount;
    Object& eye = Object::Create("ShowCamera", &mount);
    auto& camera = eye.Add<engine::Camera>();
    camera.fieldOfView = 32;
    camera.depth = 5;
    camera.background = Colour("#24324A");
    item.ShowCamera = &camera;
    Object& ui = Object::Create("UICamera", &root);
    auto& uiCamera = ui.Add<engine::Camera>();
    uiCamera.cullingMask = 0; // the popup's own canvas draws the interface
    // Nothing is cleared, since this camera has the higher depth (6 against 5) and clearing would
    // wipe the car's picture.
    uiCamera.clear = engine::ClearMode::Nothing;
    uiCamera.depth = 6;
    item.UICamera = &uiCamera;
    item.UiRoot = &Object::Create("UiRoot", &root);
    BuildScanner(root, item);
}

// A line of the papers on its card, whose whole face is the button; the engine bay's rows show their mark alone,
// next to their problem on the car.
void BuildRow(Object& root)
{
    auto& rect = root.Add<ui::RectTransform>();
    rect.SetSizeDelta({960, 120});
    auto& row = root.Add<BrokenUiItem>();
    auto& papers = ui::RectTransform::Create("CertificateRoot", rect);
    papers.SetSizeDelta({960, 120});
    row.CertificateRoot = &papers.object();
    // Fully transparent, it gives the button a face over the whole 960 by 120 without being seen.
    // Its raycastTarget is left alone, unlike that of the marks below.
    papers.object().Add<ui::Image>().SetColor(glm::vec4(1, 1, 1, 0));
    row.CertificateBtn = &papers.object().Add<VukFramework::VukCommButtonView>();
    auto& card = kit::Card(papers, {960, 120});
    row.TitleText = &kit::Literal(card, "", {.size = 40, .black = true, .box = {600, 56}});
    row.TitleText->rect().SetAnchoredPosition({-100, 22});
    row.Text = &kit::Literal(card, "", {.size = 34, .box = {600, 48}});
    row.Text->rect().SetAnchoredPosition({-100, -26});
    // A child of the row and not of CertificateRoot, so the mark can be shown while the papers are
    // hidden. The same holds for LookHint.
    auto& marker = ui::RectTransform::Create("RedImage", rect);
    marker.SetSizeDelta({96, 96});
    marker.SetAnchoredPosition({-400, 0});
    auto& red = marker.object().Add<ui::Image>();
    red.SetSprite(engine::Library<ui::Sprite>::Get("_Identify/row_mark"));
    red.SetPreserveAspect(true);
    // The mark must not take the press meant for what lies beneath it.
    red.raycastTarget = false;
    marker.object().SetActive(false);
    row.RedImage = &red;
    auto& hint = ui::RectTransform::Create("LookHint", rect);
    hint.SetSizeDelta({120, 120});
    auto& ring = hint.object().Add<ui::Image>();
    ring.SetSprite(engine::Library<ui::Sprite>::Get("_Identify/select_ring"));
    ring.SetPreserveAspect(true);
    ring.raycastTarget = false;
    ring.SetColor({1, 1, 1, 0.85f});
    // Both marks start hidden, so whoever fills the row has to switch on the one it needs.
    hint.object().SetActive(false);
    row.LookHint = &hint.object();
}

} // namespace

// Only ties paths to builders; nothing is built here. Two paths come from the item classes, while
// the reflection's is a literal that must match the one used to load it.
void RegisterStageTemplates()
{
    engine::Resources::RegisterTemplate(ShowCarItem::TemplatePath, BuildStage);
    engine::Resources::RegisterTemplate("_Trump/Reflection_Repairscene", BuildReflection);
    engine::Resources::RegisterTemplate(BrokenUiItem::TemplatePath, BuildRow);
}

} // namespace content::cars
