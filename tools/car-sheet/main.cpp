// Draws every car model in a three-quarter view on a paving floor under the sun, labelled with its name and star,
// into one contact sheet; one car close up with its hood open on the engine bay; and one car close up with each kind
// of defect, before and after its repair. With --icons it also writes each model's picture, rendered from the model,
// where the game finds it, and with --rental-icons each car for hire's picture in its own skin.

#include "SheetFrames.h"

#include "content/Content.h"
#include "content/cars/CarModels.h"
#include "content/cars/CarTemplates.h"
#include "content/kit/Kit.h"

#include "car/GameCarBrokenBase.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/car/PartData.h"
#include "data/rental/CarRentalData.h"

#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using namespace engine;
using content::cars::CarModel;

namespace {

// The headless window is opened at this size and the sheets' cells are laid out by it, so a frame
// read back from the screen fills one cell.
constexpr glm::ivec2 Tile{600, 450};
constexpr int Columns = 6;
// The same 4:3 shape as Tile, twice as large each way, and drawn into a target of its own because
// the window is smaller.
constexpr glm::ivec2 Closeup{1200, 900};
constexpr int IconSize = 256;
using sheets::Step;
// Also stands in when --closeup names no known model, so this id has to stay in the model list.
constexpr int DefaultCloseup = 10101;
constexpr float HoodOpen = -65, LidOpen = 70;

// Plain pointers to objects of the scene: the scene owns them, and every picture reuses the same
// camera, name and star row instead of building its own.
struct Stage {
    Camera* camera = nullptr;
    ui::Text* name = nullptr;
    ui::RectTransform* stars = nullptr;
};

void Floor()
{
    Object& floor = Object::Create("Paving");
    auto& r = floor.Add<MeshRenderer>();
    MeshBuilder b;
    b.Append(meshkit::Plane({160, 160}, {16, 16}), glm::mat4(1), ui::Hex("#DDD6C6"));
    // Joints between the slabs.
    for (int k = -40; k <= 40; ++k) {
        // Raised by 0.002 so that the strip does not lie in the plane of the slabs and flicker
        // through them. The strips run from -48 to 48, which is 40 joints of 1.2 each way.
        b.Append(meshkit::Plane({160, 0.03f}), glm::translate(glm::mat4(1), glm::vec3(0, 0.002f, float(k) * 1.2f)),
                 ui::Hex("#C9C1AF"));
        // Shifted by half a slab, so that joints fall at x = -0.6 and 0.6 and a car at the origin
        // stands on the middle of a slab instead of astride a joint.
        b.Append(meshkit::Plane({0.03f, 160}),
                 glm::translate(glm::mat4(1), glm::vec3(float(k) * 1.2f + 0.6f, 0.002f, 0)), ui::Hex("#C9C1AF"));
    }
    // Slabs and joints keep their colors in the one mesh, so a single plain material serves both.
    r.mesh = b.Build("Paving");
    r.SetMaterial(Material::Create());
    r.castShadows = false;
}

Stage BuildStage()
{
    Stage stage;
    Object& eye = Object::Create("Camera");
    stage.camera = &eye.Add<Camera>();
    // A narrow angle, which flattens the perspective; the distances in the calls to Look are
    // chosen for it, so changing one means changing the others.
    stage.camera->fieldOfView = 24;
    Object& sun = Object::Create("Sun");
    // Pointing down, towards +x and -z, it shines from the side where the contact sheet's camera
    // stands, so the faces in the picture are the lit ones.
    sun.transform().SetForward(glm::normalize(glm::vec3(0.5f, -0.85f, -0.35f)));
    auto& light = sun.Add<Light>();
    light.shadowDistance = 20;
    light.shadowResolution = 2048;
    Floor();

    Object& root = Object::Create("Canvas");
    ui::RectTransform& c = root.Add<ui::Canvas>().rect();
    auto& label = ui::RectTransform::Create("Name", c);
    // The name and the stars hang on opposite edges, each moved inwards, which leaves the middle
    // of the picture to the car.
    label.SetAnchors({0.5f, 0}, {0.5f, 0});
    label.SetSizeDelta({2400, 200});
    label.SetAnchoredPosition({0, 170});
    stage.name = &label.object().Add<ui::Text>();
    stage.name->SetFont(FontStyle::Black);
    stage.name->SetFontSize(140);
    stage.name->SetAlignment(TextAlign::Center);
    stage.name->SetColor(ui::Hex("#24324A"));
    auto& stars = ui::RectTransform::Create("Stars", c);
    stars.SetAnchors({0.5f, 1}, {0.5f, 1});
    stars.SetSizeDelta({1400, 200});
    stars.SetAnchoredPosition({0, -150});
    stage.stars = &stars;
    return stage;
}

void Look(Camera& camera, glm::vec3 from, glm::vec3 at)
{
    // The position goes first, since LookAt turns the camera from where it stands at that moment.
    camera.transform().SetPosition(from);
    camera.transform().LookAt(at);
}

Image Draw()
{
    // Three frames pass first, 0.05 s of game time, so that a new car or a changed label has had
    // its updates before the picture. With a render target on the camera, callers drop the
    // returned screen image and read the target.
    return sheets::Draw(3);
}

using sheets::Blit;

Object* PutCar(const CarModel& m)
{
    // Null when the template gives no object; callers then still take their picture, without a
    // car. The caller also destroys the car before putting the next one.
    Object* car = Resources::Instantiate(content::cars::CarTemplatePath(m.id));
    if (car)
        car->transform().SetEuler({0, 0, 0});
    return car;
}

Image Sheet(Stage& stage)
{
    const auto models = content::cars::CarModels();
    // Rounds up, so that a last row only partly filled still counts: 20 models in 6 columns give
    // (20 + 5) / 6 = 4 rows.
    const int rows = int((models.size() + Columns - 1) / Columns);
    // The pixels start empty and must all be appended before the first Blit, which writes in place
    // and does not grow the image.
    Image sheet{Tile.x * Columns, Tile.y * rows, {}};
    // Places left over show the paving.
    for (int k = 0; k < sheet.width * sheet.height; ++k)
        sheet.rgba.insert(sheet.rgba.end(), {0xDD, 0xD6, 0xC6, 0xFF});
    // Set once for all models, so that their sizes can be compared across the sheet.
    Look(*stage.camera, {-7.2f, 4.2f, 9.0f}, {0, 0.55f, 0.1f});
    for (size_t i = 0; i < models.size(); ++i) {
        const CarModel& m = models[i];
        stage.name->SetText(Format("{0} {1}", m.maker, m.name));
        // The previous model's stars go first, or the new ones would be added on top of them.
        stage.stars->object().DestroyChildren();
        content::kit::Stars(*stage.stars, m.star, m.star, 110);
        // Only the building of the car is timed; the frames and the drawing come after the clock
        // is read.
        const auto start = std::chrono::steady_clock::now();
        Object* car = PutCar(m);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%d %s %s: built in %.1f ms\n", m.id, std::string(m.maker).c_str(), std::string(m.name).c_str(),
                    ms);
        // Cells fill row by row: model 8 goes to column 2, row 1, which is pixel 1200, 450.
        Blit(Draw(), sheet, {int(i % Columns) * Tile.x, int(i / Columns) * Tile.y});
        if (car)
            car->DestroyNow();
    }
    return sheet;
}

