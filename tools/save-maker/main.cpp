// Writes a sample save into a folder, ready for `dunmere-play --from`:
//
//     save-maker opening tests/saves/opening
//     save-maker midgame tests/saves/midgame
//     save-maker full tests/saves/full
//     save-maker staff tests/saves/staff
//     save-maker shops tests/saves/shops
//     save-maker sure-stops tests/saves/sure-stops
//     save-maker no-stops tests/saves/no-stops
//     save-maker challenge tests/saves/challenge
//     save-maker rental tests/saves/rental
//     save-maker hire tests/saves/hire
//     save-maker props tests/saves/props
//
// "opening" is a new game as the tutorial leaves it when road cars start to be taken in. "midgame" is a level-5
// dealership some hours on: the second rooms, storage and plates open, the first areas upgraded part way, two side
// businesses opened and the plant still shut. "full" is a level-14 dealership with every area built, every model
// known and a lot full of cars at every stage. "staff" is "full" with the office's staff and two counters' own
// employees hired. "shops" is "full" with two side businesses open: the snack stand, and the tyre stall with its
// manager hired and its till one cycle short of full. "sure-stops" and "no-stops" are "full" with the buy scene's
// cars from its debug list, three known models that every stop attempt catches, or that none does. "challenge" is
// "full" with the first challenge level under way. "rental" is "full" with four ace cars owned for hire, renting
// and cooling, with rent waiting. "hire" is "full" with cars for hire owned in every star, the whole first star
// among them, in both phases and with rent waiting, and the cooling employee hired. "props" is "full" with seven of
// the lucky badge's eight parts owned (the first one's gems claimed) and four finds waiting at storage: a crate that
// holds the eighth part, a racing seat, an antique key and a crate of cash.

#include "app/OpeningState.h"
#include "data/DataHooks.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/props/PropData.h"
#include "data/props/PropSaveData.h"
#include "data/records/SlotSaveData.h"
#include "data/rental/ByworkData.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "framework/keys/VukKeys.h"
#include "framework/save/VukPlayerPrefs.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <map>

