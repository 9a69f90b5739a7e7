/*
 * Taps through the settings, rating and consent popups and a permission entry, and checks what is
 * then shown, stored, reported or opened. The fixture puts its own functions into the static hooks
 * for opening a page and for quitting, so that no browser starts and the test process lives on. A
 * test chooses how the opener answers through the browser member and reads the results from opened
 * and quits. Switches, ratings and consent are kept in stored values, so the steps within a test
 * build on each other and their order matters.
 */
#include "PopupFixture.h"
#include "content/kit/Kit.h"
#include "engine/platform/Files.h"
#include "engine/ui/graphics/Text.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/VukPlayerPrefs.h"
#include "services/settings/GameAdSetToggle.h"
#include "services/settings/GamePermissionSet.h"
#include "services/settings/GamePolicyPopup.h"
#include "services/settings/GameRateUsPopup.h"
#include "services/settings/GameSettingPopup.h"
#include "services/settings/LegalPages.h"

#include <filesystem>
#include <string>
#include <vector>

using VukFramework::VukDialogManager;
using VukFramework::VukPlayerPrefs;

namespace {

// The pages opened go to a list instead of the browser.
class SettingPopups : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        content::kit::Register(); // the toast
        // The page is recorded before the answer is chosen, so failed attempts are listed as well.
        // None returns false and leaves failed alone, while Later calls failed and still returns
        // true: the caller learns of each failure by one way only and has to handle both.
        LegalPages::Opener = [this](std::string_view url, std::function<void()> failed) {
            opened.emplace_back(url);
            if (browser == Browser::Later)
                failed();
            return browser != Browser::None;
        };
        GamePolicyPopup::ForceQuitGame = [this] { ++quits; };
    }
    void TearDown() override
    {
        // Both hooks are static and hold lambdas that point at this fixture, so they must be put
        // back before it is destroyed.
        LegalPages::Opener = savedOpener;
        GamePolicyPopup::ForceQuitGame = savedQuit;
        PopupFixture::TearDown();
    }
    GameSettingPopup& OpenSettings() { return Open<GameSettingPopup>(GameSettingPopup::TemplatePath); }
    // The name of the last page opened, without its folder.
    std::string LastPage() const
    {
        return opened.empty() ? "" : std::filesystem::path(opened.back()).filename().string();
    }

    // Whether a browser takes the page, none can be started, or one starts and then finds no browser.
    enum class Browser { Takes, None, Later } browser = Browser::Takes;
    std::vector<std::string> opened;
    int quits = 0;
    // These initializers run when the fixture is constructed, before SetUp replaces the hooks, so
    // they hold the functions to put back.
    std::function<bool(std::string_view, std::function<void()>)> savedOpener = LegalPages::Opener;
    std::function<void()> savedQuit = GamePolicyPopup::ForceQuitGame;
};

