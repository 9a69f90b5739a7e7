// Draws every prop and box model of the item sheet as the new-prop stage shows it (the stage's camera, light and
// placement), labelled with its name, into one contact sheet, each box at four moments of its opening, and each box
// close up as it opens. With --icons it also writes each model's picture, rendered from the model, where the game
// finds it.

#include "SheetFrames.h"

#include "content/Content.h"

#include "progression/props/GamePropHandler.h"

#include "data/GameData.h"
#include "data/props/PropConfigGLD.h"
#include "data/props/PropData.h"

#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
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
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int Tile = 360;
int Columns = 8;
// Only the models whose name holds this, when set.
std::string Only;
constexpr int IconSize = 192;
// Room round a model in its picture, as a share of its size.
constexpr float IconMargin = 1.04f;
// The close shots of the boxes opening, with room above for the lid.
constexpr int CloseupSize = 480;
constexpr float CloseupMargin = 1.45f;
using sheets::Step;
// The stage as the new-prop popup sets it up: its camera's place, tilt and field of view.
constexpr glm::vec3 CameraAt{0, 0.5f, -1}, CameraTilt{20, 0, 0};
constexpr float FieldOfView = 30;
// Turned so that the model shows its front and its left side (a model faces +z).
constexpr float SheetYaw = 212;
// Three moments of an opening after the shut box, as fractions of twice the wait the box asks for (the reward
// shows at one half).
constexpr float Moments[] = {0.25f, 0.5f, 1.2f};

struct Stage {
    Object* mount = nullptr;
    Camera* camera = nullptr;
    Object* item = nullptr;
    ui::Text* name = nullptr;
};

Stage BuildStage()
{
    Stage stage;
    stage.item = &Object::Create("ItemParent");
    stage.mount = &Object::Create("CameraMount");
    Object& eye = Object::Create("ShowCamera", stage.mount);
    eye.transform().SetLocalPosition(CameraAt);
    eye.transform().SetLocalEuler(CameraTilt);
    stage.camera = &eye.Add<Camera>();
    stage.camera->fieldOfView = FieldOfView;
    stage.camera->farClip = 300;
    stage.camera->clear = ClearMode::Color;
    stage.camera->background = ui::Hex("#D7ECF7");
    Resources::Instantiate("_Props/PropLigth", stage.mount);

    Object& root = Object::Create("Canvas");
    ui::RectTransform& c = root.Add<ui::Canvas>().rect();
    auto& label = ui::RectTransform::Create("Name", c);
    label.SetAnchors({0.5f, 0}, {0.5f, 0});
    label.SetSizeDelta({1000, 160});
    label.SetAnchoredPosition({0, 90});
    stage.name = &label.object().Add<ui::Text>();
    stage.name->SetFont(FontStyle::Black);
    stage.name->SetFontSize(96);
    stage.name->SetAlignment(TextAlign::Center);
    stage.name->SetColor(ui::Hex("#24324A"));
    return stage;
}

Image Draw()
{
    return sheets::Draw(2);
}

using sheets::Blit;

Image Blank(int width, int height)
{
    Image image{width, height, {}};
    for (int k = 0; k < width * height; ++k)
        image.rgba.insert(image.rgba.end(), {0xF1, 0xE4, 0xC8, 0xFF});
    return image;
}

// The item's model placed as the popup places it, its handler tied to a new item of that id.
Object* Put(Stage& stage, const PropConfigGLD& row)
{
    Object* model = Resources::Instantiate(row.GetModelPath(), stage.item);
    if (!model)
        return nullptr;
    model->transform().SetLocalScale(glm::vec3(row.ScaleFactor));
    model->transform().SetLocalPosition({0, row.Height, 0});
    model->transform().SetLocalEuler({row.Angle, 0, 0});
    if (auto* handler = model->Get<GamePropHandler>()) {
        auto item = std::make_shared<PropData>();
        item->PropId = row.PropId;
        handler->InitHandler(item);
    }
    return model;
}