namespace {

constexpr int TopLevel = 14;
constexpr int FullStar = 3;
constexpr float FullCash = 5e8f;

// Every area built to the end of its third star, with its items at their top level of that star.
void BuildEverything()
{
    GameData& game = GameData::Instance();
    for (const auto& [id, area] : game.AllBdAreaDic) {
        const auto config = area->Config();
        int level = 1;
        if (config)
            if (auto top = config->BdStarMaxLvDic.find(StarType(FullStar)); top != config->BdStarMaxLvDic.end())
                level = std::max(1, top->second);
        area->SetLv(level);
        area->SetStar(FullStar);
        for (const auto& info : area->BdInfos)
            if (auto items = info->Config())
                info->SetLv(std::max(0, items->GetStarMaxLv(StarType(FullStar))));
        area->SetCurOrder(area->CurOrderOfLevels());
        for (const auto& info : area->BdInfos) {
            info->SetStarLv(info->StarLvOfLevel());
            info->RefreshSlotsState();
        }
    }
    for (const auto& [id, model] : game.AllCarConfigDic) {
        game.SetCarLock(id, 3);
        if (auto book = game.AllCarIllustratedHandbookDic.find(id); book != game.AllCarIllustratedHandbookDic.end())
            if (book->second->Lv() < 1)
                book->second->SetLv(1);
    }
    // The dealership level is both a currency of its own and a saved value.
    GameData::Level.Set(TopLevel);
    VukFramework::VukKeys::SetCurrency("Level", TopLevel);
    VukFramework::VukKeys::SetCurrency("Cash", FullCash);
}

constexpr int MidLevel = 5;

// Buys the area's next `steps` upgrade steps as the upgrade popup does: each step is the item row with the next
// order; completing a level row raises the area level, and a row of a higher star raises the star. Stops at a step
// the dealer level does not allow yet.
void BuySteps(const BdArea& area, int steps)
{
    const auto config = area.Config();
    if (!config)
        return;
    for (int s = 0; s < steps; ++s) {
        const auto level = config->GetBdAreaLv(area.Lv());
        if (!level || GameData::Level.Get() < level->LimitLv)
            return;
        std::shared_ptr<BdInfo> next;
        int nextOrder = 0;
        for (const auto& info : area.BdInfos)
            if (auto items = info->Config())
                if (auto row = items->GetBdLv(info->Lv()); row && items->GetBdLv(info->Lv() + 1) &&
                                                           row->Order > area.CurOrder() &&
                                                           (!next || row->Order < nextOrder)) {
                    next = info;
                    nextOrder = row->Order;
                }
        if (!next)
            return;
        area.SetCurOrder(nextOrder);
        next->SetLv(next->Lv() + 1);
        next->SetStarLv(next->StarLv() + 1);
        if (area.CurOrder() < level->LevelNum)
            continue;
        if (area.Lv() < int(config->BdAreaLvDic.size()))
            area.SetLv(level->Lv + 1);
        if (area.Star() < int(level->SelfStar)) {
            area.SetStar(area.Star() + 1);
            for (const auto& info : area.BdInfos)
                info->SetStarLv(0);
        }
    }
    for (const auto& info : area.BdInfos)
        info->RefreshSlotsState();
}

// Some hours on: the storage area, the second repair and clean rooms and the plates opened, the first areas upgraded
// part way, the coffee bar and the snack stand open, the plant and the later rooms still shut; the models up to the
// dealer level known.
void BuildMidgame()
{
    GameData& game = GameData::Instance();
    GameData::Level.Set(MidLevel);
    VukFramework::VukKeys::SetCurrency("Level", MidLevel);
    for (const char* id : {"50000", "21000", "60000", "31000"})
        if (const auto& area = game.AllBdAreaDic.at(id); area->IsLock()) {
            area->SetLv(1);
            area->SetStar(1);
        }
    const std::pair<const char*, int> upgrades[] = {{"10000", 6}, {"20000", 5}, {"30000", 5}, {"40000", 6},
                                                    {"50000", 2}, {"21000", 2}, {"60000", 2}, {"90000", 3}};
    for (const auto& [id, steps] : upgrades)
        BuySteps(*game.AllBdAreaDic.at(id), steps);
    for (const char* id : {"104000", "100000"})
        if (auto it = game.AllByworkDataDic.find(id); it != game.AllByworkDataDic.end() && it->second->IsLock())
            it->second->SetLv(1);
    for (const auto& [id, model] : game.AllCarConfigDic) {
        if (model->UnlockLv > MidLevel || model->CarStar > 2 || !model->CanUse())
            continue;
        game.SetCarLock(id, 3);
        if (auto book = game.AllCarIllustratedHandbookDic.find(id); book != game.AllCarIllustratedHandbookDic.end())
            if (book->second->Lv() < 1)
                book->second->SetLv(1);
    }
    VukFramework::VukKeys::SetCurrency("Cash", 48000);
    VukFramework::VukKeys::SetCurrency("Gem", 120);
    VukFramework::VukKeys::SetCurrency("Steel", 35);
}

// A car of a model of the given star, owned and standing at a stage.
std::shared_ptr<CarData> Car(int star, CarStateType state, const std::string& areaId, int bay)
{
    GameData& game = GameData::Instance();
    std::vector<std::string> models;
    for (const auto& [id, model] : game.AllCarConfigDic)
        if (model->CarStar == star)
            models.push_back(id);
    auto car = CarData::CreateCarData(models.at(size_t(engine::Random::Index(int(models.size())))));
    game.GetCar(car);
    car->InitPipData(0, 0, 0.1f, 0, 0);
    car->SetState(state, areaId, bay, false);
    return car;
}

// A busy lot: cars waiting and finished in the yard, waiting at storage, in every room's bays and service slots,
// on sale with their timers and waiting for their plates.
// A lot at work: cars in the yard, waiting at storage, in the rooms and on sale.
void FillTheMidgameLot()
{
    GameData& game = GameData::Instance();
    for (int bay = 0; bay < 3; ++bay)
        Car(1, bay == 0 ? CarStateType::EndToArea : CarStateType::WaitToArea, "10000", bay);
    Car(2, CarStateType::WaitToArea, "50000", -1);
    Car(1, CarStateType::OnArea, "20000", -1);
    Car(2, CarStateType::WaitToArea, "21000", 0);
    Car(1, CarStateType::OnArea, "30000", -1);
    for (int bay = 0; bay < 2; ++bay) {
        Car(1 + bay, bay == 0 ? CarStateType::OnArea : CarStateType::WaitToArea, "40000", bay);
        game.SlotSaveData->SellTimeDic["40003_" + std::to_string(bay)] = bay == 0 ? 0 : 12;
    }
}

void FillTheLot()
{
    GameData& game = GameData::Instance();
    for (int bay = 0; bay < 5; ++bay)
        Car(1 + bay % 4, bay < 2 ? CarStateType::EndToArea : CarStateType::WaitToArea, "10000", bay);
    for (int i = 0; i < 3; ++i)
        Car(2 + i % 3, CarStateType::WaitToArea, "50000", -1);
    for (const char* room : {"20000", "21000"}) {
        Car(3, CarStateType::OnArea, room, -1);
        Car(2, CarStateType::WaitToArea, room, 0);
    }
    for (const char* room : {"30000", "31000", "32000"}) {
        Car(2, CarStateType::OnArea, room, -1);
        Car(4, CarStateType::WaitToArea, room, 1);
    }
    for (int bay = 0; bay < 8; ++bay) {
        auto car = Car(1 + bay % 5, bay < 3 ? CarStateType::OnArea : CarStateType::WaitToArea, "40000", bay);
        game.SlotSaveData->SellTimeDic["40003_" + std::to_string(bay)] = bay < 3 ? 0 : float(5 + bay * 3);
    }
    for (int i = 0; i < 2; ++i) {
        auto car = Car(3, CarStateType::WaitToArea, "60000", -1);
        car->LicenseIndex = GameData::AllLicenseCar.Get();
        GameData::AllLicenseCar.Set(car->LicenseIndex + 1);
    }
}

// The office's four staff and two counters' own employees hired, so that the office seats its staff and the wash
// bay and the yard show theirs.
void HireStaff()
{
    auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    for (const char* id : {"10010", "10018", "10019", "10021", "10000", "10003"})
        if (auto it = employees.find(id); it != employees.end())
            it->second->SetLv(1);
}

// Two side businesses open, one of them run by its manager, and gems for more.
void OpenShops()
{
    GameData& game = GameData::Instance();
    game.AllByworkDataDic.at("100000")->SetLv(1);
    const auto& tyres = game.AllByworkDataDic.at("101000");
    tyres->SetLv(2);
    tyres->SetNowEarningsTime(1740);
    game.AllSpecialEmployeeDic.at(tyres->RoleId)->SetLv(1);
    VukFramework::VukKeys::SetCurrency("Gem", 500);
}

// The buy scene's debug list: three known models, each stopped with the given chance, so that a roadside's stops
// come out the same whatever the random draws before them.
void DebugRoadside(float chance)
{
    GameData::CarRandomListType.Set(2);
    const char* cars[] = {"10102", "10202", "10210"};
    for (int i = 0; i < 3; ++i) {
        GameData::DebugCarRandom(i).Set(cars[i]);
        GameData::DebugCarRandomObb(cars[i]).Set(chance);
    }
}

// A challenge under way: the first level's car and dialog, as its go button leaves them.
void StartChallenge()
{
    GameData::CarRandomListType.Set(1);
    GameData::ChallengeLevel.Set("Level_1");
    GameData::ChallengeLevelCar.Set("10212");
    GameData::ChallengeLevelAwardCar.Set("10212_1");
}

// Four ace cars owned: two renting (one a few seconds from the end of its rental, with two rentals banked), one
// cooling, one just started; the rest of the aces not owned.
void OwnHireCars()
{
    struct Owned {
        const char* id;
        bool cooling;
        float schedule;
        float banked;
    };
    const Owned cars[] = {{"10101_1", false, 590, 1200},
                          {"10102_1", true, 100, 600},
                          {"10202_1", false, 0, 0},
                          {"10701_1", false, 300, 0}};
    auto& rentals = GameData::Instance().AllCarRentalDataDic;
    for (const Owned& c : cars) {
        const auto& car = rentals.at(c.id);
        car->SetIsLock(true);
        car->SetCarRentalState(c.cooling);
        car->SetNowSchedule(c.schedule);
        car->SetNowGetEarnings(c.banked);
    }
}

// Cars for hire: every car of the first star, so that its rent is tripled, and the first two of each other star;
// each third one back in service, the rest out at different points of their hire, some with rent waiting. The
// employee who shortens the service is hired.
void OwnCarsForHire()
{
    std::map<int, int> owned;
    for (const auto& [id, car] : GameData::Instance().AllCarRentalDataDic) {
        if (!car->IsRental() || (car->CarStar > 1 && owned[car->CarStar] >= 2))
            continue;
        const int n = owned[car->CarStar]++;
        car->SetIsLock(true);
        car->SetNowGetEarnings(0);
        if (n % 3 == 2) {
            car->SetCarRentalState(true);
            car->SetNowSchedule(float(60 + 40 * n));
        } else {
            car->SetNowSchedule(float(90 + 110 * n % 500));
        }
        car->SetNowGetEarnings(float(600 * (n % 3)));
        car->SetIsAddItion(car->CarStar == 1 ? 1 : 0);
    }
    GameData::Instance().AllSpecialEmployeeDic.at("10008")->SetLv(2);
}

// Seven parts of the lucky badge owned, the first one's gems claimed; waiting, front first: a crate holding the
// eighth part, two props to sell, and a crate of cash.
void StockStorageFinds()
{
    GameData& game = GameData::Instance();
    for (int piece = 40001; piece <= 40007; ++piece)
        game.GetProp(PropData::CreatePropData(piece), 1);
    game.PropSaveData->AllPropList.front()->GetReward = 1;
    const std::pair<int, int> waiting[] = {{10001, 39}, {20007, 0}, {20020, 0}, {10002, 1}};
    for (auto [id, content] : waiting) {
        auto prop = PropData::CreatePropData(id);
        if (content > 0)
            prop->BoxLotteryId = content;
        game.GetWaitProp(prop);
    }
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"Writes a sample save."};
    std::string kind, out;
    cli.add_option("kind", kind,
                   "opening, midgame, full, staff, shops, sure-stops, no-stops, challenge, rental, hire or props")
        ->required()
        ->check(CLI::IsMember({"opening", "midgame", "full", "staff", "shops", "sure-stops", "no-stops", "challenge",
                               "rental", "hire", "props"}));
    cli.add_option("folder", out, "where to write it")->required();
    CLI11_PARSE(cli, argc, argv);

    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    engine::DataFolder::Use(out);
    engine::Random::Seed(7);
    // The dealer levels are read up to the game's highest, which the game manager gives when it runs.
    DataHooks::GameMaxLv = [] { return TopLevel; };
    GameData& game = GameData::Instance();
    game.InitGameOrStop();
    app::ApplyOpeningState();
    if (kind == "midgame") {
        BuildMidgame();
        FillTheMidgameLot();
    }
    const bool roadside = kind == "sure-stops" || kind == "no-stops" || kind == "challenge";
    if (kind == "full" || kind == "staff" || kind == "shops" || kind == "rental" || kind == "hire" || kind == "props" ||
        roadside) {
        BuildEverything();
        FillTheLot();
    }
    if (kind == "staff")
        HireStaff();
    if (kind == "shops")
        OpenShops();
    if (kind == "sure-stops" || kind == "no-stops")
        DebugRoadside(kind == "sure-stops" ? 1.0f : 0.0f);
    if (kind == "challenge")
        StartChallenge();
    if (kind == "rental")
        OwnHireCars();
    if (kind == "hire")
        OwnCarsForHire();
    if (kind == "props")
        StockStorageFinds();
    // Signed in for a long while ahead of the play tool's clock, so that no scenario meets the calendar unasked;
    // those of the sign-in set the time back.
    VukFramework::VukKeys::SetSpeBtnDailyTime(VukFramework::SpecialBtnId::DailyBouns,
                                              *engine::DateTime::From(2027, 6, 15, 10, 0, 0));
    game.SaveSlotRecord();
    game.SavePropRecord();
    game.SaveCarRecord(true);
    VukFramework::VukPlayerPrefs::Save();
    engine::Files::Flush();
    std::printf("%s written to %s\n", kind.c_str(), out.c_str());
    return 0;
}
