/*
 * Puts a rewarded-video button on a canvas together with labels that show what pressing it led to.
 * Build makes the camera and the service root, then the canvas, and hands RewardBench its labels
 * and the button. The button reports each outcome through OnRewardAc, which the bench turns into
 * two counters, while Update polls those counters and the saved ticket balance to rewrite the
 * labels. AddTicketButton changes only the saved balance.
 */
#include "content/scenes/AdsTestScene.h"

#include "content/ads/AdvertWidgets.h"
#include "content/services/ServiceTemplates.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/keys/VukKeys.h"
#include "framework/save/VukPlayerPrefs.h"
#include "framework/service/VukMainController.h"

namespace content::scenes {
namespace {

using namespace engine;
using content::ads::Label;
using content::ads::Picture;
using ui::Hex;
using VukFramework::VukAdsBtnRv;
using VukFramework::VukKeys;

const glm::vec4 Ink = Hex("#24324A");

// Counts what the rewarded button grants and forfeits, and shows the tickets held.
class RewardBench : public Component {
public:
    // Build fills these in after adding the component. Every use tests the reference first, so a
    // bench without one of its labels still counts.
    Ref<VukAdsBtnRv> button;
    Ref<ui::Text> granted, forfeited, tickets;
    int grants = 0, losses = 0;

    void Update() override
    {
        // Read from the save on each update, because the ticket button and the bench share nothing
        // except the stored balance.
        if (tickets)
            tickets->SetText(Format(
                "Tickets {0}", VukFramework::VukPlayerPrefs::ToInt(VukKeys::GetCurrency(VukKeys::AssetKey_RvTicket))));
        if (granted)
            granted->SetText(Format("Rewards {0}", grants));
        if (forfeited)
            forfeited->SetText(Format("Forfeited {0}", losses));
    }

protected:
    void OnStart() override
    {
        if (button)
            button->OnRewardAc.Add(this, &RewardBench::OnReward);
    }
    void OnDestroy() override
    {
        // Drops the handler bound in OnStart, so a button that outlives the bench no longer calls
        // into it.
        if (button)
            button->OnRewardAc.RemoveAllOf(this);
    }

private:
    // The conditional yields the counter itself, not a copy, so the increment lands on the chosen
    // one: true raises grants, false raises losses.
    void OnReward(bool rewarded) { ++(rewarded ? grants : losses); }
};

class AddTicketButton : public Component, public ui::IPointerClickHandler {
public:
    void OnPointerClick(const ui::PointerEvent&) override
    {
        VukKeys::AddAsset(VukKeys::AssetKey_RvTicket, 1, "test bench");
    }
};

VukAdsBtnRv& RewardButton(ui::RectTransform& c)
{
    auto& pill = Picture(c, "RvBtn", "Ads/Gold", {0, -360}, {600, 170}, true);
    pill.raycastTarget = true;
    auto& button = pill.object().Add<VukAdsBtnRv>();
    button.RvKey = button.AnalysisKey = button.RvPlace = "AdsTestBench";
    button.RvType = "内容";
    Label(pill.rect(), "Free reward", {50, 8}, {420, 110}, 64, glm::vec4(1), 6);
    auto& icon = Picture(pill.rect(), "VideoIcon", "Ads/Video", {-215, 8}, {96, 72});
    button.RvIcon = &icon.object();
    // A child of the canvas and not of the pill, so showing or hiding the notice leaves the pill
    // as it is.
    auto& off = Label(c, "No video ready yet", {0, -520}, {800, 60}, 40, Hex("#F0524F"));
    button.DisableUi = &off.object();
    return button;
}

void Build(Scene&)
{
    Object& eye = Object::Create("Camera");
    eye.Add<Camera>();
    Object::Create("StartRoot").Add<VukFramework::VukGameStartRoot>().ServicePrefab = services::ServicePrefab;

    Object& root = Object::Create("Canvas");
    ui::RectTransform& c = root.Add<ui::Canvas>().rect();
    auto& back = ui::RectTransform::Create("Backdrop", c);
    // Anchors at opposite corners with zero offsets stretch the sky over the whole canvas,
    // whatever its size.
    back.SetAnchors({0, 0}, {1, 1});
    back.SetOffsetMin({0, 0});
    back.SetOffsetMax({0, 0});
    back.object().Add<ui::Image>().SetSprite(Library<ui::Sprite>::Get("Ads/Sky"));
    auto& panel = Picture(c, "Panel", "Ads/Card", {0, 200}, {960, 760}, true);
    Label(panel.rect(), "Rewarded videos", {0, 270}, {860, 110}, 80, Hex("#2F8FE8"), 6);
    auto& bench = root.Add<RewardBench>();
    // The three labels start empty; the bench's first Update writes their text.
    bench.tickets = &Label(panel.rect(), "", {0, 110}, {860, 80}, 56, Ink);
    bench.granted = &Label(panel.rect(), "", {0, -10}, {860, 80}, 56, Hex("#4CC24A"));
    bench.forfeited = &Label(panel.rect(), "", {0, -130}, {860, 80}, 56, Hex("#F0524F"));
    bench.button = &RewardButton(c);

    auto& add = Picture(c, "AddTicketBtn", "Ads/Ribbon", {0, -700}, {520, 150}, true);
    add.raycastTarget = true;
    add.object().Add<AddTicketButton>();
    Label(add.rect(), "Add a ticket", {0, 10}, {460, 100}, 56, glm::vec4(1), 5);
}

} // namespace

void RegisterAdsTest()
{
    Scenes::Register(AdsTestSceneName, Build);
}

} // namespace content::scenes
