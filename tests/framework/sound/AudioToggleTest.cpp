/*
 * Drives one music toggle from a button event through to the sound manager, the saved setting and
 * the On/Off objects. Preferences go to a temporary folder, which must be in use before they are
 * unloaded and read afresh.
 */
#include "framework/button/VukAudioToggleBtn.h"

#include "TempFolder.h"
#include "data/GameData.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/VukEvents.h"
#include "framework/save/VukPlayerPrefs.h"
#include "framework/sound/VukSoundManager.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

using engine::Object;

TEST(AudioToggle, EachTapSwitchesItsLayerSavesTheChoiceAndShowsIt)
{
    TempFolder data;
    engine::DataFolder::Use(data.Path());
    VukPlayerPrefs::Unload();
    engine::World::Reset();
    auto& sound = Object::Create("Sound").Add<VukSoundManager>();
    engine::Resources::RegisterTemplate("_Test/MusicToggle", [](Object& root) {
        root.Add<engine::ui::RectTransform>();
        Object& on = Object::Create("On", &root);
        Object& off = Object::Create("Off", &root);
        auto& toggle = root.Add<VukAudioToggleBtn>();
        toggle.buttonName = "MusicBtn";
        toggle.selfLayer = SoundLayer::Music;
        toggle.enableUi = &on;
        toggle.disableUi = &off;
    });
    Object* toggle = engine::Resources::Instantiate("_Test/MusicToggle");
    // The toggle needs a frame to start before its On and Off objects show the setting.
    engine::World::Step(1.0f / 60);
    EXPECT_TRUE(toggle->Find("On")->ActiveSelf());
    EXPECT_FALSE(toggle->Find("Off")->ActiveSelf());

    // The tap arrives as an event carrying a name, which has to equal the toggle's buttonName.
    VukEvents::handleUiButtonEvent.Raise("MusicBtn");
    EXPECT_FALSE(GameData::EnableBgMusic.Get());
    EXPECT_TRUE(sound.IsSoundMuteByLayer(SoundLayer::Music));
    EXPECT_FALSE(sound.IsSoundMuteByLayer(SoundLayer::Main));
    EXPECT_TRUE(toggle->Find("Off")->ActiveSelf());
    // Save writes the choice and Unload drops the copy in memory, so the next Get has to read the
    // file.
    VukPlayerPrefs::Save();
    VukPlayerPrefs::Unload();
    EXPECT_FALSE(GameData::EnableBgMusic.Get()); // the choice survives a restart

    engine::World::Reset();
    VukPlayerPrefs::Unload();
}

} // namespace
} // namespace VukFramework
