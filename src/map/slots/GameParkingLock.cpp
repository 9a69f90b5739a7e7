/*
 * Shows the marker of a locked parking bay together with its price. Created only stores the
 * measures; UpdateModel applies them to the corner pieces and the middle. UpdateState works out
 * what should be visible, compares it with what was last shown, and touches the scene only when
 * the two differ.
 */
#include "map/slots/GameParkingLock.h"

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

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
    // A template without the component gets one added, so null is returned only when the template
    // can't be instantiated.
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
    // Width and Length are half extents: 2 and 4 put the corners at x ±2 and z ±4. Pieces past the
    // fourth are scaled but not moved.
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
    struct Line {
        const char* currency = nullptr;
        engine::Ref<engine::ui::Text> text;
    };
    // The order here fixes the index into amounts and held, both when they are filled and when
    // they are printed.
    const std::array<Line, 3> lines{{{"Cash", CashText}, {"Gem", GemText}, {"Steel", SteelText}}};

    Shown now;
    now.state = state;
    now.garbageIndex = GarbageIndex;
    now.panel = costs && state != LevelTooLow && !costs->empty();
    now.language = VukFramework::GameLocalization::CurLanguage;
    bool any = false;
    if (now.panel)
        for (const auto& [currency, amount] : *costs) {
            // Currencies that cost nothing don't count, so a table of zeros leaves the panel
            // hidden.
            if (amount <= 0)
                continue;
            any = true;
            for (size_t i = 0; i < lines.size(); ++i)
                if (currency == lines[i].currency && lines[i].text) {
                    now.amounts[i] = amount;
                    // Holding exactly the price is enough for the held colour.
                    now.held[i] = VukKeys::GetCurrency(currency) >= amount;
                }
        }
    now.panel = now.panel && any;
    // The balance enters only as held or not: at a price of 200, going from 300 to 250 redraws
    // nothing, while dropping to 150 does. Language is compared too, so switching it refreshes the
    // amounts.
    if (shown_ == now)
        return;
    shown_ = now;

    Show(ArrowChild, state == Affordable);
    for (auto& q : Quadrangles)
        Show(q, state != LevelTooLow);
    Show(CenterChild, state != LevelTooLow);
    // A negative index leaves the garbage models as they are; otherwise exactly the matching one
    // is shown, if it exists.
    if (GarbageIndex >= 0)
        for (size_t i = 0; i < Garbages.size(); ++i)
            Show(Garbages[i], int(i) == GarbageIndex);
    Show(UiRoot, now.panel);
    if (!now.panel)
        return;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].text)
            continue;
        const bool line = now.amounts[i] > 0;
        if (line)
            lines[i].text->SetText(
                engine::Format(now.held[i] ? HeldColour : ShortColour, VukKeys::GetStringStr(now.amounts[i], 2)));
        // Lines without a price are switched off, as an earlier call may have left them visible.
        lines[i].text->object().SetActive(line);
    }
}
