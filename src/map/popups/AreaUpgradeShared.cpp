/*
 * Holds the price, payment and celebration steps that the star popup and its rows call. Affordable
 * and Pay walk the same Shortages table, whose order must match the cash, gem, steel order of
 * their costs arrays. Affordable has to come before Pay, which charges without testing the
 * balance.
 */
#include "map/popups/AreaUpgradeShared.h"

#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/sound/VukSoundManager.h"
#include "map/areas/ByworkHooks.h"
#include "map/areas/GameBdArea.h"

using namespace engine;
using VukFramework::VukKeys;

namespace plantui {

namespace {
constexpr const char* LevelUpSound = "_Sounds/LevelUp";
struct Shortage {
    const char* currency;
    const char* offer;
    const char* tip;
};
constexpr Shortage Shortages[] = {{"Cash", "RV1001", "txt_not_cash_tips"},
                                  {"Gem", "RV1101", "txt_not_gem_tips"},
                                  {"Steel", "RV1201", "txt_not_steel_tips"}};
} // namespace

void SetText(const Ref<ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void ShowPrice(const Ref<ui::Text>& label, const char* currency, float cost, bool hideGroup)
{
    if (!label)
        return;
    // Without hideGroup the parent is left as it is, and a cost of 0 is still written out.
    if (hideGroup)
        if (Object* group = label->object().Parent())
            group->SetActive(cost > 0);
    const std::string amount = VukKeys::GetStringStr(cost, 2);
    // A balance equal to the cost counts as enough: 100 held against 100 stays plain, 99 is
    // coloured.
    label->SetText(VukKeys::GetCurrency(currency) < cost ? Format("<color=#F16C74>{0}</color>", amount) : amount);
}

bool Affordable(float cash, float gem, float steel)
{
    const float costs[] = {cash, gem, steel};
    // Returning at the first shortage means one offer opens at a time, even when several
    // currencies are short.
    for (size_t i = 0; i < 3; ++i)
        if (costs[i] > 0 && VukKeys::GetCurrency(Shortages[i].currency) < costs[i]) {
            ByworkHooks::ShortageOffer(Shortages[i].offer, Shortages[i].tip);
            return false;
        }
    return true;
}

void Pay(float cash, float gem, float steel, const std::string& reason, glm::vec3 tipAt)
{
    const float costs[] = {cash, gem, steel};
    for (size_t i = 0; i < 3; ++i) {
        if (costs[i] <= 0)
            continue;
        VukKeys::AddAsset(Shortages[i].currency, -costs[i], reason);
        VukKeys::UpdateAssetBar(Shortages[i].currency, -costs[i], 0);
        // The tips for a mixed price all start from the same point, unlike a tip placed over its
        // own label.
        VukFramework::GameAssetExpendTip::Show(tipAt, Shortages[i].currency, -costs[i]);
    }
}

void PlayLevelUp()
{
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(LevelUpSound, VukFramework::SoundLayer::Main, false, nullptr, 1);
}

void PlayAreaEffect(GameBdArea* area)
{
    if (!area || !area->LevelUpEffect)
        return;
    // The effect object is switched on before its particle system is looked up and played.
    area->LevelUpEffect->SetActive(true);
    if (auto* ps = area->LevelUpEffect->GetInChildren<ParticleSystem>(true))
        ps->Play();
}

} // namespace plantui
