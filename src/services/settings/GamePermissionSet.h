#pragma once
// An entry of the settings that leads to the system's page of the application, where the player changes what the
// game may use. Every kind opens the same page. The page is the platform's: where no opener is connected the entry
// hides its row.

#include "framework/button/VukCommButtonView.h"

#include <functional>
#include <string>

enum class PermissionSetType { Location = 10, Album = 20, PhoneState = 30, Storage = 40 };

class GamePermissionSet : public VukFramework::VukCommButtonView {
public:
    PermissionSetType SelfPermission = PermissionSetType::Location;

    // Opens the system's settings page of the application with that package identifier.
    static inline std::function<void(const std::string& packageId)> OpenAppSetting;
    static inline std::string PackageId = "com.ostrel.dunmere";

protected:
    void OnStart() override;
    void OnBtnClickEvent() override;
};
