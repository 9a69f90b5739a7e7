/*
 * Parses the settings resource into a single shared copy. Instance and Mutable hand out that same
 * object, so a change made through Mutable is seen by every reader. Reload only drops the copy,
 * and the next access reads the resource again.
 */
#include "framework/service/GlobalSettingData.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace VukFramework {
namespace {

std::optional<GlobalSettingData> loaded;

GlobalSettingData Load()
{
    GlobalSettingData s;
    auto text = engine::Resources::ReadText("GlobalSettingData");
    if (!text) {
        engine::log::Error("GlobalSettingData is missing: running with its defaults");
        return s;
    }
    // With exceptions turned off, bad text yields a discarded value, which the is_object test
    // below turns away along with arrays and plain values.
    const auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        engine::log::Error("GlobalSettingData is unreadable: running with its defaults");
        return s;
    }
    s.CurLanguage = GameLanguage(j.value("CurLanguage", int(s.CurLanguage)));
    s.isDebugMode = j.value("isDebugMode", false);
    // Passed to the log only while loading; changing isDebugMode through Mutable later does not by
    // itself reach it.
    engine::log::ShowDebug(s.isDebugMode);
    s.EnableSdkSandbox = j.value("EnableSdkSandbox", false);
    s.EnableGUIDebug = j.value("EnableGUIDebug", false);
    s.IsEmptyPackage = j.value("IsEmptyPackage", false);
    s.EnableAnalysisLog = j.value("EnableAnalysisLog", false);
    s.CommitId = j.value("CommitId", std::string());
    engine::log::Error("GlobalSettingData -> InitForRunning ");
    return s;
}

} // namespace

const GlobalSettingData& GlobalSettingData::Instance()
{
    return Mutable();
}

GlobalSettingData& GlobalSettingData::Mutable()
{
    if (!loaded)
        loaded = Load();
    return *loaded;
}

void GlobalSettingData::Reload()
{
    // Destroys the object, so a reference obtained earlier must not be used after this.
    loaded.reset();
}

} // namespace VukFramework
