#pragma once
// A fresh game with the popup root and the dialog manager of a scene, the popups' templates registered and the
// analytics events recorded. Popups open as the game opens them and frames pass in steps of a tenth of a second.

#include "../../framework/data/DataFixture.h"
#include "content/popups/Popups.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/popup/VukPopupBase.h"
#include "framework/service/GlobalSettingData.h"

#include <string>
#include <vector>

class PopupFixture : public DataFixture {
protected:
    static constexpr float Step = 0.1f;

    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        VukFramework::GlobalSettingData::Mutable() = {};
        content::popups::RegisterPopups();
        engine::Object& ui = engine::Object::Create("Ui");
        ui.Add<engine::ui::RectTransform>();
        engine::Object& services = engine::Object::Create("Services");
        services.Add<VukFramework::VukAnalysisManager>().AnalysisBases = {&events};
        services.Add<VukFramework::VukDialogManager>().uiParent = &ui;
        Wait(Step);
    }
    void TearDown() override
    {
        engine::World::Reset();
        VukFramework::GlobalSettingData::Mutable() = {};
        DataFixture::TearDown();
    }

    // Runs the register functions of the content a test opens, once in the test process.
    template <auto... Registers>
    static void RegisterOnce()
    {
        [[maybe_unused]] static const bool done = ((Registers(), ...), true);
    }

    void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += Step) {
            engine::World::Step(Step);
            engine::World::EndFrame();
        }
    }
    // Opens the popup at `path` and waits until it has shown.
    template <class P>
    P& Open(const char* path)
    {
        P* popup = VukFramework::VukDialogManager::Instance->CreatePopup<P>(path);
        EXPECT_TRUE(popup) << path;
        Wait(0.5f);
        return *popup;
    }
    // A click on the button of that name, as by touch.
    static void Tap(const std::string& name) { VukFramework::VukEvents::handleUiButtonEvent.Raise(name); }
    // The texts of the toasts on screen, oldest first.
    static std::vector<std::string> Toasts()
    {
        std::vector<std::string> out;
        engine::Object& root = *VukFramework::VukDialogManager::Instance->uiParent;
        for (size_t i = 0; i < root.ChildCount(); ++i)
            if (auto* tip = root.Child(i).GetInChildren<VukFramework::VukTipMessage>(true); tip && tip->TipText)
                out.push_back(tip->TipText->GetText());
        return out;
    }
    // Whether the object at `path` below `root` is there and shown.
    static bool Shown(const engine::Object& root, std::string_view path)
    {
        const engine::Object* o = root.Find(path);
        return o && o->ActiveInHierarchy();
    }
};