std::map<std::string, std::string> Names()
{
    std::map<std::string, std::string> names;
    std::ifstream in("resources/language_en.txt");
    for (std::string line; std::getline(in, line);)
        if (auto eq = line.find('='); eq != std::string::npos)
            names[line.substr(0, eq)] = line.substr(eq + 1);
    return names;
}

std::vector<const PropConfigGLD*> Rows()
{
    std::vector<const PropConfigGLD*> rows;
    for (const auto& [id, row] : GameData::Instance().AllPropConfigDic)
        if (row->ModelName.find(Only) != std::string::npos)
            rows.push_back(row.get());
    return rows;
}

Image Sheet(Stage& stage)
{
    const auto rows = Rows();
    const auto names = Names();
    const int lines = int((rows.size() + Columns - 1) / Columns);
    Image sheet = Blank(Tile * Columns, Tile * lines);
    stage.mount->transform().SetLocalEuler({0, SheetYaw, 0});
    for (size_t i = 0; i < rows.size(); ++i) {
        const PropConfigGLD& row = *rows[i];
        auto name = names.find(Format("txt_prop_name_{0}", row.PropId));
        stage.name->SetText(name != names.end() ? name->second : row.ModelName);
        Object* model = Put(stage, row);
        if (!model)
            std::printf("%d: no model %s\n", row.PropId, row.GetModelPath().c_str());
        Blit(Draw(), sheet, {int(i % Columns) * Tile, int(i / Columns) * Tile});
        if (model)
            model->DestroyNow();
    }
    return sheet;
}

// Each box at four moments of its opening, close up, turned a little further so that the lid's swing shows.
Image Openings(Stage& stage)
{
    std::vector<const PropConfigGLD*> boxes;
    for (const PropConfigGLD* row : Rows())
        if (row->PropId <= PropData::LastBoxId)
            boxes.push_back(row);
    Image sheet = Blank(Tile * int(std::size(Moments) + 1), Tile * int(boxes.size()));
    stage.mount->transform().SetLocalEuler({0, SheetYaw + 8, 0});
    stage.name->SetText("");
    for (size_t i = 0; i < boxes.size(); ++i) {
        Object* model = Put(stage, *boxes[i]);
        if (!model)
            continue;
        Blit(Draw(), sheet, {0, int(i) * Tile});
        const float wait = model->Get<GamePropHandler>()->PlayOpenBoxAnim();
        std::printf("%s opens in %.2f s\n", boxes[i]->ModelName.c_str(), wait);
        float shown = 0;
        for (size_t k = 0; k < std::size(Moments); ++k) {
            const float at = Moments[k] * 2 * std::max(wait, 0.2f);
            for (; shown + Step * 0.5f < at; shown += Step)
                Application::Frame(Step, false);
            Blit(Draw(), sheet, {int(k + 1) * Tile, int(i) * Tile});
            shown += 2 * Step;
        }
        model->DestroyNow();
    }
    return sheet;
}

// The smallest sphere round the model's drawn points, roughly: the middle of their box and the farthest point.
std::pair<glm::vec3, float> Extent(Object& model)
{
    Bounds box;
    for (auto* r : model.GetAllInChildren<MeshRenderer>())
        box.Encapsulate(r->WorldBounds());
    float radius = 0;
    for (auto* r : model.GetAllInChildren<MeshRenderer>())
        if (r->mesh)
            for (const glm::vec3& p : r->mesh->positions)
                radius = std::max(
                    radius, glm::distance(glm::vec3(r->transform().LocalToWorld() * glm::vec4(p, 1)), box.Center()));
    return {box.Center(), radius};
}