TEST_F(SettingPopups, AFreshGameHasEverySwitchOnAndTheSwitchedOffOnesStayOffAfterARestart)
{
    GameSettingPopup* popup = &OpenSettings();
    for (const char* name : {"MusicBtn", "EffectsBtn", "VibrationBtn", "PersonalAdsBtn"})
        EXPECT_TRUE(Shown(popup->object(), std::string("Panel/Body/") + name + "Row/" + name + "/On")) << name;
    // EffectsBtn is left alone on purpose: after the restart it has to be still on, which shows
    // that the switches are stored separately.
    for (const char* name : {"MusicBtn", "VibrationBtn", "PersonalAdsBtn"}) {
        Tap(name);
        Wait(0.2f);
    }
    EXPECT_TRUE(Shown(popup->object(), "Panel/Body/MusicBtnRow/MusicBtn/Off"));

    // The game writes the save at the next frame, and the restart reads it back from the disk.
    VukPlayerPrefs::SaveDatas(true);
    // The flush has to come before Unload. Otherwise the stored values could be dropped from
    // memory before they have reached the disk, and the restart would read an older state.
    engine::Files::Flush();
    engine::World::Reset();
    VukPlayerPrefs::Unload();
    // Only the base fixture is restarted. The qualified calls pass over this class's own SetUp and
    // TearDown, so its page and quit hooks stay installed.
    PopupFixture::TearDown();
    PopupFixture::SetUp();
    // The old popup went with the world, so the pointer must be set to a new one before it is used
    // again.
    popup = &OpenSettings();
    const std::pair<const char*, bool> expected[] = {
        {"MusicBtn", false}, {"EffectsBtn", true}, {"VibrationBtn", false}, {"PersonalAdsBtn", false}};
    for (auto [name, on] : expected) {
        const std::string row = std::string("Panel/Body/") + name + "Row/" + name;
        EXPECT_EQ(Shown(popup->object(), row + "/On"), on) << name;
        EXPECT_EQ(Shown(popup->object(), row + "/Off"), !on) << name;
    }
    EXPECT_FALSE(GameData::EnableBgMusic.Get());
    EXPECT_FALSE(GameData::EnableShake.Get());
    EXPECT_FALSE(GameAdSetToggle::EnablePersonalizedAds());
}

TEST_F(SettingPopups, VibrationTwiceReportsOffThenOnAndEndsOn)
{
    OpenSettings();
    Tap("VibrationBtn");
    Wait(0.2f);
    Tap("VibrationBtn");
    const auto sent = events.Named("Setting_popup_vibration");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].params.at("Action"), "off");
    EXPECT_EQ(sent[1].params.at("Action"), "on");
    // The -1 is the fallback for a value never stored, so reading 1 shows that the second tap
    // really wrote the switch.
    EXPECT_EQ(VukPlayerPrefs::GetInt("EnableShake", -1), 1);
}

TEST_F(SettingPopups, EachLinkReportsItsTapAndOpensItsOwnLocalPage)
{
    OpenSettings();
    struct Case {
        const char* button;
        const char* event;
        const char* page;
    };
    const Case cases[] = {
        {"PolicyBtn", "Setting_popup_PP", "privacy.html"},
        {"ServiceBtn", "Setting_popup_TOU", "terms.html"},
        {"Btn_InfoList", "Setting_popup_grxxsjqd", "data-kept.html"},
        {"Btn_SDK", "Setting_popup_dsfsdk", "outside-services.html"},
    };
    for (const Case& c : cases) {
        const size_t before = opened.size();
        Tap(c.button);
        Wait(0.2f);
        EXPECT_EQ(events.Named(c.event).size(), 1u) << c.button;
        // This has to stop the test on failure, because the next checks read the last entry of the
        // list.
        ASSERT_EQ(opened.size(), before + 1) << c.button << " opened no page, or more than one";
        EXPECT_EQ(LastPage(), c.page);
        EXPECT_TRUE(opened.back().starts_with("file:///")) << opened.back();
    }
}

// Without a browser a link still answers: a toast says so and where the page lies, so it can be opened by hand.
TEST_F(SettingPopups, ALinkWithNoBrowserSaysWhereThePageLies)
{
    // The test sets its own text, with {0} as the place for the page's address. The check below
    // looks only for the end of that path, so it does not depend on where the game is installed.
    VukFramework::GameLocalization::Set("language_en", {{"txt_setting_no_browser", "No browser: {0}"}});
    OpenSettings();
    for (const Browser b : {Browser::None, Browser::Later}) {
        browser = b;
        Tap("Btn_InfoList");
        Wait(0.2f);
        ASSERT_FALSE(Toasts().empty());
        EXPECT_NE(Toasts().back().find("Legal/data-kept.html"), std::string::npos) << Toasts().back();
    }
    browser = Browser::Takes;
    const size_t before = Toasts().size();
    Tap("PolicyBtn");
    Wait(0.2f);
    EXPECT_EQ(Toasts().size(), before) << "no toast when the page opened";
}

