// Draws every special employee's portrait from the figure that walks the map, in its pose and its area's accent,
// over a round badge of that accent, and lays them side by side in one contact sheet. With --portraits it also
// writes each portrait where the game finds it, "_RoleBusts/role_<id>".

#include "SheetFrames.h"

#include "content/people/Figures.h"
#include "content/people/Portraits.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int Size = 256;
constexpr int Columns = 6;
constexpr unsigned PortraitLayer = 31;
const glm::vec4 Ink = ui::Hex("#24324A");

struct Stage {
    Camera* camera = nullptr;
    std::shared_ptr<RenderTexture> target;
};

Stage BuildStage()
{
    Stage stage;
    Object& eye = Object::Create("Camera");
    stage.camera = &eye.Add<Camera>();
    stage.camera->fieldOfView = 18;
    stage.camera->clear = ClearMode::Color;
    stage.camera->background = glm::vec4(0);
    stage.camera->cullingMask = 1u << PortraitLayer;
    stage.target = RenderTexture::Create(Size, Size, 4);
    stage.camera->target = stage.target;
    // A little above the chest and to the figure's right, so that the face reads in three quarters.
    eye.transform().SetPosition({1.1f, 2.15f, 5.2f});
    eye.transform().LookAt({0, 1.78f, 0});
    Object& sun = Object::Create("Sun");
    sun.transform().SetForward(glm::normalize(glm::vec3(-0.45f, -0.7f, -0.55f)));
    auto& light = sun.Add<Light>();
    light.shadowDistance = 8;
    light.shadowResolution = 1024;
    return stage;
}

glm::vec4 Over(glm::vec4 top, glm::vec4 under)
{
    const float a = top.a + under.a * (1 - top.a);
    if (a <= 0)
        return glm::vec4(0);
    return {(glm::vec3(top) * top.a + glm::vec3(under) * under.a * (1 - top.a)) / a, a};
}

// The badge behind the figure: a disc of the accent, lighter toward the light, with an ink rim.
constexpr glm::vec2 Centre{0.5f, 0.5f};
constexpr float Radius = 0.44f, Rim = 0.022f, Edge = 1.5f / Size;

glm::vec4 Badge(glm::vec2 p, glm::vec4 accent)
{
    const float d = glm::length(p - Centre);
    if (d > Radius + Edge)
        return glm::vec4(0);
    const float light = glm::clamp(1 - glm::length(p - glm::vec2(0.36f, 0.3f)) / (2 * Radius), 0.0f, 1.0f);
    glm::vec3 fill = glm::mix(glm::vec3(accent) * 0.86f, glm::mix(glm::vec3(accent), glm::vec3(1), 0.45f), light);
    if (d > Radius - Rim)
        fill = glm::vec3(Ink);
    return {fill, glm::clamp((Radius + Edge - d) / (2 * Edge), 0.0f, 1.0f)};
}

// How much of the figure shows at p: all of it above the shoulders, where a raised hand or the hair may stand out
// past the rim; below them only what lies inside the rim, so that the bust ends on the badge's edge.
float Cut(glm::vec2 p)
{
    if (p.y < 0.62f)
        return 1;
    return glm::clamp((Radius - Rim * 0.5f - glm::length(p - Centre)) / (2 * Edge), 0.0f, 1.0f);
}

Image Composite(const Image& figure, glm::vec4 accent)
{
    Image out{figure.width, figure.height, std::vector<uint8_t>(figure.rgba.size())};
    for (int y = 0; y < figure.height; ++y)
        for (int x = 0; x < figure.width; ++x) {
            const glm::vec2 p{(float(x) + 0.5f) / float(figure.width), (float(y) + 0.5f) / float(figure.height)};
            glm::vec4 top = glm::vec4(figure.At(x, y)) / 255.0f;
            top.a *= Cut(p);
            const glm::vec4 c = Over(top, Badge(p, accent));
            uint8_t* o = &out.rgba[(size_t(y) * out.width + x) * 4];
            for (int k = 0; k < 4; ++k)
                o[k] = uint8_t(std::lround(glm::clamp(c[k], 0.0f, 1.0f) * 255));
        }
    return out;
}

// Half the size, each pixel the mean of four: the contact sheet's tiles.
Image Half(const Image& full)
{
    Image half{full.width / 2, full.height / 2, {}};
    half.rgba.resize(size_t(half.width) * half.height * 4);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += full.rgba[(size_t(2 * y + k / 2) * full.width + 2 * x + k % 2) * 4 + c];
                half.rgba[(size_t(y) * half.width + x) * 4 + c] = uint8_t(sum / 4);
            }
    return half;
}

// The figure in its pose, turned a little toward the camera, drawn alone.
Image Portrait(Stage& stage, const SpecialEmployee& employee, int n)
{
    Object* figure = Resources::Instantiate(content::people::StaffFigurePath(n));
    if (!figure)
        return {};
    if (Object* body = figure->Find("Body"))
        content::people::HoldPose(*body, content::people::PortraitPose(n));
    figure->transform().SetEuler({0, 14, 0});
    for (MeshRenderer* r : figure->GetAllInChildren<MeshRenderer>())
        r->object().SetLayer(PortraitLayer);
    sheets::Draw(3);
    Image picture = stage.target->ReadPixels();
    figure->DestroyNow();
    const glm::vec4 accent = content::people::AreaAccent(employee.AreaId).value_or(ui::Hex("#2F8FE8"));
    return Composite(picture, accent);
}

} // namespace

int main(int argc, char** argv)
{
    fs::path out = "docs/screenshots", portraits;
    CLI::App cli("Draws every special employee's portrait from the figure that walks the map.");
    cli.add_option("--out", out, "folder for staff-portraits.png")->capture_default_str();
    cli.add_option("--portraits", portraits, "also write each portrait, role_<id>.png, into this folder");
    CLI11_PARSE(cli, argc, argv);

    sheets::HeadlessGame game("staff-sheet", {Size, Size});
    GameData::Instance().InitGame();
    Stage stage = BuildStage();
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    const int rows = int((employees.size() + Columns - 1) / Columns);
    constexpr int Tile = Size / 2;
    Image sheet{Tile * Columns, Tile * rows, {}};
    for (int k = 0; k < sheet.width * sheet.height; ++k)
        sheet.rgba.insert(sheet.rgba.end(), {0xFF, 0xF8, 0xEA, 0xFF});
    if (!portraits.empty())
        fs::create_directories(portraits);
    int i = 0, missing = 0;
    for (const auto& [id, employee] : employees) {
        const int n = content::people::StaffFigureNumber(employee->Model);
        Image picture = n ? Portrait(stage, *employee, n) : Image{};
        if (picture.Empty()) {
            std::fprintf(stderr, "%s: no figure %s\n", id.c_str(), employee->Model.c_str());
            ++missing;
            continue;
        }
        Image shown = Half(picture);
        for (size_t p = 0; p < shown.rgba.size(); p += 4) {
            const float a = shown.rgba[p + 3] / 255.0f;
            for (int c = 0; c < 3; ++c)
                shown.rgba[p + c] = uint8_t(std::lround(shown.rgba[p + c] * a + sheet.rgba[c] * (1 - a)));
            shown.rgba[p + 3] = 0xFF;
        }
        sheets::Blit(shown, sheet, {(i % Columns) * Tile, (i / Columns) * Tile});
        ++i;
        if (!portraits.empty())
            picture.SavePng((portraits / Format("role_{0}.png", id)).string());
    }
    fs::create_directories(out);
    const bool ok = sheet.SavePng((out / "staff-portraits.png").string());
    return ok && missing == 0 ? 0 : 1;
}
