/*
 * OnCreate enters the bar under SelfName, shows the stored amount and subscribes to the hub.
 * Announced changes and AddCurrency both end in AddValue, which only moves the counter's target;
 * Update then counts toward it and writes the labels. The store is read only in Init, so between
 * refreshes the shown total rests on the announced changes adding up.
 */
#include "framework/bar/VukCurrencyBarControl.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukUiLayer.h"

namespace VukFramework {

namespace {
constexpr float ShakeScale = 1.2f;
constexpr float ShakeSeconds = 0.1f;
constexpr int BarDecimals = 2;
} // namespace

VukCurrencyBarControl* VukCurrencyBarControl::GetCurrencyBar(const std::string& name)
{
    const auto it = ExistCurrencyBar.find(name);
    return it == ExistCurrencyBar.end() ? nullptr : it->second;
}

bool VukCurrencyBarControl::AddCurrency(const std::string& name, float value, float delay)
{
    if (auto* bar = GetCurrencyBar(name)) {
        bar->AddValue(value, delay);
        return true;
    }
    engine::log::Error("货币增加失败： {}   {}", name, engine::ShortestFloat(value));
    return false;
}

void VukCurrencyBarControl::OnCreate()
{
    // The first bar to claim a name keeps it. A second one neither loads its amount here nor hears
    // the events, and with m_RecordInDic false its OnDestroy leaves the first bar's entry alone.
    if (GetCurrencyBar(SelfName)) {
        engine::log::Error("VukCurrencyBarControl 已经存在名为[{}]的货币条", SelfName);
    } else {
        ExistCurrencyBar[SelfName] = this;
        m_RecordInDic = true;
        Init();
        VukEvents::AddAssetForBarAc.Add(this, &VukCurrencyBarControl::OnAddAssetForBar);
        VukEvents::CurrencyForceInitAc.Add(this, &VukCurrencyBarControl::ForceRefresh);
    }
    AllLayers = object().GetAllInChildren<VukUiLayer>(true);
}

void VukCurrencyBarControl::OnDestroy()
{
    if (!m_RecordInDic)
        return;
    ExistCurrencyBar.erase(SelfName);
    VukEvents::AddAssetForBarAc.Remove(this, &VukCurrencyBarControl::OnAddAssetForBar);
    VukEvents::CurrencyForceInitAc.Remove(this, &VukCurrencyBarControl::ForceRefresh);
}

void VukCurrencyBarControl::OnAddAssetForBar(const std::string& asset, float value, float delay)
{
    // Matched by CurrencyName, while AddCurrency looks a bar up by SelfName.
    if (asset == CurrencyName)
        AddValue(value, delay);
}

void VukCurrencyBarControl::AddValue(float value, float delay)
{
    counter_.Add(value, delay, engine::Time::Now());
}

void VukCurrencyBarControl::Init()
{
    counter_.Reset(VukKeys::GetCurrency(CurrencyName));
    UpdateText(counter_.shown);
}

void VukCurrencyBarControl::ForceRefresh()
{
    // Makes shown and target equal, so a count that is running or still waiting is dropped.
    Init();
    counter_.startTime = engine::Time::Now();
}

void VukCurrencyBarControl::UpdateText(float value)
{
    const std::string text =
        UseTextKMStyle ? VukKeys::GetStringStr(value, BarDecimals) : engine::Format("{0:F0}", value);
    if (ValueText)
        ValueText->SetText(text);
    if (ValueRichText)
        ValueRichText->SetText(text);
}

void VukCurrencyBarControl::Update()
{
    if (counter_.Step(engine::Time::Now(), engine::Time::Delta(), UseNumberScroll))
        UpdateText(counter_.shown);
}

void VukCurrencyBarControl::ShakeIcon()
{
    if (!IconTrans)
        return;
    engine::Transform& icon = IconTrans->transform();
    // Ending the running tween and going back to 1 lets quick repeats start from the same size.
    engine::tween::Kill(*IconTrans);
    icon.SetLocalScale(1);
    // The callback runs about 0.1 seconds later, when the icon may be gone, so it holds a Ref and
    // tests it.
    engine::Ref<engine::Object> target = IconTrans;
    engine::tween::Scale(icon, ShakeScale, ShakeSeconds).OnComplete([target] {
        if (target)
            engine::tween::Scale(target->transform(), 1, ShakeSeconds);
    });
}

void VukCurrencyBarControl::ShowAtTopLayer(int layer)
{
    // OnCreate fills this list once; layers added to the bar later are not in it.
    for (VukUiLayer* l : AllLayers)
        l->SetLayer(layer);
}

void VukCurrencyBarControl::HideAtLowLayer()
{
    for (VukUiLayer* l : AllLayers)
        l->SetDefaultLayer();
}

} // namespace VukFramework
