/*
 * Runs the debug panel, from its entry in the Open list to the commands behind its buttons.
 * ProcessStart hides the display and fills the fields from what earlier tests stored; OnDestroy
 * takes the panel off the list and brings the display back. In between, ClickChildBtn turns a
 * button's name into a page change or a command. A command that reads a typed value checks it
 * through DebugRules or a GameData table, answers a bad one with a toast, and only then writes
 * state. The inspection test hands the hidden display on to the popup it opens.
 */
#include "debug/GameDebugPopup.h"

#include "acquisition/identify/GameIdentifyCarPopup.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/props/CollectPropGLD.h"
#include "data/rental/CarRentalData.h"
#include "data/tasks/TaskConfigGld.h"
#include "debug/DebugRules.h"
#include "debug/GameDebugToggle.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/input/Choice.h"
#include "engine/ui/input/InputField.h"
#include "flow/GameExpControl.h"
#include "flow/GameManager.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/VukPlayerPrefs.h"
#include "map/areas/GameBdAreaStorage.h"
#include "progression/props/GameNewPropPopup.h"
#include "progression/tasks/TaskController.h"
#include "progression/tasks/TaskRules.h"

#include <algorithm>
#include <fmt/format.h>

using VukFramework::GameLocalization;
using VukFramework::VukDialogManager;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr const char* CashSumKey = "AddCashSum";
constexpr const char* ExpSumKey = "AddExpSum";
// The car id last tested. StartIdentifyCar stores it once the id is known to exist, and
// ProcessStart puts it back in the field.
const VukFramework::Saved<std::string> TestLastCarId{"TestLastCarId"};
constexpr int NoSubTask = -1;
// The level events of the building command: the role's area, and the others.
constexpr int RoleLevelEvent = 2, AreaLevelEvent = 4;

// An unbound field reads as empty text, so the commands need no null check before they validate.
std::string Typed(const engine::Ref<engine::ui::InputField>& input)
{
    return input ? input->text() : std::string();
}

// A bound of a developer's input in plain digits: the game's short form ("1C") reads as a unit of its own.
std::string Figure(double value)
{
    return fmt::format("{:.0f}", value);
}

// The change pickers show the options in the player's language.
std::vector<std::string> ChangeLabels()
{
    // The order must stay that of ChangeOptions: StartIdentifyCar takes only the picked index from
    // the picker and looks it up there. Index 2 is "down" here and "跌" there.
    return {GameLocalization::Get("txt_debug_price_up"), GameLocalization::Get("txt_debug_price_same"),
            GameLocalization::Get("txt_debug_price_down")};
}

// Areas that RaiseBuildings passes over entirely: no level, no star, no event.
bool SkippedArea(AreaType type)
{
    return type == AreaType::ShowArea || type == AreaType::RefitArea || type == AreaType::ManagerRoom ||
           type == AreaType::AuctionRoom;
}

} // namespace

// The key names a localized template, and detail and more fill its places, as the two bounds do in
// Refuse.
void GameDebugPopup::Say(const std::string& key, const std::string& detail, const std::string& more)
{
    VukFramework::VukTipMessage::Show(engine::Format(GameLocalization::Get(key), detail, more), {}, ToastHeight);
}

void GameDebugPopup::Refuse(const std::string& key, DebugRules::Range range)
{
    Say(key, Figure(range.least), Figure(range.most));
}

// Keeps a running total only, and grants nothing. Gems and steel also come through here from
// AddCurrency, match neither branch and leave no total.
void GameDebugPopup::AddCurency(const std::string& type, float value)
{
    using VukFramework::VukPlayerPrefs;
    if (type == VukKeys::AssetKey_Cash)
        VukPlayerPrefs::SetFloat(CashSumKey, VukPlayerPrefs::GetFloat(CashSumKey) + value);
    else if (type == "Exp")
        VukPlayerPrefs::SetFloat(ExpSumKey, VukPlayerPrefs::GetFloat(ExpSumKey) + value);
}

void GameDebugPopup::ProcessAwake()
{
    VukPopupBase::ProcessAwake();
    // From its creation, so that a start that waits for the panel sees it in the frame it was asked for.
    Open.emplace_back(this);
}