// Each box close up, halfway through its opening: when the popup shows what was inside.
Image Closeups(Stage& stage)
{
    std::vector<const PropConfigGLD*> boxes;
    for (const PropConfigGLD* row : Rows())
        if (row->PropId <= PropData::LastBoxId)
            boxes.push_back(row);
    Image sheet = Blank(CloseupSize * int(boxes.size()), CloseupSize);
    auto target = RenderTexture::Create(CloseupSize, CloseupSize, 4);
    stage.camera->target = target;
    stage.name->SetText("");
    stage.mount->transform().SetLocalEuler({0, SheetYaw + 8, 0});
    Transform& eye = stage.camera->transform();
    for (size_t i = 0; i < boxes.size(); ++i) {
        Object* model = Put(stage, *boxes[i]);
        if (!model)
            continue;
        const auto [centre, radius] = Extent(*model);
        const glm::vec3 back = glm::normalize(eye.Position() - glm::vec3(0, 0.1f, 0));
        eye.SetPosition(centre + glm::vec3(0, radius * 0.3f, 0) +
                        back * (radius * CloseupMargin / std::sin(glm::radians(FieldOfView / 2))));
        eye.LookAt(centre + glm::vec3(0, radius * 0.3f, 0));
        const float wait = model->Get<GamePropHandler>()->PlayOpenBoxAnim();
        for (float t = 0; t < std::max(wait, 0.3f); t += Step)
            Application::Frame(Step, false);
        Draw();
        Blit(target->ReadPixels(), sheet, {int(i) * CloseupSize, 0});
        model->DestroyNow();
        eye.SetLocalPosition(CameraAt);
        eye.SetLocalEuler(CameraTilt);
    }
    stage.camera->target = nullptr;
    return sheet;
}

// Each model's picture: seen as on the stage, from its front and left and a little above, framed close.
void Icons(Stage& stage, const fs::path& folder)
{
    fs::create_directories(folder);
    stage.name->SetText("");
    auto target = RenderTexture::Create(IconSize, IconSize, 4);
    stage.camera->target = target;
    stage.camera->clear = ClearMode::Color;
    stage.camera->background = glm::vec4(0);
    stage.mount->transform().SetLocalEuler({0, SheetYaw, 0});
    Transform& eye = stage.camera->transform();
    for (const PropConfigGLD* row : Rows()) {
        Object* model = Put(stage, *row);
        if (!model)
            continue;
        const auto [centre, radius] = Extent(*model);
        const glm::vec3 back = glm::normalize(eye.Position() - glm::vec3(0, 0.1f, 0));
        eye.SetPosition(centre + back * (radius * IconMargin / std::sin(glm::radians(FieldOfView / 2))));
        eye.LookAt(centre);
        Draw();
        target->ReadPixels().SavePng((folder / Format("ico_{0}.png", row->ModelName)).string());
        model->DestroyNow();
        eye.SetLocalPosition(CameraAt);
        eye.SetLocalEuler(CameraTilt);
    }
    stage.camera->target = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path out = "docs/screenshots", icons;
    CLI::App cli("Draws every prop and box model into a contact sheet and each box at four moments of its opening.");
    cli.add_option("--out", out, "folder for props-contact-sheet.png and props-box-openings.png")
        ->capture_default_str();
    cli.add_option("--icons", icons, "also write each model's picture into this folder");
    cli.add_option("--only", Only, "draw only the models whose name holds this");
    cli.add_option("--columns", Columns, "models a row of the contact sheet")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    sheets::HeadlessGame game("prop-sheet", {Tile, Tile});
    GameData::Instance().InitGame();
    Stage stage = BuildStage();

    fs::create_directories(out);
    const Image openings = Openings(stage);
    const bool ok = Sheet(stage).SavePng((out / "props-contact-sheet.png").string()) &&
                    (openings.height == 0 || (openings.SavePng((out / "props-box-openings.png").string()) &&
                                              Closeups(stage).SavePng((out / "props-box-closeups.png").string())));
    if (!icons.empty())
        Icons(stage, icons);
    return ok ? 0 : 1;
}
