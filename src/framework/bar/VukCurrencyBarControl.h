#pragma once
// The heads-up bar of one currency: shows the stored amount and, when a change is announced on the hub, counts the
// number from the old value to the new one after a delay, so that it moves as the reward icons land. Reward code
// finds a bar by name to aim its fly effects at the bar's icon. Bars never write a currency.

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/bar/BarCounter.h"

#include <map>
#include <string>
#include <vector>

namespace VukFramework {

class VukUiLayer;

class VukCurrencyBarControl : public engine::Component {
public:
    // The live bars by SelfName; raw pointers, each removed by its bar when destroyed.
    static inline std::map<std::string, VukCurrencyBarControl*> ExistCurrencyBar;

    // By convention the currency key.
    std::string SelfName;
    std::string CurrencyName;
    bool UseTextKMStyle = true;
    bool UseNumberScroll = false;
    engine::Ref<engine::Object> IconTrans;
    engine::Ref<engine::ui::Text> ValueText;
    engine::Ref<engine::ui::Text> ValueRichText; // a second label showing the same text, when set
    std::vector<VukUiLayer*> AllLayers;

    static VukCurrencyBarControl* GetCurrencyBar(const std::string& name);
    // AddValue on the named bar; false, and logged, when there is none.
    static bool AddCurrency(const std::string& name, float value, float delay);

    void AddValue(float value, float delay);
    // Shows the stored amount.
    void Init();
    // Init, and counting may start at once.
    void ForceRefresh();
    void UpdateText(float value);
    void ShakeIcon();
    void ShowAtTopLayer(int layer);
    void HideAtLowLayer();

    float ShownValue() const { return counter_.shown; }
    float TargetValue() const { return counter_.target; }

    void Update() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnAddAssetForBar(const std::string& asset, float value, float delay);

    bool m_RecordInDic = false;
    BarCounter counter_;
};

} // namespace VukFramework
