#pragma once
// The interface kit: every popup, row and button of the game is put together from these pieces, so that a popup's
// builder is a few dozen lines and looks finished without tuning. Texts are given by their language keys.
//
//     void BuildAreaUnlockPopup(Object& root)
//     {
//         auto [popup, body] = kit::Sheet<GameAreaUnlockPopup>(root, {.title = "txt_area_unlock"});
//         popup.NameText = &kit::Heading(body, "txt_area_yard");
//         popup.Cash = kit::PriceButton(body, "UnlockBtn", "Cash", "1.2K", &popup);
//     }

#include "engine/scene/Object.h"
#include "engine/ui/Forward.h"
#include "engine/ui/RectTransform.h"
#include "framework/popup/VukPopupBase.h"

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VukFramework {
class VukAdsBtnRv;
class VukCommButtonView;
class GameProgressBar;
class ComUiTabControl;
} // namespace VukFramework

namespace content::kit {

namespace ui = engine::ui;
using VukFramework::VukCommButtonView;
using VukFramework::VukPopupBase;

// Spacing steps, the smallest tappable size of the interface and the smallest text, in canvas units.
inline constexpr float Step = 12;
inline constexpr float MinTap = 96;
inline constexpr float MinText = 30;

enum class Tone { Green, Blue, Yellow, Red, Grey };

struct SheetOptions {
    std::string title; // a text key
    float width = 900;
    float height = 1100;
    bool close = true;
    // The panel keeps as tall as the header and what the body shows, so that a part the popup hides at run time
    // leaves no hole; `height` is then only its size while it is built.
    bool fit = false;
};

// The frame of a popup: dimmer, shadow, cream panel, coloured header with its title, and the close button. The
// returned body lays its children out top to bottom, centred.
ui::RectTransform& PopupFrame(engine::Object& root, VukPopupBase& popup, const SheetOptions& options);

template <class P>
std::pair<P&, ui::RectTransform&> Sheet(engine::Object& root, const SheetOptions& options)
{
    P& popup = root.Add<P>();
    return {popup, PopupFrame(root, popup, options)};
}

// A fixed-size box in a parent's layout.
ui::RectTransform& Box(ui::RectTransform& parent, std::string name, glm::vec2 size);
// A child stretched over its parent, `inset` inside it.
ui::RectTransform& Stretched(ui::RectTransform& parent, std::string name, float inset = 0);
// A row of boxes side by side, `spacing` apart, centred.
ui::RectTransform& Row(ui::RectTransform& parent, glm::vec2 size, float spacing = 2 * Step);

struct LabelStyle {
    float size = 40;
    glm::vec4 color{0.141f, 0.196f, 0.290f, 1};
    bool black = false;
    glm::vec2 box{0, 60}; // width 0: the parent's width less the margins
    bool outline = false;
};
ui::Text& Label(ui::RectTransform& parent, std::string_view key, LabelStyle style = {});
// The same with a text that is already in the player's language (a number, a name).
ui::Text& Literal(ui::RectTransform& parent, std::string text, LabelStyle style = {});
ui::Text& Heading(ui::RectTransform& parent, std::string_view key);

ui::Image& Picture(ui::RectTransform& parent, std::string_view path, float size);
ui::Image& CurrencyIcon(ui::RectTransform& parent, std::string_view currency, float size = 72);
// A picture named "Icon" just left of a text's box, centred on it, `gap` apart: a currency before an amount.
ui::Image& IconBefore(ui::Text& text, std::string_view path, float size, float gap);

// A pill with a lighter top, a darker lip and a bold white label. When `popup` is given the click reports the
// button's name to the popup's ClickChildBtn.
// `make` adds the button's component, for buttons of a class that acts on its own click (Make<T>).
struct ButtonOptions {
    Tone tone = Tone::Green;
    glm::vec2 size{360, 128};
    VukPopupBase* popup = nullptr;
    VukCommButtonView& (*make)(engine::Object&) = nullptr;
    // A price button's verb (a text key), read over its price: what a tap does, then what it costs.
    std::string_view verb = {};
};
template <class B>
VukCommButtonView& Make(engine::Object& object)
{
    return object.Add<B>();
}
VukCommButtonView& Button(ui::RectTransform& parent, std::string name, std::string_view key, ButtonOptions o = {});

// A price: the currency's icon and the amount, which turns red (and sounds short) when it cannot be paid.
struct PriceParts {
    VukCommButtonView* button = nullptr;
    ui::Text* price = nullptr;
    ui::Image* icon = nullptr;
    void SetAffordable(bool affordable) const;
};
PriceParts PriceButton(ui::RectTransform& parent, std::string name, std::string_view currency, std::string amount,
                       ButtonOptions o = {});

// Greys the pill of `button` while one of `prices` reads in the shortage red (by its colour or a colour tag), and
// gives it back its tone once they can all be paid: what can't be afforded is red on a button that can't be pressed.
void GreyWhenShort(VukCommButtonView& button, std::vector<ui::Text*> prices, Tone tone = Tone::Green);

// The rewarded-video button: play mark and label, with the ticket badge that says how many tickets are left.
struct VideoParts {
    VukCommButtonView* button = nullptr;
    ui::RectTransform* badge = nullptr;
    ui::Text* tickets = nullptr;
};
VideoParts VideoButton(ui::RectTransform& parent, std::string name, std::string_view key, ButtonOptions o = {});
// The same button as a rewarded-video button that plays its video, spends its tickets and shows their count.
VukFramework::VukAdsBtnRv& RewardedButton(ui::RectTransform& parent, std::string name, std::string_view key,
                                          ButtonOptions o = {});

// The round red close button, placed over the corner of `panel`.
VukCommButtonView& CloseButton(ui::RectTransform& panel);

// A bar with its percentage.
VukFramework::GameProgressBar& Bar(ui::RectTransform& parent, float width, float value);

// A bar whose fill the caller drives: a rectangle `name` of `size` with the bar's back, and the filled picture,
// named `fillName` and `inset` inside it, returned. It takes no taps.
ui::Image& FillBar(ui::RectTransform& parent, std::string name, glm::vec2 size, float inset = 6,
                   std::string fillName = "Fill");

// A tab bar over its pages; the first tab is selected.
struct TabParts {
    VukFramework::ComUiTabControl* control = nullptr;
    std::vector<ui::RectTransform*> pages;
};
TabParts Tabs(ui::RectTransform& parent, const std::vector<std::string>& keys, glm::vec2 size);

// A one-line text field on a white box, with a grey hint (a text key) while it is empty. `kind` takes only what a
// number is written with.
enum class FieldKind { Text, Integer, Decimal };
ui::InputField& TextField(ui::RectTransform& parent, std::string name, std::string_view hintKey, glm::vec2 size,
                          FieldKind kind = FieldKind::Text);
// A picker of one option on a white box, with an arrow at each end that steps to the option before or after; the
// arrows are buttons named `name` + "Prev" and `name` + "Next".
ui::Choice& Picker(ui::RectTransform& parent, std::string name, glm::vec2 size);

// An inset card, for grouping.
ui::RectTransform& Card(ui::RectTransform& parent, glm::vec2 size);
void Stars(ui::RectTransform& parent, int filled, int total, float size = 64);
// The red dot over the upper right corner of `target`.
ui::Image& RedDot(ui::RectTransform& target);

// A list row: icon, title and detail on a card, and the row's button at its right.
struct RowParts {
    ui::RectTransform* row = nullptr;
    ui::Text* title = nullptr;
    ui::Text* detail = nullptr;
};
RowParts ListRow(ui::RectTransform& parent, std::string_view iconPath, std::string_view titleKey, std::string detail,
                 float width = 780);

// An amount beside its icon: "1.2K" with the cash note.
ui::Text& Amount(ui::RectTransform& parent, std::string_view currency, std::string amount, float iconSize = 64);
// A currency icon with its glow, as it flies to its bar.
ui::RectTransform& FlyIcon(ui::RectTransform& parent, std::string_view currency, float size = 96);
// What a purchase took: "-120" beside the icon, in red.
ui::RectTransform& SpendTip(ui::RectTransform& parent, std::string_view currency, std::string amount);

// A canvas over the world on `face`, `size` canvas units at `scale` world units each, tilted to face the map's
// camera. Its texts keep the smallest text size on screen when the camera draws back.
ui::RectTransform& WorldCanvas(engine::Object& face, glm::vec2 size, float scale = 0.01f);

// A full-screen root with a canvas of its own at `order`, for what stands over the popups outside the dialog
// manager (toasts, notices).
ui::RectTransform& OverlayRoot(engine::Object& root, int order);

// Registers the kit's own templates: the confirm popup, the toast and the age notice.
void Register();
// Pictures under the names the sheets give them, where one of ours serves: the currencies, and the upgrade items
// that several areas share.
void RegisterSheetPictures();

} // namespace content::kit
