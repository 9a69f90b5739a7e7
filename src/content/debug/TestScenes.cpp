/*
 * Builds four developer scenes in code and registers each builder under its scene's name. A
 * builder lights the scene, puts a bench component on an object, fills the bench's public fields
 * and lays a canvas of buttons over it; three of the four also set up a lawn and a camera of their
 * own. The buttons' closures hold the bench by raw pointer, so the bench has to outlive the canvas
 * that carries them. Control runs from a tap to the bench; the defect bench also has a panel
 * component that reads the bench's values back each frame and writes them into its rows.
 */
#include "content/debug/TestScenes.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/map/MapRig.h"
#include "content/scenes/SceneShapes.h"
#include "data/GameData.h"
#include "debug/BrokenTest.h"
#include "debug/RoleRoot.h"
#include "debug/TestPaintChange.h"
#include "debug/TestPaintTool.h"
#include "engine/core/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Paintable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/SceneId.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/input/GameOperationControl.h"
#include "framework/localization/GameLocalization.h"
#include "framework/sound/VukSoundManager.h"

#include <cmath>
#include <functional>

namespace content::debug {
namespace {

using namespace engine;
using namespace VukFramework;
using content::scenes::Flat;
using content::scenes::Solid;
using ui::Hex;

constexpr const char* PaintProperty = "_PaintTex";
// The paint texture is square whatever the board's shape: the 7 by 7 board gets about 73 texels a
// unit both ways, the 8 by 5 wall 64 across and about 102 up.
constexpr int PaintSize = 512;

// The interface of a test scene: a canvas with a sound manager for the buttons' ticks.
ui::RectTransform& Interface()
{
    Object& root = Object::Create("TestCanvas");
    root.Add<VukSoundManager>();
    return root.Add<ui::Canvas>().rect();
}

// Both anchors are the same point, so the size delta is the plain size and `at` is an offset from
// that point of the parent. With the anchor {0.5, 0} a positive y climbs from the foot; with {0.5,
// 1} the y has to be negative to stay on the screen.
ui::RectTransform& Anchored(ui::RectTransform& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size)
{
    auto& rect = ui::RectTransform::Create(std::move(name), parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A sliced picture behind a rectangle, taking no taps.
void Backing(ui::RectTransform& rect, const char* sprite)
{
    auto& back = rect.object().Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get(sprite));
    back.SetType(ui::ImageType::Sliced);
    back.raycastTarget = false;
}

// A pill at the foot of the screen that runs `action` when tapped.
void Action(ui::RectTransform& parent, std::string name, std::string_view key, glm::vec2 at, kit::Tone tone,
            std::function<void()> action, glm::vec2 size = {312, 128})
{
    // The holder carries the place at the foot of the screen, and the button is built inside it,
    // so kit::Button needs no position.
    auto& holder = Anchored(parent, name + "Holder", {0.5f, 0}, at, size);
    auto& button = kit::Button(holder, std::move(name), key, {.tone = tone, .size = size});
    button.OnClickAc.Add(&button.object(), std::move(action));
}

// A heading card over the top of the screen, naming the bench and what its controls do.
ui::Text& Banner(ui::RectTransform& parent, std::string_view title, std::string_view hint)
{
    auto& card = Anchored(parent, "Banner", {0.5f, 1}, {0, -150}, {1008, 216});
    Backing(card, "Kit/Toast");
    auto& head = Anchored(card, "Title", {0.5f, 1}, {0, -54}, {960, 72});
    kit::Label(head, title, {.size = 52, .color = kit::palette::White, .black = true, .box = {960, 72}});
    auto& line = Anchored(card, "Hint", {0.5f, 0}, {0, 60}, {960, 96});
    ui::Text& text = kit::Label(line, hint, {.size = 34, .color = kit::palette::White, .box = {960, 96}});
    text.SetWrap(true);
    return text;
}

// Position and angles are local: with a null parent they are the world's, with a parent the camera
// rides along when the parent moves.
Camera& SceneCamera(Object* parent, glm::vec3 at, glm::vec3 euler, float fieldOfView)
{
    Object& eye = Object::Create("TestCamera", parent);
    eye.transform().SetLocalPosition(at);
    eye.transform().SetLocalEuler(euler);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.clear = ClearMode::Color;
    camera.background = kit::palette::Sky;
    return camera;
}

// Grass under a ring of trees, for the benches to stand on.
void Lawn(float reach)
{
    // The grass is twice as wide as the ring of trees, so with a reach of 14 it runs to 28 from
    // the middle and the trees stand well inside its edge.
    Flat("Grass", {4 * reach, 4 * reach}, {0, 0, 0}, Hex("#8CCB5E"));
    for (int i = 0; i < 14; ++i) {
        // Fourteen trees stand about 25.7 degrees apart, and the extra 9 degrees keep them off the
        // x axis.
        const float a = glm::radians(360.0f / 14 * float(i) + 9);
        const glm::vec3 at{std::cos(a) * reach, 0, std::sin(a) * reach};
        // A trunk 1.6 high is centred at 0.8, so its foot touches the grass. The crown of radius
        // 1.3 around 2.5 starts at 1.2 and swallows the trunk's top.
        Solid("Trunk", meshkit::RoundedCylinder(0.22f, 1.6f, 0.05f, 10), at + glm::vec3(0, 0.8f, 0), Hex("#8A5A3C"));
        Solid("Crown", meshkit::Sphere(1.3f, 10, 16), at + glm::vec3(0, 2.5f, 0), Hex("#4FA35A"));
    }
}

// A square picture of a round splat of one colour, soft at its rim, or of nothing at all.
std::shared_ptr<Texture> Splat(glm::vec4 colour, int size = 64)
{
    auto image = std::make_shared<Image>();
    image->width = image->height = size;
    image->rgba.assign(size_t(size) * size_t(size) * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The distance from the centre in half sides, taken at the pixel's middle: near 0 in
            // the centre, 1 where the circle touches the edges, about 1.41 in the corners.
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / float(size) * 2.0f - 1.0f);
            // The splat is solid up to d = 5/6 and fades to nothing at d = 1; at 0.9 the alpha is
            // 0.6 of the colour's. Beyond the circle the term is negative, and the clamp makes it
            // 0.
            const float a = colour.a * std::clamp((1 - d) * 6, 0.0f, 1.0f);
            uint8_t* p = &image->rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            // The colour goes into the transparent pixels too, so a filtered rim blends towards
            // the same colour and not towards black. Channels must lie between 0 and 1, as the
            // conversion to a byte has no clamp.
            for (int k = 0; k < 3; ++k)
                p[k] = uint8_t(colour[k] * 255);
            p[3] = uint8_t(a * 255);
        }
    return Texture::CreateReadable(image);
}

// A board that takes paint: a cream panel with a paint texture and a box to catch rays.
Object& PaintBoard(const char* name, glm::vec2 size, glm::vec3 at, glm::vec3 euler)
{
    Object& board = Object::Create(name);
    board.transform().SetPosition(at);
    board.transform().SetLocalEuler(euler);
    auto& renderer = board.Add<MeshRenderer>();
    renderer.mesh = meshkit::Plane(size).Build(name);
    auto material = Material::Create();
    material->SetColor(kit::palette::Panel);
    renderer.SetMaterial(material);
    // The box has the plane's extent and lies in its x and z, a mere 0.05 thick, so a ray meets it
    // close to the painted surface.
    board.Add<BoxCollider>(glm::vec3(0), glm::vec3(size.x, 0.05f, size.y));
    board.Add<Paintable>().AddPaintTexture(0, PaintProperty, glm::ivec2(PaintSize));
    Object& frame =
        Solid("Frame", meshkit::BevelBox({size.x + 0.4f, 0.2f, size.y + 0.4f}, 0.08f, 2), at, Hex("#24324A"), false)
            .object();
    frame.SetParent(&board, false);
    // Set after the parenting, so these local values decide where the frame ends up, also on a
    // turned board. The frame is 0.2 thick and centred 0.12 below, which leaves its top 0.02 under
    // the painted plane; it sticks out 0.2 on each side.
    frame.transform().SetLocalPosition({0, -0.12f, 0});
    frame.transform().SetLocalEuler(glm::vec3(0));
    return board;
}

// A brush: its anchor at `at` with its forward axis along `forward`, and a nozzle in its colour that points where
// it paints (`down`: along the anchor's negative up axis, else along its forward axis), with a thin line of paint
// `reach` long showing the way.
PaintDecal& Brush(const char* name, glm::vec3 at, glm::vec3 forward, glm::vec3 up, glm::vec4 colour, float radius,
                  bool down, float reach)
{
    Object& anchor = Object::Create(name);
    anchor.transform().SetPosition(at);
    anchor.transform().SetRotation(math::LookRotation(forward, up));
    auto& decal = anchor.Add<PaintDecal>();
    decal.stroke.texture = Splat(colour);
    decal.stroke.radius = radius;
    // The cylinders are built along y. A brush that paints down needs no turn; one that paints
    // forward has them tipped by 90 degrees onto z, to match `way`.
    const glm::vec3 turn = down ? glm::vec3(0) : glm::vec3(90, 0, 0);
    const glm::vec3 way = down ? glm::vec3(0, -1, 0) : glm::vec3(0, 0, 1);
    const auto part = [&](const char* piece, const MeshBuilder& shape, float along, glm::vec4 tint) {
        Object& o = Solid(piece, shape, at, tint, false).object();
        o.SetParent(&anchor, false);
        o.transform().SetLocalEuler(turn);
        o.transform().SetLocalPosition(way * along);
    };
    // The parts follow one another along `way`: the nozzle reaches to 0.3, the tip covers 0.25 to
    // 0.55, and the ray starts at 0.55 and ends at 0.55 + reach. Whoever picks `reach` has to take
    // that 0.55 off the distance to the board, or the line pokes through it.
    part("Nozzle", meshkit::RoundedCylinder(0.2f, 0.6f, 0.05f, 14), 0, colour);
    part("Tip", meshkit::RoundedCylinder(0.08f, 0.3f, 0.02f, 10), 0.4f, Hex("#24324A"));
    part("Ray", meshkit::RoundedCylinder(0.025f, reach, 0.01f, 6), 0.55f + reach / 2,
         glm::mix(colour, glm::vec4(1), 0.4f));
    return decal;
}

// --- the defect bench ---

class BrokenPanel : public Component {
public:
    // The panel does nothing until this is set: Update and both step methods return early without
    // it.
    Ref<BrokenTest> Bench;
    Ref<ui::Text> Group, Kind, Car, Index, Circle;
    // The ids StepCar walks through, in the order of the car table; filled once, when the scene is
    // built.
    std::vector<std::string> Cars;