TEST_F(SettingPopups, EveryLocalPageShipsWithTheGame)
{
    for (auto page :
         {LegalPages::Page::Privacy, LegalPages::Page::Terms, LegalPages::Page::DataList, LegalPages::Page::Services}) {
        const std::string address = LegalPages::Address(page);
        ASSERT_FALSE(address.empty()) << int(page);
        // Cutting off the seven characters of the scheme leaves the third slash in place, so the
        // rest is an absolute path that the file system can look up.
        EXPECT_TRUE(std::filesystem::exists(address.substr(std::string("file://").size()))) << address;
    }
}

TEST_F(SettingPopups, TheRatingButtonIsForDebugBuildsAndOpensTheRatingInPlaceOfTheSettings)
{
    GameSettingPopup& plain = OpenSettings();
    EXPECT_FALSE(plain.RateUsBtn->ActiveSelf());
    plain.ClosePopup();
    Wait(0.5f);

    // The flag is set before the second popup is opened, because the button is shown or hidden for
    // the build the popup opens in.
    VukFramework::GlobalSettingData::Mutable().isDebugMode = true;
    GameSettingPopup& debug = OpenSettings();
    ASSERT_TRUE(debug.RateUsBtn->ActiveSelf());
    Tap("RateUsBtn");
    Wait(0.5f);
    auto& open = VukDialogManager::Instance->existPopupList;
    // Exactly one popup means that the settings have closed and not merely been covered. The check
    // also guards the access to the first entry.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(dynamic_cast<GameRateUsPopup*>(open[0].Get()));
    EXPECT_EQ(events.Named("RateUsPopupShow").size(), 1u);
}

TEST_F(SettingPopups, ARatingBelowFiveThanksThePlayerAndOnlyAStarSwitchesTheAskingOff)
{
    struct Case {
        int stars;
        bool closes;
    };
    // Four stars and no star both lead to the thanks, and five close the popup at once. The 0
    // after the 4 also checks that a new submit overwrites the stored count and does not keep the
    // earlier one.
    for (const Case& c : {Case{4, false}, Case{0, false}, Case{5, true}}) {
        auto& popup = Open<GameRateUsPopup>(GameRateUsPopup::TemplatePath);
        // Stars are counted from 1 and the list from 0, so four stars click entry 3. With 0 no
        // star is clicked at all.
        if (c.stars > 0)
            popup.StarUis[size_t(c.stars - 1)]->GetInParent<GameRateStarBtn>()->OnButtonClick();
        Tap("SubmitBtn");
        Wait(0.5f);
        EXPECT_EQ(GameRateUsPopup::RateStartCount.Get(), c.stars);
        EXPECT_EQ(VukDialogManager::Instance->hasPopup(), !c.closes) << c.stars;
        if (!c.closes) {
            // Panel 0 asks and panel 1 thanks. The popup is touched only in this branch, because
            // after five stars it is already gone.
            EXPECT_TRUE(popup.UiPanels[1]->ActiveSelf());
            EXPECT_FALSE(popup.UiPanels[0]->ActiveSelf());
            EXPECT_FALSE(popup.handleBackEvent) << "the back key closes the rating";
            // Closes the thanks, so that the next round starts without a popup. One left open
            // would make the check after five stars fail.
            Tap("OkBtn");
            Wait(0.5f);
        }
    }
}

TEST_F(SettingPopups, AfterTheCloseButtonASubmitStoresNothing)
{
    auto& popup = Open<GameRateUsPopup>(GameRateUsPopup::TemplatePath);
    popup.StarUis[2]->GetInParent<GameRateStarBtn>()->OnButtonClick();
    Tap("CloseBtn");
    // Called right after the close tap, without waiting, while the popup object can still be used.
    // The three stars chosen before must not be stored.
    popup.CheckStars();
    EXPECT_EQ(VukPlayerPrefs::GetInt("ComRateStartCount", -1), -1);
}

