#pragma once
// The global switches, read once from the resource "GlobalSettingData": debug mode, a build without adverts, the
// analytics log, the on-screen log, and the commit the build came from.

#include "framework/localization/GameLanguage.h"

#include <string>

namespace VukFramework {

struct GlobalSettingData {
    GameLanguage CurLanguage = GameLanguage::ChineseSimplified; // carried, not read
    bool isDebugMode = false;
    bool EnableSdkSandbox = false;
    bool EnableGUIDebug = false;
    bool IsEmptyPackage = false;
    bool EnableAnalysisLog = false;
    std::string CommitId;

    // Loaded on first use. The game ships the resource; should it be missing, the defaults stand in and the
    // fault is logged, rather than every reader failing.
    static const GlobalSettingData& Instance();
    // For tests and the debug tools.
    static GlobalSettingData& Mutable();
    static void Reload();
};

} // namespace VukFramework