    // The rows are polled from the bench and not written by the buttons, so a value that the bench
    // changes by itself shows as well.
    void Update() override
    {
        if (!Bench)
            return;
        Set(Group, Bench->GroupDropdown.Current());
        Set(Kind, Bench->BrokenDropdown.Current());
        Set(Car, Bench->CarInput);
        Set(Index, Bench->IndexInput.empty() ? "-" : Bench->IndexInput);
    }
    void StepCar(int by)
    {
        if (Cars.empty() || !Bench)
            return;
        const auto at = std::find(Cars.begin(), Cars.end(), Bench->CarInput);
        // A car id that is not in the list counts as the first one, so a step forward from it
        // lands on the second.
        const int n = int(Cars.size()), i = at == Cars.end() ? 0 : int(at - Cars.begin());
        // The remainder is taken twice because it keeps the sign in C++: with five cars, one step
        // back from 0 gives -1, then 4. The check for an empty list above keeps n from being 0.
        Bench->CarInput = Cars[size_t(((i + by) % n + n) % n)];
    }
    void StepIndex(int by)
    {
        if (!Bench)
            return;
        // "-" then 0 to 11: every position a kind may take.
        int i = Bench->IndexInput.empty() ? -1 : std::stoi(Bench->IndexInput);
        // Shifted by one, the 13 states run from 0 (none) to 12 (position 11) and wrap both ways:
        // a step back from none gives 12, so position 11, and a step on from 11 gives 0, so none
        // again. std::stoi throws on text without a number, so IndexInput must be empty or
        // numeric.
        i = ((i + 1 + by) % 13 + 13) % 13 - 1;
        Bench->IndexInput = i < 0 ? "" : std::to_string(i);
    }

private:
    static void Set(const Ref<ui::Text>& text, const std::string& value)
    {
        // Called each frame, so the text is touched just when its value differs.
        if (text && text->GetText() != value)
            text->SetText(value);
    }
};

// One line of the bench's controls: its name, the value between two arrows.
Ref<ui::Text> Chooser(ui::RectTransform& panel, const char* name, std::string_view key, float y,
                      std::function<void(int)> step)
{
    // `y` is the row's height above the panel's foot. The value label starts empty and is
    // returned, so that BrokenPanel can fill it.
    auto& row = Anchored(panel, name, {0.5f, 0}, {0, y}, {1008, 120});
    auto& label = Anchored(row, "Name", {0, 0.5f}, {130, 0}, {240, 96});
    kit::Label(label, key, {.size = 40, .black = true, .box = {240, 96}});
    auto& value = Anchored(row, "Value", {0.5f, 0.5f}, {110, 0}, {420, 96});
    Backing(value, "Kit/Toast");
    ui::Text& text =
        kit::Literal(value, "", {.size = 38, .color = kit::palette::White, .black = true, .box = {396, 96}});
    // The arrows stand 306 to either side of the value's middle; half widths of 210 and 84 leave
    // 12 between box and button. Each closure copies `step` and `by`, as both are gone once this
    // function returns.
    for (int by : {-1, 1}) {
        auto& holder = Anchored(row, Format("{0}{1}", name, by < 0 ? "Prev" : "Next"), {0.5f, 0.5f},
                                {110 + float(by) * 306, 0}, {168, 112});
        auto& button = kit::Button(holder, holder.object().Name(), by < 0 ? "txt_test_prev" : "txt_test_next",
                                   {.tone = kit::Tone::Blue, .size = {168, 112}});
        button.OnClickAc.Add(&button.object(), [step, by] { step(by); });
    }
    return &text;
}

void BuildTestBroken(Scene&)
{
    // The tables come first: the list of cars below is read from the game data, and LoadCar ends
    // the build.
    BrokenTest::LoadTables();
    Object& root = Object::Create("BrokenTest");
    auto& bench = root.Add<BrokenTest>();
    content::map::BuildSun();
    bench.CamPosList = {{0, 1.2f, -6.2f}};
    bench.CamRotList = {{12, 0, 0}};
    bench.CarInput = "10101";
    bench.ShowCheckCircle = true;

    ui::RectTransform& ui = Interface();
    // The whole screen turns the car; the controls lie over it.
    auto& surface = ui::RectTransform::Create("TurnSurface", ui);
    // The surface is created before the banner and the controls, which puts it behind them, so
    // their buttons get a tap first and the rest of the screen turns the car.
    surface.SetAnchors({0, 0}, {1, 1});
    surface.Stretch();
    // Fully transparent, but still a raycast target, which gives the control something to be
    // touched on.
    surface.object().Add<ui::Image>().SetColor(glm::vec4(0));
    bench.OpeCtrl = &surface.object().Add<GameOperationControl>();
    Banner(ui, "txt_test_broken", "txt_test_broken_hint");

    // Centred at 500 and 560 high, the panel starts at 220, above the two buttons that end at 184.
    // Its rows sit 120 apart, which is exactly a row's height.
    auto& panel = Anchored(ui, "Controls", {0.5f, 0}, {0, 500}, {1056, 560});
    Backing(panel, "Kit/Panel");
    auto& view = root.Add<BrokenPanel>();
    view.Bench = &bench;
    for (const auto& [id, config] : GameData::Instance().AllCarConfigDic)
        view.Cars.push_back(id);
    BrokenTest* b = &bench;
    BrokenPanel* v = &view;
    // The dropdown steps before the bench is told, so the handler finds the new choice. The car
    // and index rows further down just change the input text; loading and showing wait for their
    // own buttons.
    view.Group = Chooser(panel, "Group", "txt_test_group", 460, [b](int by) {
        b->GroupDropdown.Step(by);
        b->OnGroupChange();
    });
    view.Kind = Chooser(panel, "Broken", "txt_test_defect", 340, [b](int by) {
        b->BrokenDropdown.Step(by);
        b->OnBrokenChange();
    });
    view.Car = Chooser(panel, "Car", "txt_test_car", 220, [v](int by) { v->StepCar(by); });
    view.Index = Chooser(panel, "Index", "txt_test_index", 100, [v](int by) { v->StepIndex(by); });
    Action(ui, "LoadCarBtn", "txt_test_load", {-180, 120}, kit::Tone::Green, [b] { b->LoadCar(); }, {336, 128});
    Action(ui, "ShowBrokenBtn", "txt_test_show", {180, 120}, kit::Tone::Yellow, [b] { b->ShowBroken(); }, {336, 128});
    // Last, once the car id, the camera lists and the turning control are all in place.
    bench.LoadCar();
}

// --- the painting benches ---

void BuildTestPaint(Scene&)
{
    content::map::BuildSun();
    Lawn(14);
    // Pitched 46 degrees from 12.6 above the board, the view meets it about 12.2 further on, at z
    // = -0.3, close to its middle.
    SceneCamera(nullptr, {0, 13, -12.5f}, {46, 0, 0}, 48);
    PaintBoard("PaintBoard", {7, 7}, {0, 0.4f, 0}, {0, 0, 0});
    Object& root = Object::Create("TestPaintTool");
    auto& tool = root.Add<TestPaintTool>();
    const auto clear = Splat(glm::vec4(0), 8);
    // A brush's ray runs down its negative up axis: the anchors stand upright over the board.
    PaintDecal& a = Brush("BrushA", {-1.5f, 4, 0.6f}, {0, 0, 1}, {0, 1, 0}, Hex("#F0524F"), 1.1f, true, 2.9f);
    PaintDecal& b = Brush("BrushB", {1.6f, 4, -0.8f}, {0, 0, 1}, {0, 1, 0}, Hex("#2F8FE8"), 0.8f, true, 2.9f);
    // Each holder keeps its brush's own splat beside the empty picture, and both share that one
    // empty picture.
    tool.HolderA = {&a, a.stroke.texture, clear};
    tool.HolderB = {&b, b.stroke.texture, clear};
    tool.PaintDecalA = &a;
    tool.PaintDecalB = &b;

    ui::RectTransform& ui = Interface();
    Banner(ui, "txt_test_paint", "txt_test_paint_hint");
    TestPaintTool* t = &tool;
    const struct {
        const char* name;
        const char* key;
        const char* press;
        glm::vec2 at;
        kit::Tone tone;
    } buttons[] = {{"PaintABtn", "txt_test_paint_a", "R", {-180, 300}, kit::Tone::Red},
                   {"CleanABtn", "txt_test_clean_a", "T", {-180, 150}, kit::Tone::Grey},
                   {"PaintBBtn", "txt_test_paint_b", "F", {180, 300}, kit::Tone::Blue},
                   {"CleanBBtn", "txt_test_clean_b", "G", {180, 150}, kit::Tone::Grey}};
    for (const auto& button : buttons) {
        // The key name is copied into the closure, since `button` refers to a local array that
        // ends with this function.
        const std::string press = button.press;
        Action(ui, button.name, button.key, button.at, button.tone, [t, press] { t->Press(press); }, {336, 128});
    }
}

void BuildTestPaintChange(Scene&)
{
    content::map::BuildSun();
    Lawn(14);
    SceneCamera(nullptr, {0, 6.5f, -15.5f}, {14, 0, 0}, 46);
    // An upright board; the brushes stand in an arc before it, each aimed at its own spot.
    PaintBoard("PaintWall", {8, 5}, {0, 3, 2}, {-90, 0, 0});
    Object& decals = Object::Create("PaintDecalRoot");
    const glm::vec4 colours[] = {Hex("#F0524F"), Hex("#FFB627"), Hex("#4CC24A"), Hex("#2F8FE8"), Hex("#B569F0")};
    for (int i = 0; i < 10; ++i) {
        const float a = glm::radians(36.0f * float(i));
        // The spots lie on an ellipse in the wall's plane, z = 2. They reach 2.6 sideways and 1.6
        // up and down from the middle at 3, well within the wall's 4 and 2.5.
        const glm::vec3 spot{std::cos(a) * 2.6f, 3 + std::sin(a) * 1.6f, 2};
        // The brush stands nearer the middle than its spot: for i = 0 the spot is (2.6, 3, 2) and
        // the brush (1.56, 2.3, -2.5). The 4.5 between them in z keeps the aim from ever running
        // parallel to the up axis.
        const glm::vec3 from{spot.x * 0.6f, 0.8f + spot.y * 0.5f, -2.5f};
        // Five colours over ten brushes give opposite ones the same colour. The ray is 0.8 shorter
        // than the distance, and as it starts at 0.55 it stops 0.25 before the wall.
        PaintDecal& decal = Brush("Brush", from, spot - from, {0, 1, 0}, colours[i % 5], 0.45f + 0.05f * float(i % 3),
                                  false, glm::length(spot - from) - 0.8f);
        // The root stands unturned at the origin, so the brushes keep their world poses under it.
        decal.object().SetParent(&decals);
    }
    auto& bench = Object::Create("TestPaintChange").Add<TestPaintChange>();
    bench.PaintDecalRoot = &decals;

    ui::RectTransform& ui = Interface();
    Banner(ui, "txt_test_paint_change", "txt_test_paint_change_hint");
    TestPaintChange* b = &bench;
    Action(ui, "EnablePaintBtn", "txt_test_paint_all", {0, 180}, kit::Tone::Green, [b] { b->EnablePaint(); },
           {420, 128});
}

// --- the rings of figures ---

void BuildTestRoleRing(Scene&)
{
    content::map::BuildSun();
    Lawn(16);
    Object& root = Object::Create("RoleRoot");
    auto& rings = root.Add<RoleRoot>();
    rings.RolePrefab = "_Role/Customer_Girl_004";
    // Count and distance grow together: 6 at 2.5, 12 at 5 and 18 at 7.5 each leave about 2.6 of
    // the circle's length per figure.
    rings.Mixtrix_0 = {.Order = 0, .Num = 6, .RoleList = {}, .Distance = 2.5f};
    rings.Mixtrix_1 = {.Order = 1, .Num = 12, .RoleList = {}, .Distance = 5};
    rings.Mixtrix_2 = {.Order = 2, .Num = 18, .RoleList = {}, .Distance = 7.5f};
    // The camera root starts off to one side and glides over the middle.
    Object& camRoot = Object::Create("CamRoot");
    // The camera hangs from this root, so moving the root moves the view without turning it. With
    // the root at the origin the camera looks down 48 degrees from (0, 17, -15) and meets the
    // ground near the middle.
    camRoot.transform().SetPosition({9, 0, -6});
    SceneCamera(&camRoot, {0, 17, -15}, {48, 0, 0}, 50);
    rings.CamRoot = &camRoot;
    Solid("Plinth", meshkit::RoundedCylinder(1, 0.3f, 0.1f, 24), {0, 0.15f, 0}, Hex("#DDD6C6"));

    ui::RectTransform& ui = Interface();
    Banner(ui, "txt_test_rings", "txt_test_rings_hint");
    RoleRoot* r = &rings;
    // ChangeQueue takes 0 to 2, like the Order fields above, while the text keys count from 1.
    // Both `r` and `i` are captured by value, so each button keeps its own number.
    for (int i = 0; i < 3; ++i)
        Action(ui, Format("Queue{0}Btn", i), Format("txt_test_ring_{0}", i + 1), {float(i - 1) * 336, 150},
               kit::Tone::Blue, [r, i] { r->ChangeQueue(i); }, {312, 128});
}

} // namespace

// Just the builders are stored here; no scene is built yet. Call this before one of the four is
// opened by name.
void RegisterTestScenes()
{
    Scenes::Register(std::string(SceneName(SceneId::TestBroken)), BuildTestBroken);
    Scenes::Register(std::string(SceneName(SceneId::TestPaint)), BuildTestPaint);
    Scenes::Register(std::string(SceneName(SceneId::TestPaintChange)), BuildTestPaintChange);
    Scenes::Register(std::string(SceneName(SceneId::TestRoleRing)), BuildTestRoleRing);
}

} // namespace content::debug
