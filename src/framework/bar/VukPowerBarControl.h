#pragma once
// The heads-up bar of one energy: the amount over its cap, pips, and a timer to the next point. It is also the only
// place where energy regenerates: one point per fill time, checked ten times a second while a bar of that energy
// exists, so after a long absence the missed points arrive ten a second and the regeneration stamp keeps its
// cadence.

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <map>
#include <string>
#include <vector>

namespace VukFramework {

class VukPowerItem;
class VukUiLayer;

class VukPowerBarControl : public engine::Component {
public:
    static constexpr float CheckInterval = 0.1f;
    static constexpr const char* RegenReason = "自动恢复";

    // The live bars by SelfName; raw pointers, each removed by its bar when destroyed.
    static inline std::map<std::string, VukPowerBarControl*> ExistBar;

    // By convention the energy key.
    std::string SelfName;
    std::string PowerName;
    int FillTime = 300; // seconds per point
    bool AutoFillEndConceal = true;
    bool EnableAutoFill = true;
    engine::Ref<engine::Object> IconTrans;
    engine::Ref<engine::ui::Text> ValueText;
    engine::Ref<engine::ui::Image> ProgressBar;
    engine::Ref<engine::ui::Text> ProgressText;
    std::vector<VukUiLayer*> AllLayers;
    std::vector<VukPowerItem*> ItemsList;
    bool UseLocalMax = false;
    // The timer as minutes and seconds instead of a fill percentage.
    bool UseTextKMStyle = false;
    int LocalMaxPower = 5;
    double Timer = 0; // engine time of the next regeneration check
    bool UseLocalizeText = false;
    std::string LocalizeKey; // a format with two fields: minutes, seconds

    static VukPowerBarControl* GetBar(const std::string& name);
    // After the caller changed the stored energy: a spend delays the next check by `delay`, then the display is
    // refreshed. False, and logged, when there is no such bar.
    static bool Add(const std::string& name, int value, float delay);
    void Add(int count, float delay);

    void UpdateLifeState();
    void UpdateProgress(float fraction);
    void UpdateProgress(int minutes, int seconds);
    void ShowAtTopLayer(int layer);
    void HideAtLowLayer();

    void Update() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnAddPowerForBar(const std::string& energy, int value, float delay);
    void CheckRegeneration();
    void ShowTimeLeft(int power, double elapsedSeconds);
    void SetTimerVisible(bool visible);

    bool m_RecordInDic = false;
};

} // namespace VukFramework