void GameDebugPopup::ProcessStart()
{
    ChangeCanvas(false, true, 1, -1);
    VukPopupBase::ProcessStart();
    // The group field is shown only while one of the two A/B flags is on.
    if (AbtestInput)
        AbtestInput->object().SetActive(GameData::OpenAbtest || GameData::OpenCustomAbtest);
    for (int page = 0; page < PageCount; ++page)
        if (Roots[size_t(page)] && page != BuyCarPage)
            Roots[size_t(page)]->SetActive(ShowType == page);
    FillDefectPickers();
    if (CarIdInput)
        CarIdInput->SetText(TestLastCarId.Get());
    // The roadside's list as it stands.
    for (size_t i = 0; i < BuyCarCount; ++i) {
        // The id is stored by slot but the chance by car id, so the chance can be looked up only
        // once the slot's id is known. An empty slot leaves both of its fields as they are.
        const std::string id = GameData::DebugCarRandom(int(i)).Get();
        if (id.empty())
            continue;
        if (BuyCarID[i])
            BuyCarID[i]->SetText(id);
        if (BuyCarObb[i])
            BuyCarObb[i]->SetText(engine::ShortestFloat(GameData::DebugCarRandomObb(id).Get()));
    }
    if (Toggle_SkipFtue) {
        // Set silently and before the handler is added, so that opening the panel does not itself
        // run SkipFtue. The toggle shows on from step 100000 upwards.
        Toggle_SkipFtue->SetIsOnWithoutNotify(GameData::CurFtueStep.Get() > DebugRules::FinishedStep - 1);
        Toggle_SkipFtue->onValueChanged.Add(this, [this](bool) { SkipFtue(); });
    }
}

void GameDebugPopup::OnDestroy()
{
    // Also clears entries whose panel is already gone, so the list does not gather dead
    // references.
    std::erase_if(Open, [this](const engine::Ref<GameDebugPopup>& p) { return !p || p.Get() == this; });
    // After a test car's inspection has opened, the handler on that popup shows the display
    // instead.
    if (!m_HudToInspection)
        ChangeCanvas(true, true, 1, -1);
    VukPopupBase::OnDestroy();
}

bool GameDebugPopup::AnyOpen()
{
    // An entry counts only while its reference still holds a panel, so a stale one does not make
    // this true.
    return std::any_of(Open.begin(), Open.end(), [](const engine::Ref<GameDebugPopup>& p) { return bool(p); });
}

void GameDebugPopup::CloseAll()
{
    // Walks a copy, because closing a panel can lead to OnDestroy, which erases from Open and
    // would invalidate the loop's iterators. The null test covers a panel that goes away while the
    // others are being closed.
    for (const auto& panel : std::vector(Open))
        if (panel)
            panel->ClosePopup();
}

// Gives picker k the defect kinds of group k, and builds OpeIds so that StartIdentifyCar can get
// from the shown text back to the kind's name. A picker without a group offers only "None".
void GameDebugPopup::FillDefectPickers()
{
    OpeIds.clear();
    OpeIds[NoDefect] = NoDefect;
    const auto& groups = GameData::OpeGroupDic();
    for (size_t k = 0; k < CarOpeDrops.size(); ++k) {
        std::vector<std::string> options{NoDefect};
        if (auto group = groups.find(int(k)); group != groups.end())
            for (OpeType kind : group->second) {
                const std::string name = OpeTypeName(kind);
                std::string text = GameLocalization::Get("txt_name_ope_type_" + name);
                // If two kinds share a localized text, the first keeps the entry, and picking
                // either one then yields the first kind.
                OpeIds.try_emplace(text, name);
                options.push_back(std::move(text));
            }
        if (auto* drop = CarOpeDrops[k].Get()) {
            // The options go in before the value, since the stored value is an index into them. It
            // is the choice StartIdentifyCar saved for this picker.
            drop->SetOptions(std::move(options));
            drop->SetValue(GameData::CarOpeIndex(int(k)).Get());
        }
        if (k < CarOpeChangeDrops.size())
            if (auto* change = CarOpeChangeDrops[k].Get())
                change->SetOptions(ChangeLabels());
    }
}

void GameDebugPopup::ShowPage(int page)
{
    ShowType = page;
    for (int i = 0; i < PageCount; ++i)
        if (Roots[size_t(i)])
            Roots[size_t(i)]->SetActive(ShowType == i);
}

