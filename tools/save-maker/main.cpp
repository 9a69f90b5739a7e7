// Writes a sample save into a folder, ready for `dunmere-play --from`:
//
//     save-maker opening tests/saves/opening
//     save-maker full tests/saves/full
//     save-maker shops tests/saves/shops
//
// "opening" is a new game as the tutorial leaves it when road cars start to be taken in. "full" is a level-14
// dealership with every area built, every model known and a lot full of cars at every stage. "shops" is "full" with
// two side businesses open: the snack stand, and the tyre stall with its manager hired and its till one cycle short of
// full.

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
#include "data/records/SlotSaveData.h"
#include "data/rental/ByworkData.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "framework/keys/VukKeys.h"
#include "framework/save/VukPlayerPrefs.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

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
        for (const auto& info : area->BdInfos)
            info->RefreshSlotsState();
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

} // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"Writes a sample save."};
    std::string kind, out;
    cli.add_option("kind", kind, "opening, full or shops")
        ->required()
        ->check(CLI::IsMember({"opening", "full", "shops"}));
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
    if (kind == "full" || kind == "shops") {
        BuildEverything();
        FillTheLot();
    }
    if (kind == "shops")
        OpenShops();
    game.SaveCarRecord(true);
    game.SaveSlotRecord();
    game.SavePropRecord();
    VukFramework::VukPlayerPrefs::Save();
    engine::Files::Flush();
    std::printf("%s written to %s\n", kind.c_str(), out.c_str());
    return 0;
}