// The models' rows of the car table, as the game's sheets give them, for building cars without the sheets.
std::shared_ptr<PartData> Part(PartType type, const char* id, const char* icon = "")
{
    // Group repeats the type as a number. For a color part, Record passes the paint as hex digits
    // in the icon field.
    auto p = std::make_shared<PartData>();
    p->Type = type;
    p->Group = int(type);
    p->Id = id;
    p->Star = 1;
    p->Icon = icon;
    return p;
}

void ModelRows()
{
    // The tables are keyed by the id as text, and assigning through the key replaces a row that is
    // already there.
    for (const CarModel& m : content::cars::CarModels()) {
        auto c = std::make_shared<CarConfig>();
        c->Id = std::to_string(m.id);
        c->CarStar = m.star;
        c->CarType = m.electric ? 1 : 0;
        GameData::Instance().AllCarConfigDic[c->Id] = c;
    }
    for (const char* id : {"10007", "10009", "10010", "10012"})
        GameData::Instance().PartDataAllDic[id] = Part(PartType::Cover, id);
    for (const char* id : {"20006", "20001", "20011", "20012"})
        GameData::Instance().PartDataAllDic[id] = Part(PartType::Empennage, id);
}

// A car of the model in a clear blue on its standard parts, with the problems given.
std::shared_ptr<CarData> Record(int id, const std::vector<OpeType>& problems)
{
    static int unique = 0;
    auto record = std::make_shared<CarData>();
    record->Id = std::to_string(id);
    // Counted across the whole run and raised before use, so each record gets a number of its own,
    // starting at 1.
    record->UniqueIndex = ++unique;
    record->CurPartDic["3"] = Part(PartType::Color, "30010", "3B7DD8");
    record->CurPartDic["5"] = Part(PartType::Suspension, "50000");
    record->CurPartDic["6"] = Part(PartType::WheelHub, "60003");
    record->CurPartDic["7"] = Part(PartType::Engine, "70001");
    for (OpeType t : problems) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = t;
        // Comes after the type is set, and gives the problem the index that Defects may then
        // replace with a fixed one.
        ope->InitIndex(record->Id);
        record->AllOpeList.push_back(ope);
    }
    return record;
}