// Commands without arguments are looked up in the table; currencies and pages, which need
// arguments, are matched by name first. A name found in neither goes to the base class, so a new
// button needs an entry here to have an effect of its own.
void GameDebugPopup::ClickChildBtn(const std::string& name)
{
    using Handler = void (GameDebugPopup::*)();
    static const tsl::ordered_map<std::string, Handler> commands = {
        {"StaminaBtn", &GameDebugPopup::AddStamina},
        {"LevelBtn", &GameDebugPopup::AddLevel},
        {"FtueBtn", &GameDebugPopup::SetFtueStep},
        {"UnlockCarBtn", &GameDebugPopup::UnlockCars},
        {"SpecialRoleBtn", &GameDebugPopup::RaiseEmployees},
        {"ArchitectureBtn", &GameDebugPopup::RaiseBuildings},
        {"AddIllustrated", &GameDebugPopup::AddDrawings},
        {"CarRentalBtn", &GameDebugPopup::OwnRentalCars},
        {"CollectPropBtn", &GameDebugPopup::ActivateSets},
        {"NewPropBtn", &GameDebugPopup::NewProp},
        {"TaskFinishBtn", &GameDebugPopup::FinishTask},
        {"VideoBtn", &GameDebugPopup::StartVideo},
        {"StartIdentifyCarBtn", &GameDebugPopup::StartIdentifyCar},
        {"SetBuyCarBtn", &GameDebugPopup::SetBuyCars},
        {"AbtestChange", &GameDebugPopup::ChangeAbtest},
    };
    if (name == "CashBtn")
        AddCurrency(VukKeys::AssetKey_Cash, CashInput.Get(), DebugRules::CashRange);
    else if (name == "GemBtn")
        AddCurrency(VukKeys::AssetKey_Gem, GemInput.Get(), DebugRules::GemRange);
    else if (name == "SteelBtn")
        AddCurrency("Steel", SteelInput.Get(), DebugRules::SteelRange);
    else if (name == "IdentifyCarBtn")
        ShowPage(IdentifyPage);
    else if (name == "BuyCarBtn")
        ShowPage(BuyCarPage);
    else if (name == "ReturnBtn")
        ShowPage(MainPage);
    else if (name == "CloseBtn")
        ClosePopup();
    else if (auto command = commands.find(name); command != commands.end())
        (this->*command->second)();
    else
        VukPopupBase::ClickChildBtn(name);
}

// The whole grant of one currency: the balance, the bar that shows it, then the running total kept
// by AddCurency. The value is checked first, so a refusal touches none of the three. An unbound
// field is treated as empty text.
void GameDebugPopup::AddCurrency(const std::string& asset, engine::ui::InputField* input, DebugRules::Range range)
{
    const auto value = DebugRules::Amount(input ? input->text() : std::string(), range);
    if (!value) {
        Refuse("txt_debug_refused_amount", range);
        return;
    }
    VukKeys::AddAsset(asset, float(*value), Reason);
    VukKeys::UpdateAssetBar(asset, float(*value), 0);
    AddCurency(asset, float(*value));
}

// Stamina is a power rather than an asset, so it takes whole numbers, goes through the power calls
// and adds to no running total.
void GameDebugPopup::AddStamina()
{
    const auto value = DebugRules::Whole(Typed(StaminaInput), DebugRules::StaminaRange);
    if (!value) {
        Refuse("txt_debug_refused_whole", DebugRules::StaminaRange);
        return;
    }
    VukKeys::AddPower("Stamina", *value, Reason);
    VukKeys::UpdatePowerBar("Stamina", *value, 0);
}

// The typed number is experience to add, from 1 to 1e9, and not the level to reach.
void GameDebugPopup::AddLevel()
{
    const auto value = DebugRules::Amount(Typed(LevelInput), DebugRules::ExpRange);
    if (!value) {
        Refuse("txt_debug_refused_amount", DebugRules::ExpRange);
        return;
    }
    GameExpControl::AddExp(float(*value));
    AddCurency("Exp", float(*value));
}

// Typing 83010 stores 80010 as the main step and 83010 as the soft one. A main-line step such as
// 500 is stored alone and leaves the soft key as it was.
void GameDebugPopup::SetFtueStep()
{
    const auto steps = DebugRules::ForFtueStep(Typed(FtueInput));
    if (!steps) {
        Refuse("txt_debug_refused_whole", {0, DebugRules::FinishedStep});
        return;
    }
    GameData::CurFtueStep.Set(steps->cur);
    if (steps->weak)
        GameData::MapWeakFtueStep.Set(*steps->weak);
    Say("txt_debug_done");
}

// Writes the finished value to five tutorial keys, including the auction, event and prop keys that
// SetFtueStep never touches.
void GameDebugPopup::SkipFtue()
{
    for (const auto* key : {&GameData::CurFtueStep, &GameData::MapWeakFtueStep, &GameData::MapAuctionFtueStep,
                            &GameData::MapEventFtueStep, &GameData::MapPropFtueStep})
        key->Set(DebugRules::FinishedStep);
}

