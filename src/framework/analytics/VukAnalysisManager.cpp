/*
 * Builds the list of analytics adapters at start-up and passes each static call on to them.
 * InitAnalysis must run first, since the calls reach adapters through Instance and the list it
 * fills.
 */
#include "framework/analytics/VukAnalysisManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "framework/service/GlobalSettingData.h"

namespace VukFramework {

void VukAnalysisManager::InitAnalysis()
{
    // Templates are created before the search below so that their adapters are found too; a path
    // without a template is skipped.
    for (const std::string& path : LoadPrefabs)
        if (engine::Resources::HasTemplate(path))
            engine::Resources::Instantiate(path, &object());
    // Emptied first so that a second initialisation doesn't list an adapter twice.
    AnalysisBases.clear();
    for (auto* c : object().GetAllInChildren<engine::Component>(true))
        if (auto* a = dynamic_cast<VukAnalysisBase*>(c))
            AnalysisBases.push_back(a);
    if (AnalysisBases.empty()) {
        engine::log::Error("VukAnalysisManager -> InitAnalysis: 未发现事件组件，注意检查预设");
        return;
    }
    for (auto* a : AnalysisBases)
        a->InitAnalysis();
}

// Shared path of the static senders. Events sent while there is no Instance are dropped, not
// queued. The body can stay in this source file because only the functions below use it.
template <class F>
void VukAnalysisManager::ForEach(F&& f)
{
    if (!Instance)
        return;
    const bool log = GlobalSettingData::Instance().EnableAnalysisLog;
    for (auto* a : Instance->AnalysisBases)
        f(*a, log);
}

void VukAnalysisManager::SendEvent(const std::string& key)
{
    ForEach([&](VukAnalysisBase& a, bool log) { a.SendEvent(key, log); });
}

void VukAnalysisManager::SendEventByValue(const std::string& key, const std::string& value)
{
    ForEach([&](VukAnalysisBase& a, bool log) { a.SendEventByValue(key, value, log); });
}

void VukAnalysisManager::SendEventByDic(const std::string& key, const EventParams& values)
{
    ForEach([&](VukAnalysisBase& a, bool log) { a.SendEventByDic(key, values, log); });
}

void VukAnalysisManager::SendPageBegin(const std::string& key)
{
    ForEach([&](VukAnalysisBase& a, bool log) { a.PageBegin(key, log); });
}

void VukAnalysisManager::SendPageEnd(const std::string& key)
{
    ForEach([&](VukAnalysisBase& a, bool log) { a.PageEnd(key, log); });
}

void VukAnalysisManager::EndAnalysis()
{
    // The adapters stay listed, so later events still reach them.
    ForEach([](VukAnalysisBase& a, bool) { a.EndAnalysis(); });
}

} // namespace VukFramework