// Until the car is built and its hood has shut.
void Settle(GameSideCarItem* car)
{
    // Waits at most 120 frames, two seconds of game time, then goes on even if the car is not
    // ready. A null car skips the wait.
    for (int f = 0; f < 120 && car && !car->CarHandler->m_Inited; ++f)
        Application::Frame(Step, false);
    // Another half second for the hood, which counts as part of settling and is not covered by
    // m_Inited.
    for (int f = 0; f < 30; ++f)
        Application::Frame(Step, false);
}

// Close up, built as the inspection view builds it, with the hood open on the engine bay.
Image Close(Stage& stage, int id)
{
    const CarModel* m = content::cars::FindCarModel(id);
    if (!m)
        m = content::cars::FindCarModel(DefaultCloseup);
    // The stage still holds the last model's name and stars from the contact sheet.
    stage.name->SetText("");
    stage.stars->object().DestroyChildren();
    GameSideCarItem* car = GameSideCarItem::Create(nullptr, Record(m->id, {}), true, 2048, CarBuildKind::Inspection);
    Settle(car);
    if (car) {
        // Opened only after Settle, as the hood would otherwise still be shutting; the 40 frames
        // after it, about two thirds of a second, let it swing up.
        car->CarHandler->SetCoverOpen(true);
        for (int f = 0; f < 40; ++f)
            Application::Frame(Step, false);
    }
    auto target = RenderTexture::Create(Closeup.x, Closeup.y, 4);
    stage.camera->target = target;
    Look(*stage.camera, {-3.6f, 3.3f, 6.4f}, {0, 0.6f, 1.0f});
    // Called only to render into the target; the screen image it returns is dropped.
    Draw();
    Image image = target->ReadPixels();
    // Back to the screen, because Defects reads its pictures from there.
    stage.camera->target = nullptr;
    if (car)
        car->object().DestroyNow();
    return image;
}

// An index of 0 or more fixes which variant or place is shown, so that the picture does not change
// from run to run. The distance is from the aimed point to the camera, before the camera is
// lifted.
struct DefectShot {
    const char* name;
    OpeType code;
    int index; // -1: as the game draws it
    float distance = 2.4f;
};

const DefectShot DefectShots[] = {
    {"Sticker", OpeType::Left_Decal1, -1},
    {"Mud on a wheel", OpeType::Wheel_Decal2, 8},
    {"Cracked glass", OpeType::Glass_Crack1, -1, 3.0f},
    {"Rust", OpeType::Right_Rust, -1},
    {"Scratches", OpeType::Left_Scratch, -1},
    {"Graffiti", OpeType::Back_Decal2, -1, 3.0f},
    {"Dent", OpeType::Left_SheetMetal, 1},
    {"Bumper dent", OpeType::Head_SheetMetal, -1, 2.8f},
    {"Dead headlight", OpeType::Head_LightNotWork, 0, 4.4f},
    {"Bent wheel", OpeType::Wheel_Tilt, 0, 3.2f},
    {"Odd wheel", OpeType::Wheel_Replace, 8, 3.2f},
    {"Oil under the car", OpeType::Ground_Oil, -1, 3.4f},
    {"Odd spoiler", OpeType::Back_Tail3, -1, 3.4f},
    {"Odd hood scoop", OpeType::Cover_Part1, -1, 3.2f},
};