void GameDebugPopup::UnlockCars()
{
    GameData& game = GameData::Instance();
    for (const auto& [id, car] : game.AllCarConfigDic) {
        // Cars that cannot be used keep their lock state and their handbook level.
        if (!car->CanUse())
            continue;
        game.SetCarLock(id, OwnedByPlayer);
        // A car may have no handbook card; it is unlocked all the same.
        if (auto book = game.AllCarIllustratedHandbookDic.find(id); book != game.AllCarIllustratedHandbookDic.end())
            book->second->SetLv(HandbookLevel);
    }
    Say("txt_debug_done");
}

void GameDebugPopup::RaiseEmployees()
{
    for (const auto& [id, employee] : GameData::Instance().AllSpecialEmployeeDic)
        employee->SetLv(EmployeeLevel);
    Say("txt_debug_done");
}

// Role areas end at level 1 with one star and keep their items as they are. The other areas have
// their items raised first and then get level 1 with six stars.
void GameDebugPopup::RaiseBuildings()
{
    for (const auto& [id, area] : GameData::Instance().AllBdAreaDic) {
        if (SkippedArea(area->Type))
            continue;
        const bool role = area->Type == AreaType::Role;
        if (!role)
            DebugRules::RaiseItemsToFourthStar(*area);
        area->SetLv(1);
        area->SetStar(int(role ? StarType::OneStar : StarType::SixStar));
        // Sent after the level and star are stored, so that listeners reading the area find the
        // new values.
        VukEvents::AreaUpgradeAc(id, true);
        GameData::SendLevelEvent(role ? RoleLevelEvent : AreaLevelEvent, id, area->GetAreaName(), 0, role ? 1 : 4,
                                 false);
    }
    Say("txt_debug_done");
}

void GameDebugPopup::AddDrawings()
{
    for (int star = 1; star <= 6; ++star)
        GameData::SetDrawingSize(star, Drawings);
    Say("txt_debug_done");
}

void GameDebugPopup::OwnRentalCars()
{
    for (const auto& [id, car] : GameData::Instance().AllCarRentalDataDic)
        if (car->earnings > 0)
            car->SetIsLock(true);
    Say("txt_debug_done");
}

void GameDebugPopup::ActivateSets()
{
    for (const auto& [id, set] : GameData::Instance().AllCollectPropDic)
        set->SetState(SetActive);
    Say("txt_debug_done");
}

void GameDebugPopup::NewProp()
{
    // No id gives a random find; an id the prop table lacks is refused.
    const std::string typed = Typed(NewPropInput);
    // Zero stays when nothing is typed and asks for the random find. The lower bound of 1 below
    // keeps a typed 0 from meaning the same, and the upper bound of 1e9 fits in an int.
    int id = 0;
    if (!typed.empty()) {
        const auto parsed = DebugRules::Whole(typed, {1, 1e9});
        if (!parsed || !GameData::Instance().AllPropConfigDic.contains(*parsed)) {
            Say("txt_debug_refused_id", typed);
            return;
        }
        id = *parsed;
    }
    GameBdAreaStorage::CreateWaitProp(id);
    if (VukDialogManager::Instance)
        VukDialogManager::Instance->CreateNewDialog(GameNewPropPopup::TemplatePath);
}

void GameDebugPopup::FinishTask()
{
    auto* tasks = TaskController::Instance;
    // Works on the task the controller currently holds for its reward; with no controller or no
    // such task, nothing changes but the toast.
    auto task = tasks ? tasks->RewardTaskConfig : nullptr;
    if (!task) {
        Say("txt_debug_no_task");
        return;
    }
    // Progress is brought to its target before the state becomes claimable, and the interface is
    // refreshed only when both are set.
    task->SetTaskProgress(task->ShowFinishNum());
    task->SetTaskState(TaskRules::Claimable);
    tasks->UpdateTaskUi();
    TaskController::SendTaskEvent(TaskController::ChainType, task->TaskId, TaskController::Reached, NoSubTask);
    VukFramework::VukTipMessage::Show(GameLocalization::Get("txt_task_achieve"), {}, ToastHeight);
}

void GameDebugPopup::StartVideo()
{
    if (GameManager::Instance)
        GameManager::Instance->StartVideo();
    ClosePopup();
    if (GameManager::Instance)
        GameManager::Instance->StartVideo();
}

