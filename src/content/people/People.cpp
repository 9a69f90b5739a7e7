#include "content/people/People.h"

#include "content/people/ActorBubbles.h"
#include "content/people/FigureMotion.h"
#include "content/people/Figures.h"
#include "content/people/Portraits.h"
#include "content/people/WorkerTools.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::people {
namespace {

using engine::Object;
using engine::Resources;
using engine::ui::Hex;

// The worker's shirt under the overalls and the overall colour that Dress replaces.
const glm::vec4 DressMarker{0.5f, 0.5f, 0.5f, 1};

const glm::vec4 Skins[] = {Hex("#F6D2B8"), Hex("#EDB98F"), Hex("#D49A6A"),
                           Hex("#A86B43"), Hex("#7A4A2C"), Hex("#F3C7A2")};
const glm::vec4 Hairs[] = {Hex("#2A1E17"), Hex("#5B3A24"), Hex("#A8672E"), Hex("#E8C36A"),
                           Hex("#9AA8BA"), Hex("#C2463C"), Hex("#1F2633")};
const glm::vec4 Tops[] = {Hex("#2F8FE8"), Hex("#F0524F"), Hex("#4CC24A"), Hex("#FFB627"), Hex("#B569F0"),
                          Hex("#37C6D0"), Hex("#FF8AB5"), Hex("#FFF8EA"), Hex("#F08A2E"), Hex("#5B6FA8")};
const glm::vec4 Bottoms[] = {Hex("#3A4E7A"), Hex("#24324A"), Hex("#8B6A4E"),
                             Hex("#DDD6C6"), Hex("#596273"), Hex("#6D4C8F")};

// Twelve looks of each: build, skin, hair and clothes all differ from one to the next.
Look CustomerLook(bool girl, int n)
{
    Look l;
    int k = n * 7 + (girl ? 3 : 0);
    l.height = 0.92f + 0.04f * float((k * 5) % 5);
    l.girth = 0.9f + 0.07f * float((k * 3) % 4);
    l.skin = Skins[(n * 5 + (girl ? 2 : 0)) % 6];
    l.hair = Hairs[(n * 3 + (girl ? 1 : 0)) % 7];
    l.top = Tops[(n * 7 + (girl ? 4 : 0)) % 10];
    l.bottom = Bottoms[(n * 5 + (girl ? 1 : 3)) % 6];
    l.shoes = (n % 3 == 0) ? Hex("#FFF8EA") : Hex("#3A2A22");
    static const Hair boys[] = {Hair::Short, Hair::Cap, Hair::Short, Hair::Bald, Hair::Short, Hair::Cap};
    static const Hair girls[] = {Hair::Long, Hair::Bun, Hair::Ponytail, Hair::Long, Hair::Short, Hair::Ponytail};
    l.hairStyle = girl ? girls[n % 6] : boys[n % 6];
    l.cap = Tops[(n * 3 + 5) % 10];
    l.skirt = girl && n % 2 == 0;
    return l;
}

Look WorkerLook(glm::vec4 overalls, int n)
{
    Look l;
    l.overalls = true;
    l.top = n % 2 ? Hex("#FFF8EA") : Hex("#DDD6C6");
    l.bottom = overalls;
    l.skin = Skins[(n * 5 + 1) % 6];
    l.hair = Hairs[(n * 2) % 7];
    l.hairStyle = n % 3 == 0 ? Hair::Cap : n % 3 == 1 ? Hair::Short : Hair::Ponytail;
    l.cap = overalls;
    l.girth = 1.0f + 0.06f * float(n % 3);
    l.shoes = Hex("#3A2A22");
    return l;
}

// A special employee's own look, in the accent of the area the employee table sends them to (their own colour
// where no row names the figure): overalls for every other one, a shirt for the rest.
Look StaffLook(int n)
{
    const std::optional<glm::vec4> accent = StaffAccent(n);
    Look look = WorkerLook(accent.value_or(Tops[(n * 3) % 10]), n);
    look.overalls = n % 2 == 0;
    look.hairStyle = Hair((n * 5) % 6);
    if (!look.overalls)
        look.top = look.bottom, look.bottom = Bottoms[n % 6];
    return look;
}

// A soft round shadow under a person.
void BuildShadow(Object& root, float size)
{
    static auto material = engine::Material::CreateTransparent(glm::vec4(0.2f, 0.25f, 0.4f, 0.35f), "PersonShadow");
    Object& disc = Object::Create("Disc", &root);
    disc.transform().SetLocalPosition({0, 0.02f, 0});
    auto& r = disc.Add<engine::MeshRenderer>();
    static auto mesh = engine::meshkit::RoundedCylinder(0.5f, 0.01f, 0.004f, 16, 1).Build("PersonShadow");
    r.mesh = mesh;
    r.SetMaterial(material);
    r.castShadows = false;
    disc.transform().SetLocalScale({size, 1, size});
}

void BuildPerson(Object& root, const Look& look, Motions motions, const std::string& bodyName = "Body")
{
    Object& body = BuildFigure(root, look, bodyName);
    Animate(body, motions);
}

void BuildRoomWorker(Object& root)
{
    // One template serves the repair and the wash bays; Dress gives each its colour.
    Object& body = BuildFigure(root, WorkerLook(DressMarker, 1), "role_gongren_001");
    Animate(body, Motions::Repair);
    AddStateLengths(body, Motions::Clean);
    for (const char* tool : {"SheetMetal", "Paint", "Replace", "Glass", "Wheel", "Water", "Wipe", "Bubble", "Seat",
                             "GlassWork", "WheelWork", "SeatWork"})
        AddTool(root, tool, "role_gongren_001");
}

// The glow under a car that was bought rather than stopped: a ring and sparkles in the star's colour, drawn in
// the effect's x-y plane (the car turns it flat).
void BuildStarEffect(Object& root, int star)
{
    static const glm::vec4 colours[] = {Hex("#9AA8BA"), Hex("#4CC24A"), Hex("#2F8FE8"), Hex("#B569F0"),
                                        Hex("#FFB627"), Hex("#F0524F"), Hex("#FFE08A")};
    glm::vec4 c = colours[std::clamp(star, 1, 7) - 1];
    auto& p = root.Add<engine::ParticleSystem>();
    p.rate = 10 + 4 * float(star);
    p.lifetime = {0.8f, 1.4f};
    p.startSpeed = {0.3f, 0.9f};
    p.startSize = {0.18f, 0.35f};
    p.startColor = {c, glm::mix(c, glm::vec4(1), 0.6f)};
    p.gravity = glm::vec3(0);
    p.shape = engine::EmitShape::Sphere;
    p.radius = 3.2f;
    p.additive = true;
    p.worldSpace = false;
    Object& ring = Object::Create("Ring", &root);
    ring.transform().SetLocalEuler({90, 0, 0});
    auto& r = ring.Add<engine::MeshRenderer>();
    r.mesh = engine::meshkit::Lathe({{3.1f, 0}, {3.6f, 0}, {3.6f, 0.2f}, {3.1f, 0.2f}}, 28).Build("StarRing");
    r.SetMaterial(engine::Material::CreateTransparent(glm::vec4(glm::vec3(c), 0.45f), "StarRing"));
    r.castShadows = false;
}

} // namespace

