/*
 * Builds the heads-up display's pieces in code and hands Resources one builder per template path.
 * Each builder receives an object, gives it a RectTransform through Root or MakePill, hangs
 * pictures and labels under that, then adds the component that drives them and points its fields
 * at the parts just made. The currency and energy bars share one pill layout, and the energy bar
 * rearranges it to make room for its pips and timer. RegisterHud ties the builders to their paths.
 */
#include "content/hud/HudTemplates.h"

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/bar/VukPowerBarControl.h"
#include "framework/bar/VukPowerItem.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/ComFlyStarTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"

namespace content::hud {
namespace {

using namespace engine;
using namespace VukFramework;

constexpr glm::vec2 PillSize{312, 96};
constexpr float IconSize = 108;
constexpr float ValueFont = 48;
constexpr int PipCount = 5;
constexpr glm::vec2 PipSize{30, 42};
constexpr float PipStep = 36;
const glm::vec4 Ink = ui::Hex("#24324A");

ui::RectTransform& Root(Object& root, glm::vec2 size)
{
    auto& rt = root.Add<ui::RectTransform>();
    rt.SetSizeDelta(size);
    return rt;
}

// An empty sprite name skips the lookup and leaves the image blank, for pieces whose icon is
// chosen later, as in BuildFlyIcon and BuildSpendTip.
ui::Image& Picture(ui::RectTransform& parent, const char* name, const std::string& sprite, glm::vec2 at, glm::vec2 size,
                   bool sliced = false)
{
    auto& rt = ui::RectTransform::Create(name, parent);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    auto& image = rt.object().Add<ui::Image>();
    if (!sprite.empty())
        image.SetSprite(Library<ui::Sprite>::Get(sprite));
    image.SetType(sliced ? ui::ImageType::Sliced : ui::ImageType::Simple);
    // A sliced picture has to stretch to its whole rect, so only simple ones keep their
    // proportions.
    image.SetPreserveAspect(!sliced);
    image.raycastTarget = false;
    return image;
}

ui::Text& Label(ui::RectTransform& parent, const char* name, glm::vec2 at, glm::vec2 size, float font)
{
    auto& rt = ui::RectTransform::Create(name, parent);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    auto& text = rt.object().Add<ui::Text>();
    text.SetFont(FontStyle::Black);
    text.SetFontSize(font);
    text.SetAlignment(TextAlign::Center);
    text.SetColor(glm::vec4(1));
    text.SetOutline(Ink, 4);
    text.SetBestFit(true, 30);
    text.raycastTarget = false;
    return text;
}

// A dark pill with the icon standing out over its left end and the amount in the rest.
struct Pill {
    ui::RectTransform& root;
    ui::Image& icon;
    ui::Text& value;
};

Pill MakePill(Object& o, const std::string& asset, glm::vec2 size)
{
    auto& root = Root(o, size);
    // The back is shortened by half an icon and moved right by a quarter. At 312 wide it spans
    // -102 to 156, and the icon's centre falls at -102, so half the icon stands out past the
    // back's left end.
    Picture(root, "Back", "Hud/BarPill", {IconSize / 4, 0}, {size.x - IconSize / 2, size.y}, true);
    auto& icon =
        Picture(root, "Icon", FlyEffects::AssetIcon(asset), {-size.x / 2 + IconSize / 2, 0}, {IconSize, IconSize});
    // At 312 wide the label is 180 wide around x = 54, from -36 to 144: 12 clear of the icon's
    // right edge at -48 and 12 clear of the pill's end at 156.
    auto& value = Label(root, "Value", {IconSize / 2, 2}, {size.x - IconSize - 24, size.y - 12}, ValueFont);
    return {root, icon, value};
}

void BuildCurrencyBar(Object& o, const std::string& asset)
{
    const Pill pill = MakePill(o, asset, PillSize);
    auto& bar = o.Add<VukCurrencyBarControl>();
    bar.SelfName = bar.CurrencyName = asset;
    bar.UseNumberScroll = true; // amounts count up as the icons land
    bar.IconTrans = &pill.icon.object();
    bar.ValueText = &pill.value;
}

void BuildPowerBar(Object& o, const std::string& energy)
{
    const Pill pill = MakePill(o, energy, {PillSize.x + 48, PillSize.y});
    // The amount moves up and shrinks from MakePill's placing to leave the lower part of the pill
    // to the pips.
    pill.value.rect().SetAnchoredPosition({IconSize / 2, 16});
    pill.value.rect().SetSizeDelta({160, 56});
    auto& pips = ui::RectTransform::Create("Pips", pill.root);
    pips.SetAnchoredPosition({IconSize / 2, -24});
    pips.SetSizeDelta({PipStep * PipCount, PipSize.y});
    for (int i = 0; i < PipCount; ++i) {
        // Offsets are taken from the middle pip: with five pips and a step of 36 they come to -72,
        // -36, 0, 36 and 72. Dividing by 2.0f keeps the half step an even count would need.
        auto& pip = Picture(pips, "Pip", "Hud/Pip", {(float(i) - (PipCount - 1) / 2.0f) * PipStep, 0}, PipSize);
        // The name comes from VukPowerItem's own constant, so the object and that component cannot
        // drift apart.
        auto& fill = Picture(pip.rect(), VukPowerItem::FillImageName, "Hud/PipFill", {0, 0}, PipSize);
        fill.SetType(ui::ImageType::Filled);
        fill.SetFillMethod(ui::FillMethod::Vertical);
        // Picture turned aspect keeping on for this unsliced image; the fill must cover exactly
        // the pip's rect instead.
        fill.SetPreserveAspect(false);
        pip.object().Add<VukPowerItem>().FillImage = &fill;
    }
    // Centred at y = -72, the timer spans -94 to -50, hanging just under the pill's lower edge at
    // -48 and so outside the root's own rect.
    auto& timer = Label(pill.root, "Timer", {IconSize / 2, -PillSize.y / 2 - 24}, {160, 44}, 32);
    auto& bar = o.Add<VukPowerBarControl>();
    bar.SelfName = bar.PowerName = energy;
    bar.UseTextKMStyle = true;
    bar.IconTrans = &pill.icon.object();
    bar.ValueText = &pill.value;
    bar.ProgressText = &timer;
}

void BuildFlyIcon(Object& o)
{
    auto& root = Root(o, {IconSize, IconSize});
    auto& fly = o.Add<ComFlyIconTool>();
    fly.IconImage = &Picture(root, "Icon", "", {0, 0}, {IconSize, IconSize});
}

void BuildFlyStar(Object& o)
{
    auto& root = Root(o, {IconSize, IconSize});
    // Added before the icon so that it draws behind it. At twice the icon's size it reaches 54
    // past the root on each side.
    Picture(root, "Glow", "Hud/Glow", {0, 0}, {IconSize * 2, IconSize * 2});
    auto& star = o.Add<ComFlyStarTool>();
    star.IconImage =
        &Picture(root, "Icon", FlyEffects::AssetIcon(VukKeys::AssetKey_LevelStar), {0, 0}, {IconSize, IconSize});
    star.UseScaleAppear = true;
}

void BuildSpendTip(Object& o)
{
    auto& root = Root(o, {260, 84});
    auto& tip = o.Add<GameAssetExpendTip>();
    tip.Group = &o.Add<ui::CanvasGroup>();
    tip.Group->blocksRaycasts = false;
    Picture(root, "Back", "Hud/TipBack", {0, 0}, {260, 84}, true);
    tip.Icon = &Picture(root, "Icon", "", {-90, 0}, {72, 72});
    tip.Label = &Label(root, "Amount", {30, 2}, {180, 72}, 44);
    tip.Label->SetColor(ui::Hex("#F0524F"));
}

} // namespace

void RegisterHud()
{
    // Each closure keeps its own std::string copy of the key, so the builder does not depend on
    // the loop's pointer when it runs later.
    for (const char* asset : VukKeys::AssetKeys)
        Resources::RegisterTemplate(Format(CurrencyBarPath, asset),
                                    [a = std::string(asset)](Object& o) { BuildCurrencyBar(o, a); });
    for (const char* energy : {VukKeys::AssetKey_Stamina, VukKeys::AssetKey_BoxTool})
        Resources::RegisterTemplate(Format(PowerBarPath, energy),
                                    [e = std::string(energy)](Object& o) { BuildPowerBar(o, e); });
    Resources::RegisterTemplate(ComFlyIconTool::TemplatePath, BuildFlyIcon);
    Resources::RegisterTemplate(ComFlyStarTool::TemplatePath, BuildFlyStar);
    Resources::RegisterTemplate(GameAssetExpendTip::TemplatePath, BuildSpendTip);
}

} // namespace content::hud