// One car per defect, shot at the defect's spot with the defect and again once it is mended.
Image Defects(Stage& stage, int id)
{
    // Each row holds two defects and each defect takes two cells, before and after: 14 defects
    // make 7 rows of 4 cells, 2400 by 3150 pixels.
    const int pairs = 2, rows = int((std::size(DefectShots) + pairs - 1) / pairs);
    // Filled with opaque white, which is what shows where a pair is not drawn.
    Image sheet{Tile.x * pairs * 2, Tile.y * rows,
                std::vector<uint8_t>(size_t(Tile.x) * pairs * 2 * Tile.y * rows * 4, 0xFF)};
    stage.stars->object().DestroyChildren();
    for (size_t k = 0; k < std::size(DefectShots); ++k) {
        const DefectShot& d = DefectShots[k];
        // One problem per car, so the front of its problem list and of its broken list are the
        // defect being shown.
        auto record = Record(id, {d.code});
        // Replaced before the car is created, since the car is built from this record.
        if (d.index >= 0)
            record->AllOpeList.front()->Index = d.index;
        GameSideCarItem* car = GameSideCarItem::Create(nullptr, record, true, 2048, CarBuildKind::Inspection);
        Settle(car);
        if (!car || car->CarHandler->BrokenList.empty())
            continue;
        GameCarBrokenBase& visual = *car->CarHandler->BrokenList.front();
        const Object* spot = visual.PaintHolder.Get();
        // The spot's right axis points into the car, so the aim lies 0.6 inside the body. A defect
        // without a spot is aimed at the car's middle and seen from the front.
        glm::vec3 at = spot ? spot->transform().Position() + spot->transform().Right() * 0.6f : glm::vec3(0, 0.6f, 0);
        glm::vec3 inward = spot ? spot->transform().Right() : glm::vec3(0, 0, -1);
        // Aims at the middle of the front instead of at one lamp, keeping the height and depth of
        // the spot.
        if (d.code == OpeType::Head_LightNotWork)
            at.x = 0;
        if (d.code == OpeType::Ground_Oil && spot) {
            at = spot->transform().Position();
            // Looks steeply down from outside the car, past its side. For oil at (1, 0, 2) the
            // direction is (-1, -2.2, -0.6), which is mostly downwards.
            inward = glm::normalize(glm::vec3(-at.x, -2.2f, -at.z * 0.3f));
        }
        if (d.code == OpeType::Back_Tail3)
            inward = glm::normalize(glm::vec3(0.35f, -0.45f, 1)); // from behind
        if (d.code == OpeType::Cover_Part1)
            inward = glm::normalize(glm::vec3(0.35f, -0.6f, -1)); // from in front
        if (d.code == OpeType::Wheel_Tilt)
            inward = glm::normalize(glm::vec3(inward.x * 0.45f, -0.1f, -1)); // from the front, to see it lean
        // Steps back from the aim against the view direction, then up by half a unit. Without a
        // spot, at 2.4 away, the camera stands at (0, 1.1, 2.4) and looks at (0, 0.6, 0).
        Look(*stage.camera, at - glm::normalize(inward) * d.distance + glm::vec3(0, 0.5f, 0), at);
        // Pair 3 is the second of row 1, so it starts at pixel 1200, 450; its mended picture goes
        // one tile to the right.
        const glm::ivec2 cell{int(k % pairs) * 2 * Tile.x, int(k / pairs) * Tile.y};
        stage.name->SetText(d.name);
        Blit(Draw(), sheet, cell);
        // Marked finished before the visual is told to process it. The car and camera stay the
        // same, so the two pictures differ by the repair and the label.
        visual.SelfOpe->IsFinished = true;
        visual.ProcessFinish();
        stage.name->SetText(Format("{0}: mended", d.name));
        Blit(Draw(), sheet, cell + glm::ivec2(Tile.x, 0));
        // The visual belongs to this car, so the reference must not be used after this.
        car->object().DestroyNow();
    }
    return sheet;
}

void Icons(Stage& stage, const fs::path& folder)
{
    fs::create_directories(folder);
    stage.name->SetText("");
    stage.stars->object().DestroyChildren();
    auto target = RenderTexture::Create(IconSize, IconSize, 4);
    stage.camera->target = target;
    stage.camera->clear = ClearMode::Color;
    // Alpha 0 as well as black, so that the picture is transparent around the car.
    stage.camera->background = glm::vec4(0);
    stage.camera->cullingMask = ~(1u << content::cars::CarTapLayer) & ~1u;
    for (const CarModel& m : content::cars::CarModels()) {
        Object* car = PutCar(m);
        // Only the car: its meshes move to a layer of their own for the picture.
        if (car)
            for (MeshRenderer* r : car->GetAllInChildren<MeshRenderer>())
                r->object().SetLayer(31);
        // Only the car's layer is drawn, which leaves out the paving. The 1 is unsigned because
        // bit 31 does not fit a signed int's positive range.
        stage.camera->cullingMask = 1u << 31;
        Look(*stage.camera, {-6.4f, 3.6f, 7.8f}, {0, 0.6f, 0.1f});
        Draw();
        target->ReadPixels().SavePng((folder / Format("ico_{0}.png", m.id)).string());
        if (car)
            car->DestroyNow();
    }
    stage.camera->target = nullptr;
}

