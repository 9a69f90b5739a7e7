#pragma once
// The analytics service: creates the adapter templates under itself at start-up and fans each event out to every
// adapter, in order.

#include "framework/analytics/VukAnalysisBase.h"
#include "framework/service/VukBasicService.h"
#include "framework/util/UniqueComponent.h"

#include <vector>

namespace VukFramework {

class VukAnalysisManager : public UniqueComponent<VukAnalysisManager, VukBasicService> {
public:
    std::vector<std::string> LoadPrefabs{"DefaultAnalysisPrefab", "CustomAnalysisPrefab"};
    std::vector<VukAnalysisBase*> AnalysisBases;

    // Ad placement names, read by the ad-event analytics.
    static inline std::string CurBannerAdPlace = "None", CurPageAdPlace = "None", CurFullScreenAdPlace = "None",
                              CurFeedAdsPlace = "None", CurRvAdPlace = "None";
    static inline std::string CurPagePlace = "GameStartPage";

    void InitService() override { InitAnalysis(); }

    static void SendEvent(const std::string& key);
    static void SendEventByValue(const std::string& key, const std::string& value);
    static void SendEventByDic(const std::string& key, const EventParams& values);
    static void SendPageBegin(const std::string& key);
    static void SendPageEnd(const std::string& key);
    static void EndAnalysis();

private:
    void InitAnalysis();
    template <class F>
    static void ForEach(F&& f);
};

} // namespace VukFramework
