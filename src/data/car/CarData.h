#pragma once
// One car of the game: owned and moving through the dealership, offered in the buy scene, at auction, in a
// challenge, or on show. CreateCarData makes every car: a drawn condition, prices from the model and star, up to
// eight problems drawn group by group (or the ones the caller names), the work they need and the default parts.
// Owned cars are kept in the car record file; held by shared pointer, since actors and popups keep a car after it
// has left the player's list.

#include "data/building/BuildingTypes.h"
#include "data/car/CarStar.h"
#include "data/car/CarStateType.h"
#include "data/car/OpeData.h"
#include "data/car/PartData.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class CarConfig;
class CarStarConfig;

class CarData {
public:
    using PartMap = tsl::ordered_map<std::string, std::shared_ptr<PartData>>;

    int UniqueIndex = 0;
    std::string Id;
    int ColorIndex = 1;
    // How the car was got, saved as SourceIndex: accepted at the road-side check, bought in the buy scene, a
    // rewarded-video car, brought from the car show, or a recruited car.
    static constexpr int FromRoadCheck = 0, FromBuyScene = 1, FromVideo = 2, FromCarShow = 3, FromRecruit = 4;
    int SourceIndex = FromRoadCheck;
    int RecruitIndex = 0;
    ::CarStar CarStar;
    float BuyPrice = 0;
    float BasePrice = 0;
    float BaseProfit = 0.1f;
    float PriceAdd = 0;
    // Income multiplier per stage of the pipeline, indexed by Stage.
    std::vector<float> Profits = std::vector<float>(StageCount, 0.0f);
    float Market = 0;
    CarStateType State = CarStateType::None;
    std::string AreaId;
    int ParkingSlot = -1;
    int LicenseIndex = 0;
    int CustomerIndex = 0;
    // InstantSale while marked for instant sale (the dealer sale's rewarded offer), NotSpecial otherwise.
    static constexpr int NotSpecial = -1, InstantSale = 1;
    int SpecialState = NotSpecial;
    // At most three repair kinds, and the four clean kinds.
    std::vector<InfoType> Repairs;
    std::vector<InfoType> Cleans;
    std::vector<std::shared_ptr<OpeData>> AllOpeList;
    // By part group, as decimal text.
    PartMap DefaultPartDic;
    PartMap CurPartDic;
    PartMap PreviewPartDic;
    // 0..1000 scales measured by the 3D car; -9999 is not measured yet (or, for the current ones, the default).
    int DefaultBodyHeight = Unmeasured;
    int DefaultWheelWide = Unmeasured;
    int DefaultWheelEulr = Unmeasured;
    int BodyHeight = Unmeasured;
    int WheelWide = Unmeasured;
    int WheelEulr = Unmeasured;
    // -1 an ordinary car; 0 or more the ace car "{Id}_{TrumpIndex}".
    int TrumpIndex = -1;
    bool TrumpPartSave = false;

    // The entries of Profits: the stages of the pipeline that pay for a car.
    enum Stage : int {
        CollectionStage = 0,
        RepairStage = 1,
        CleanStage = 2,
        SellStage = 3,
        LicenseStage = 4,
        StorageStage = 5,
        StageCount = 6
    };
    static constexpr int Unmeasured = -9999;

    // The factory. An empty paint draws one; a given problem list is used as it is, with its effects when given.
    static std::shared_ptr<CarData> CreateCarData(const std::string& carId, const std::string& paintId = "",
                                                  const std::optional<std::vector<OpeType>>& problems = {},
                                                  const std::optional<std::vector<int>>& effects = {},
                                                  bool initRepair = true);
    // A condition; a star <= 0, a km < 0 or a year < 0 is drawn.
    static ::CarStar GetRandomCarStar(int star, int km, int year);
    static int CarStarKey();
    static int CarYears(const ::CarStar& condition);
    static int CarKm(const ::CarStar& condition);

    void Init(const std::string& paintId, const std::optional<std::vector<OpeType>>& problems,
              const std::optional<std::vector<int>>& effects, bool initRepair);
    // False for the models that never get problems.
    bool IsRepair() const;
    void SetState(CarStateType state, const std::string& areaId, int slot, bool save);
    void InitPipData(float buyPrice, float priceAdd, float profit, float market, int source);
    float GetInitProfit() const { return BasePrice * BaseProfit * (1 + Market); }
    float GetSellPrice() const { return PriceAdd + GetInitProfit() * (1 + Profits.at(SellStage)); }
    // Reading or writing past the end grows the list (and asks for a save).
    float GetProfit(int stage);
    void SetProfit(int stage, float value);
    void AddProfit(int stage, float value);
    // No problem is left unfinished.
    bool IsClear() const;
    bool RearEngine() const;
    // False for the model whose hood keeps its own colour.
    bool SetHoodColor() const { return Id != "10605"; }
    std::string GetModelPrefab(const PartData& part) const;
    // Fits an ace car's parts from the rental table once.
    bool CorrectTrumpPartData();

    // The model, or null for a model the tables do not know.
    std::shared_ptr<CarConfig> Config() const;

    // A copy that shares nothing with this car: its problems and parts are copies too.
    std::shared_ptr<CarData> Copy() const;
    nlohmann::ordered_json ToJson() const;
    static std::shared_ptr<CarData> FromJson(const nlohmann::ordered_json& json);

private:
    void InitProblems(const std::optional<std::vector<OpeType>>& problems,
                      const std::optional<std::vector<int>>& effects, bool initRepair);
    void InitWork();
    void InitParts(const std::string& paintId);
    void EnsureStage(int stage);
};