// Each car for hire in its own skin (an ace edition in its ace paint and parts), where the hire yard and the rental
// popups find its picture. The rental table and the parts come from the game's own sheets.
void RentalIcons(Stage& stage, const fs::path& folder)
{
    fs::create_directories(folder);
    // Needed only here: the other pictures get by with the rows from ModelRows, but the rentals
    // are read from the game's own tables.
    GameData::Instance().InitGame();
    auto target = RenderTexture::Create(IconSize, IconSize, 4);
    stage.camera->target = target;
    stage.camera->clear = ClearMode::Color;
    stage.camera->background = glm::vec4(0);
    for (const auto& [id, rental] : GameData::Instance().AllCarRentalDataDic) {
        // Text that is no number reads as 0. Rentals with no matching model or no picture name are
        // passed over.
        const CarModel* m = content::cars::FindCarModel(std::atoi(rental->CarId.c_str()));
        if (!m || rental->CarImageName.empty())
            continue;
        auto record = Record(m->id, {});
        // A type above 0 is passed on as it is, and anything else becomes -1: type 2 gives 2, type
        // 0 gives -1.
        record->TrumpIndex = rental->TypeId > 0 ? rental->TypeId : -1;
        GameSideCarItem* car = GameSideCarItem::Create(nullptr, record, false, 1024, CarBuildKind::View);
        // The car must be fully built before its meshes change layer; one added later would stay
        // on its old layer and be missing from the picture.
        Settle(car);
        if (car)
            for (MeshRenderer* r : car->object().GetAllInChildren<MeshRenderer>())
                r->object().SetLayer(31);
        stage.camera->cullingMask = 1u << 31;
        Look(*stage.camera, {-6.4f, 3.6f, 7.8f}, {0, 0.6f, 0.1f});
        Draw();
        // Named by the rental's picture, not by its model, so rentals that share a picture name
        // write the same file and the last one stays.
        target->ReadPixels().SavePng((folder / (rental->CarImageName + ".png")).string());
        if (car)
            car->object().DestroyNow();
    }
    stage.camera->target = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path out = "docs/screenshots", icons;
    int closeup = DefaultCloseup;
    CLI::App cli("Draws every car model into a contact sheet, one car close up with its hood open, and one car with "
                 "each kind of defect before and after repair.");
    cli.add_option("--out", out, "folder for cars-contact-sheet.png, car-closeup.png and car-defects.png")
        ->capture_default_str();
    cli.add_option("--closeup", closeup, "the model drawn close up")->capture_default_str();
    cli.add_option("--icons", icons, "also write each model's picture into this folder");
    fs::path rentalIcons;
    cli.add_option("--rental-icons", rentalIcons,
                   "also write each car for hire's picture, in its skin, into this folder");
    // Returns from main on --help or a bad option, before any game is opened.
    CLI11_PARSE(cli, argc, argv);

    // Lives until main returns, and must outlast the stage, whose pointers lead into its scene.
    sheets::HeadlessGame game("car-sheet", Tile);
    Stage stage = BuildStage();
    ModelRows();

    fs::create_directories(out);
    // Drawn and saved one after another; the first that cannot be saved stops the ones after it.
    const bool ok = Sheet(stage).SavePng((out / "cars-contact-sheet.png").string()) &&
                    Close(stage, closeup).SavePng((out / "car-closeup.png").string()) &&
                    Defects(stage, closeup).SavePng((out / "car-defects.png").string());
    // After the sheets, because the icons leave the camera with a clear background and a mask that
    // hides the paving.
    if (!icons.empty())
        Icons(stage, icons);
    if (!rentalIcons.empty())
        RentalIcons(stage, rentalIcons);
    // The exit code speaks for the three sheets only, not for the icons.
    return ok ? 0 : 1;
}