// Builds a car from the typed id and the picked defects, makes it the current car and opens the
// inspection on it. Unlike a refused amount, an unknown id also closes the panel.
void GameDebugPopup::StartIdentifyCar()
{
    GameData& game = GameData::Instance();
    const std::string id = Typed(CarIdInput);
    auto model = game.AllCarConfigDic.find(id);
    if (model == game.AllCarConfigDic.end()) {
        Say("txt_debug_refused_id", id);
        ClosePopup();
        return;
    }
    TestLastCarId.Set(id);
    std::vector<std::optional<OpeType>> chosen;
    std::vector<std::string> changes;
    // Each bound picker adds one entry to both lists, which keeps them parallel for
    // PickTestDefects; an unbound one adds to neither. Its index is saved even for "None", so the
    // next opening shows the same choices.
    for (size_t k = 0; k < CarOpeDrops.size(); ++k) {
        auto* drop = CarOpeDrops[k].Get();
        if (!drop)
            continue;
        GameData::CarOpeIndex(int(k)).Set(drop->value());
        auto name = OpeIds.find(drop->Chosen());
        chosen.push_back(name != OpeIds.end() ? OpeTypeFromName(name->second) : std::nullopt);
        auto* change = k < CarOpeChangeDrops.size() ? CarOpeChangeDrops[k].Get() : nullptr;
        const size_t option = change ? size_t(change->value()) : 0;
        // An index outside the options, including a negative one made huge by the cast, becomes
        // empty text, which GetTypeChange reads as 0, no change.
        changes.push_back(option < ChangeOptions.size() ? ChangeOptions[option] : std::string());
    }
    const auto picked = DebugRules::PickTestDefects(chosen, changes, model->second->CanRearGlass);
    // Set before the popup is created, because the popup is handed no car of its own.
    GameData::CurCar = CarData::CreateCarData(id, "", picked.kinds, picked.changes, true);
    if (VukDialogManager::Instance)
        if (auto* popup =
                VukDialogManager::Instance->CreatePopup<GameIdentifyCarPopup>(GameIdentifyCarPopup::TemplatePath)) {
            popup->AutoCheck = false;
            // The inspection fills the screen with its own stage; over the map the display would stand in front of
            // it, so it comes back only when the inspection ends.
            m_HudToInspection = true;
            // Captures nothing of this panel, which is closed just below and may be gone when the
            // inspection ends; FadeHud is therefore called as a static.
            popup->popupDestroyEvent.Add(popup, [](VukPopupBase*) { VukPopupBase::FadeHud(true, true, 1, -1); });
        }
    // Has to follow the setting of m_HudToInspection, which OnDestroy reads to decide whether the
    // display comes back.
    ClosePopup();
}

void GameDebugPopup::SetBuyCars()
{
    // Every id and chance is checked before anything is stored, so that a refusal leaves the old list whole.
    GameData& game = GameData::Instance();
    std::array<std::string, BuyCarCount> ids;
    std::array<float, BuyCarCount> chances{};
    // All three slots must be filled with known car ids: an empty or unknown one ends the command
    // with a toast.
    for (size_t i = 0; i < BuyCarCount; ++i) {
        ids[i] = Typed(BuyCarID[i]);
        if (!game.AllCarConfigDic.contains(ids[i])) {
            Say("txt_debug_refused_id", ids[i]);
            return;
        }
        const auto chance = DebugRules::Chance(Typed(BuyCarObb[i]));
        if (!chance) {
            Say("txt_debug_refused_chance");
            return;
        }
        chances[i] = *chance;
    }
    GameData::CarRandomListType.Set(2);
    for (size_t i = 0; i < BuyCarCount; ++i)
        GameData::DebugCarRandom(int(i)).Set(ids[i]);
    // Chances are kept by car id, so an id typed in two slots ends up with the later chance: 0.2
    // and then 0.5 leaves 0.5 for both.
    for (size_t i = 0; i < BuyCarCount; ++i)
        GameData::DebugCarRandomObb(ids[i]).Set(chances[i]);
    Say("txt_debug_done");
}

void GameDebugPopup::ChangeAbtest()
{
    const std::string group = Typed(AbtestInput);
    // Only the exact letters a to d pass; anything else is named in the toast and the current
    // group stays.
    if (!DebugRules::IsAbtestGroup(group)) {
        Say("txt_debug_refused_group", group);
        return;
    }
    GameData::SetAbtestRes2(true, group, {});
    Say("txt_debug_done");
}