TEST_F(SettingPopups, TheAutomaticRatingComesOnceADayAtLevelTwoUntilRatedAndNeverOnThisPlatform)
{
    GameData::MapWeakFtueStep.Set(GameRateUsPopup::AutoFtueStep);
    EXPECT_TRUE(GameRateUsPopup::CanAutoOpen(2));
    EXPECT_FALSE(GameRateUsPopup::CanAutoOpen(3));
    // The conditions for asking are met at this point, and still nothing opens. What holds the
    // popup back on this platform therefore lies in Create, not in CanAutoOpen.
    GameRateUsPopup::Create(2);
    Wait(0.5f);
    EXPECT_FALSE(VukDialogManager::Instance->hasPopup());

    GameRateUsPopup::SetComRateUsTime(GameData::Today());
    EXPECT_FALSE(GameRateUsPopup::CanAutoOpen(2)) << "twice on one day";
    // A whole day later is the next date whatever the time is now, so the asking is allowed again.
    // From here each condition is broken alone, and the rating is set back to 0 before the
    // tutorial step is tried.
    engine::Clock::Set(engine::Clock::Now().AddSeconds(engine::DateTime::SecondsPerDay));
    EXPECT_TRUE(GameRateUsPopup::CanAutoOpen(2));
    GameRateUsPopup::RateStartCount.Set(1);
    EXPECT_FALSE(GameRateUsPopup::CanAutoOpen(2)) << "once rated";
    GameRateUsPopup::RateStartCount.Set(0);
    GameData::MapWeakFtueStep.Set(GameRateUsPopup::AutoFtueStep - 1);
    EXPECT_FALSE(GameRateUsPopup::CanAutoOpen(2));
}

TEST_F(SettingPopups, ConsentIsAskedUntilAgreedAndDecliningEndsTheGameWithoutStoringIt)
{
    GamePolicyPopup* policy = GamePolicyPopup::Create();
    ASSERT_TRUE(policy);
    Wait(Step);
    policy->ClickChildBtn("PolicyBtn");
    policy->ClickChildBtn("ServiceBtn");
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(LastPage(), "terms.html");
    // The hook only counts, so the popup outlives the refusal and AgreeBtn can be tapped
    // afterwards. Declining must not store even a 0, hence the fallback of -1 below.
    policy->ClickChildBtn("CancelBtn");
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(GamePolicyPopup::m_PolicyAgreed());
    EXPECT_EQ(VukPlayerPrefs::GetInt("GamePolicyAgreed", -1), -1);

    Tap("AgreeBtn");
    Wait(Step);
    EXPECT_TRUE(GamePolicyPopup::m_PolicyAgreed());
    // Once agreed, Create returns a null pointer, and callers have to expect that.
    EXPECT_FALSE(GamePolicyPopup::Create());
}

TEST_F(SettingPopups, APermissionEntryOpensTheApplicationsSystemPageOrHidesWithoutOne)
{
    std::vector<std::string> pages;
    // The first round runs without a hook and the second with one. The click is sent in both, so
    // the single page expected at the end also shows that an entry without a hook does nothing.
    for (bool platform : {false, true}) {
        GamePermissionSet::OpenAppSetting = nullptr;
        if (platform)
            GamePermissionSet::OpenAppSetting = [&pages](const std::string& id) { pages.push_back(id); };
        engine::Object& row = engine::Object::Create("PermissionRow");
        auto& entry = engine::Object::Create("Entry", &row).Add<GamePermissionSet>();
        entry.SelfPermission = PermissionSetType::Storage;
        Wait(Step);
        // The entry hides its parent row, not just itself, so the label beside it would go too.
        EXPECT_EQ(row.ActiveSelf(), platform);
        entry.OnButtonClick();
        row.Destroy();
        Wait(Step);
    }
    // The hook refers to the local list of pages and must not outlive this test.
    GamePermissionSet::OpenAppSetting = nullptr;
    EXPECT_EQ(pages, std::vector<std::string>{GamePermissionSet::PackageId});
}

} // namespace