void Register()
{
    RegisterControllers();
    for (bool girl : {false, true})
        for (int n = 1; n <= 12; ++n) {
            std::string path = engine::Format("_Role/Customer_{0}_{1:D3}", girl ? "Girl" : "Boy", n);
            Look look = CustomerLook(girl, n);
            Resources::RegisterTemplate(path, [look](Object& root) { BuildPerson(root, look, Motions::Customer); });
        }
    Resources::RegisterTemplate("_Role/CleanRole", BuildRoomWorker);
    // Each counter's worker in its building's colour: the stop in hi-vis, the yard yellow, sales red.
    Resources::RegisterTemplate("_Role/ObstructRole",
                                [](Object& r) { BuildPerson(r, WorkerLook(Hex("#C6E03A"), 0), Motions::Counter); });
    Resources::RegisterTemplate("_Role/role_employee_23",
                                [](Object& r) { BuildPerson(r, WorkerLook(Hex("#FFB627"), 2), Motions::Counter); });
    Resources::RegisterTemplate("_Role/role_employee_24",
                                [](Object& r) { BuildPerson(r, WorkerLook(Hex("#F0524F"), 3), Motions::Counter); });
    Resources::RegisterTemplate("_Role/LicenseRole",
                                [](Object& r) { BuildPerson(r, WorkerLook(Hex("#2F8FE8"), 4), Motions::License); });
    Resources::RegisterTemplate("_Role/LicenseRole2", [](Object& r) {
        BuildPerson(r, WorkerLook(Hex("#2F8FE8"), 5), Motions::License);
        AddTool(r, "License", "Body");
    });
    // The special employees: each their own look, able to stand at any counter and do the paperwork.
    for (int n = 1; n <= StaffFigures; ++n)
        Resources::RegisterTemplate(StaffFigurePath(n),
                                    [n](Object& r) { BuildPerson(r, StaffLook(n), Motions::License); });
    for (const char* path : {"_Prefab/ComRoleShadow", "_Role/ComRoleShadow"})
        Resources::RegisterTemplate(path, [](Object& r) { BuildShadow(r, 0.8f * FigureScale); });
    Resources::RegisterTemplate("_Prefab/ComWorkerShadow", [](Object& r) { BuildShadow(r, 0.95f * FigureScale); });
    for (int star = 1; star <= 7; ++star)
        Resources::RegisterTemplate("_Prefab/CarEffect" + std::to_string(star),
                                    [star](Object& r) { BuildStarEffect(r, star); });
    RegisterBubbles();
}

} // namespace content::people
