#include "map/slots/GameParkingLock.h"

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"

using VukFramework::VukKeys;

namespace {

constexpr float CornerScale = 1.35f;
constexpr const char* HeldColour = "<color=#75C949>{0}</color>";
constexpr const char* ShortColour = "<color=#C73E42>{0}</color>";

void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

} // namespace

GameParkingLock* GameParkingLock::Created(engine::Object& parent, float width, float length, float scale,
                                          int garbageIndex)
{
    engine::Object* o = engine::Resources::Instantiate(TemplatePath, &parent);
    if (!o)
        return nullptr;
    auto* lock = o->Get<GameParkingLock>();
    if (!lock)
        lock = &o->Add<GameParkingLock>();
    lock->Width = width;
    lock->Length = length;
    lock->Scale = scale;
    lock->State = Fresh;
    lock->GarbageIndex = garbageIndex;
    return lock;
}

void GameParkingLock::UpdateModel()
{
    const glm::vec3 corners[] = {{-Width, 0, -Length}, {-Width, 0, Length}, {Width, 0, -Length}, {Width, 0, Length}};
    for (size_t i = 0; i < Quadrangles.size(); ++i) {
        if (!Quadrangles[i])
            continue;
        Quadrangles[i]->transform().SetLocalScale(Scale * CornerScale);
        if (i < 4)
            Quadrangles[i]->transform().SetLocalPosition(corners[i]);
    }
    for (auto* o : {ArrowChild.Get(), CenterChild.Get()})
        if (o)
            o->transform().SetLocalScale(Scale);
}

void GameParkingLock::UpdateState(int state, const tsl::ordered_map<std::string, float>* costs)
{
    State = state;
    Show(ArrowChild, state == Affordable);
    for (auto& q : Quadrangles)
        Show(q, state != LevelTooLow);
    Show(CenterChild, state != LevelTooLow);
    if (GarbageIndex >= 0)
        for (size_t i = 0; i < Garbages.size(); ++i)
            Show(Garbages[i], int(i) == GarbageIndex);

    const bool panel = costs && state != LevelTooLow && !costs->empty();
    Show(UiRoot, panel);
    if (!panel)
        return;
    struct Line {
        const char* currency = nullptr;
        engine::Ref<engine::ui::Text> text;
    };
    const Line lines[] = {{"Cash", CashText}, {"Gem", GemText}, {"Steel", SteelText}};
    for (const Line& l : lines)
        if (l.text)
            l.text->object().SetActive(false);
    bool any = false;
    for (const auto& [currency, amount] : *costs) {
        if (amount <= 0)
            continue;
        any = true;
        for (const Line& l : lines)
            if (currency == l.currency && l.text) {
                const bool held = VukKeys::GetCurrency(currency) >= amount;
                l.text->SetText(engine::Format(held ? HeldColour : ShortColour, VukKeys::GetStringStr(amount, 2)));
                l.text->object().SetActive(true);
            }
    }
    if (!any)
        Show(UiRoot, false);
}
