/*
 * Builds a car from its model, follows it through the areas and turns it into JSON and back.
 * Creation first draws the condition, because the base price depends on its star, then the
 * problems, then the repair kinds that those problems call for, and last the parts. Afterwards the
 * state, the prices and the profit of each stage change in place, and some of these methods save
 * the car record themselves. The sheets in GameData are looked up by id at each use, and a missing
 * row leads to a fallback value or a skipped step.
 */
#include "data/car/CarData.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/CarStarConfig.h"
#include "data/car/ProblemDraw.h"
#include "data/records/JsonFields.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/VukEvents.h"

#include <algorithm>

namespace {

// Models that never get problems, and the rear-engined ones.
const char* const NoProblemModels[] = {"10503", "10602", "10701", "10704"};
const char* const RearEngineModels[] = {"10601", "10604", "10605", "10607", "10702", "10703"};
// The parts every car gets besides its paint, engine and wheel, and the engine bay of a fuel car.
constexpr const char* BodyPart = "50000";
constexpr const char* FuelPart = "90000";

bool Among(const std::string& id, const auto& list)
{
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

bool IsRepairKind(InfoType kind)
{
    // This compares enum numbers, so the repair kinds must stay together from SheetMetal (10) to
    // Wheel (14).
    return int(kind) >= int(InfoType::SheetMetal) && int(kind) <= int(InfoType::Wheel);
}

// Below 100 to tens, below 1000 to hundreds, otherwise to thousands.
int RoundKm(int km)
{
    // Rounding goes down: 87 becomes 80, 870 becomes 800, 12345 becomes 12000, and anything below
    // 10 becomes 0.
    const int step = km < 100 ? 10 : km < 1000 ? 100 : 1000;
    return km - km % step;
}

int DrawFromRange(const std::vector<int>& range)
{
    // A range with fewer than two entries gives 0 instead of reading past its end.
    return range.size() < 2 ? 0 : engine::Random::Int(range[0], range[1]);
}

const CarStarConfig* StarRow(int star)
{
    auto& stars = GameData::Instance().AllCarStarConfigDic;
    auto it = stars.find(star);
    return it != stars.end() ? it->second.get() : nullptr;
}

const CarProblemConfig* ProblemOf(OpeType code)
{
    // Problems are keyed by the name of their code, not its number. The table keeps ownership of
    // the returned row; null means that it has none.
    auto& problems = GameData::Instance().AllCarProblemConfigDic;
    auto it = problems.find(OpeTypeName(code));
    return it != problems.end() ? it->second.get() : nullptr;
}

} // namespace

std::shared_ptr<CarData> CarData::CreateCarData(const std::string& carId, const std::string& paintId,
                                                const std::optional<std::vector<OpeType>>& problems,
                                                const std::optional<std::vector<int>>& effects, bool initRepair)
{
    auto car = std::make_shared<CarData>();
    car->Id = carId;
    // A star of 0 and the two -1 values ask for a random draw of each.
    car->CarStar = GetRandomCarStar(0, -1, -1);
    // An unknown model still yields a car; it only lacks a brand here, and Init() copes with the
    // missing row.
    if (auto config = car->Config())
        car->CarStar.Brand = config->CarName();
    else
        engine::log::Error("car model {} is not in the car sheet", carId);
    car->Init(paintId, problems, effects, initRepair);
    return car;
}

::CarStar CarData::GetRandomCarStar(int star, int km, int year)
{
    ::CarStar condition;
    // The star must be settled first, since the years and kilometres are drawn from that star's
    // row. A given year or km of 0 is kept; only a negative one is drawn.
    condition.Star = star <= 0 ? CarStarKey() : star;
    condition.Years = year >= 0 ? year : CarYears(condition);
    condition.Km = km >= 0 ? km : CarKm(condition);
    // 45000 km over 4 years gives 11250 a year. A car of 0 years takes its whole distance, which
    // also avoids a division by zero.
    condition.YearKm = condition.Years >= 1 ? condition.Km / condition.Years : condition.Km;
    return condition;
}

int CarData::CarStarKey()
{
    auto& stars = GameData::Instance().AllCarStarConfigDic;
    int total = 0;
    for (auto& [star, row] : stars)
        total += row->Weight;
    // Without any weight there is nothing to draw from, so the star is 0.
    if (total <= 0)
        return 0;
    const int r = engine::Random::Int(0, total - 1);
    // The running sum picks a star in proportion to its weight. With weights 50, 30 and 20 and r =
    // 60, the first sum of 50 is not above 60, but the second, 80, is, so the second star is
    // taken. A star of weight 0 never raises the sum and is never picked.
    int sum = 0;
    for (auto& [star, row] : stars) {
        sum += row->Weight;
        if (sum > r)
            return star;
    }
    return 0;
}

int CarData::CarYears(const ::CarStar& condition)
{
    const CarStarConfig* row = StarRow(condition.Star);
    return row ? DrawFromRange(row->YearsRange) : 0;
}

int CarData::CarKm(const ::CarStar& condition)
{
    const CarStarConfig* row = StarRow(condition.Star);
    return row ? RoundKm(DrawFromRange(row->KmRange)) : 0;
}

void CarData::Init(const std::string& paintId, const std::optional<std::vector<OpeType>>& problems,
                   const std::optional<std::vector<int>>& effects, bool initRepair)
{
    // Problems are appended later, so a repeated Init() must start from an empty list.
    AllOpeList.clear();
    auto config = Config();
    const CarStarConfig* star = StarRow(CarStar.Star);
    // The star's Profit is a percentage: a price of 20000 at 80 gives 16000. The base price is 0
    // when either row is missing, while BaseProfit then keeps the value it had.
    BasePrice = config && star ? config->Price * (float(star->Profit) / 100) : 0;
    BaseProfit = config ? config->Profit : BaseProfit;
    // InitWork() reads the problems that this call leaves behind, so the two can't change places.
    InitProblems(problems, effects, initRepair);
    InitWork();
    InitParts(paintId);
}

void CarData::InitProblems(const std::optional<std::vector<OpeType>>& problems,
                           const std::optional<std::vector<int>>& effects, bool initRepair)
{
    auto config = Config();
    // A model that never gets problems, a call with initRepair off or an unknown model ends here
    // with an empty list, and so without repair kinds.
    if (!IsRepair() || !initRepair || !config)
        return;
    // A given list replaces the random draw. An empty list counts as none given, so it doesn't
    // produce a car without problems.
    if (problems && !problems->empty()) {
        for (size_t i = 0; i < problems->size(); ++i) {
            auto ope = std::make_shared<OpeData>();
            ope->Type = (*problems)[i];
            ope->InitIndex(Id);
            const CarProblemConfig* row = ProblemOf(ope->Type);
            // Effects belong to problems by position. When the effect list is shorter, the
            // remaining problems take the default from their own row.
            if (effects && i < effects->size()) {
                ope->IdentifyType = (*effects)[i];
                engine::log::Info("given effect {} for {}", ope->IdentifyType, OpeTypeName(ope->Type));
            } else {
                // Falling is tested first, so a problem that can both fall and rise gets 2. One
                // that can do neither, or has no row, gets 0.
                ope->IdentifyType = row && row->CanFall() ? 2 : row && row->CanRise() ? 1 : 0;
            }
            AllOpeList.push_back(ope);
        }
        return;
    }
    const ProblemDraw::Car car{.hasRearGlass = config->CanRearGlass,
                               .electric = config->CarType != CarConfig::FuelCar,
                               .challenge = GameData::CarRandomListType.Get() == 1};
    // The draw gets ProblemOf as its lookup, so it reads the same problem table as the rest of the
    // class.
    for (auto& [code, effect] : ProblemDraw::Draw(car, ProblemOf)) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = code;
        ope->IdentifyType = effect;
        ope->InitIndex(Id);
        AllOpeList.push_back(ope);
    }
}

void CarData::InitWork()
{
    constexpr size_t MostRepairKinds = 3;
    std::vector<InfoType> kinds;
    // Kinds are kept in the order they first appear. Duplicates, problems without a row and
    // problems handled by other than repair work add nothing.
    for (auto& ope : AllOpeList)
        if (const CarProblemConfig* row = ProblemOf(ope->Type))
            if (IsRepairKind(row->HandlerType) &&
                std::find(kinds.begin(), kinds.end(), row->HandlerType) == kinds.end())
                kinds.push_back(row->HandlerType);
    if (kinds.size() > MostRepairKinds) {
        // Three of them at random, in random order.
        std::vector<std::pair<float, InfoType>> keyed;
        keyed.reserve(kinds.size());
        for (InfoType kind : kinds)
            keyed.emplace_back(engine::Random::Value() * 1000, kind);
        // Each kind has its random key before the sort begins; a comparison that drew numbers
        // itself would break the consistent order that sorting requires.
        std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
        kinds.clear();
        for (size_t i = 0; i < MostRepairKinds; ++i)
            kinds.push_back(keyed[i].second);
    }
    Repairs = kinds;
    // The clean kinds don't depend on the problems: each car gets these four, in this order.
    Cleans = {InfoType::Bubble, InfoType::Water, InfoType::Wipe, InfoType::Seat};
}

void CarData::InitParts(const std::string& paintId)
{
    auto config = Config();
    const auto& paints = GameData::ColorPartIds;
    // A paint is drawn only when none was given, and the colour list must then have an entry.
    std::vector<std::string> ids = {
        !paintId.empty() ? paintId : paints[size_t(engine::Random::Index(int(paints.size())))], BodyPart};
    // An electric car, or one of an unknown model, gets neither the fuel part nor an engine.
    if (config && config->CarType == CarConfig::FuelCar) {
        ids.push_back(FuelPart);
        if (!config->DefaultEngine.empty())
            ids.push_back(config->DefaultEngine);
    }
    if (config && !config->DefaultWheel.empty())
        ids.push_back(config->DefaultWheel);
    auto& table = GameData::Instance().PartDataAllDic;
    for (const std::string& id : ids) {
        auto found = table.find(id);
        if (found == table.end())
            continue;
        // The scores are set to zero on a copy, because the table's part is shared and would
        // otherwise lose its own.
        auto part = found->second->Copy();
        for (auto it = part->AllScoreDic.begin(); it != part->AllScoreDic.end(); ++it)
            it.value() = 0;
        if (part->Type != PartType::WheelHub && part->Type != PartType::Engine)
            part->Order = -1;
        const std::string group = std::to_string(part->Group);
        // Both maps hold the same object, so a change made through one shows in the other until
        // the car is copied or loaded from JSON. When two ids share a group, the later one
        // replaces the earlier.
        DefaultPartDic[group] = part;
        CurPartDic[group] = part;
    }
}

bool CarData::IsRepair() const
{
    return !Among(Id, NoProblemModels);
}

bool CarData::RearEngine() const
{
    return Among(Id, RearEngineModels);
}

void CarData::SetState(CarStateType state, const std::string& areaId, int slot, bool save)
{
    AreaId = areaId;
    State = state;
    ParkingSlot = slot;
    // Listeners find the new area, state and slot already on the car. The save comes after them,
    // so it also covers what they change on it; with save off, this method writes nothing itself.
    VukFramework::VukEvents::ChangeCarStateAc.Raise(state, areaId);
    if (save)
        GameData::Instance().SaveCarRecord(false);
}

void CarData::InitPipData(float buyPrice, float priceAdd, float profit, float market, int source)
{
    // The source is set only while it still has the road-check value, so one assigned earlier
    // survives this call.
    if (SourceIndex == FromRoadCheck)
        SourceIndex = source;
    BuyPrice = buyPrice;
    PriceAdd = priceAdd;
    Market = market;
    // The list must reach this stage before it is indexed. If it has to grow, it saves once before
    // the profit is written; the save at the end covers the final values.
    EnsureStage(CollectionStage);
    Profits[CollectionStage] = profit;
    GameData::Instance().SaveCarRecord(false);
}

void CarData::EnsureStage(int stage)
{
    // The list only grows: with 3 entries, stage 4 makes it 5 long, the new ones at 0. A negative
    // stage does nothing, and a stage that is already there causes no save.
    if (stage >= 0 && stage >= int(Profits.size())) {
        Profits.resize(size_t(stage) + 1, 0.0f);
        GameData::Instance().SaveCarRecord(false);
    }
}

float CarData::GetProfit(int stage)
{
    if (stage < 0)
        return 0;
    // Reading a stage that has no entry yet creates it and saves the record, which is why this
    // getter is not const.
    EnsureStage(stage);
    return Profits[size_t(stage)];
}

void CarData::SetProfit(int stage, float value)
{
    if (stage < 0)
        return;
    EnsureStage(stage);
    // The new value is not saved here. A save happens only when the list grows, and that comes
    // before this write, so the caller must see to saving it.
    Profits[size_t(stage)] = value;
}

void CarData::AddProfit(int stage, float value)
{
    if (stage < 0)
        return;
    // A stage without an entry starts at 0, so the first amount added becomes its value. As in
    // SetProfit(), saving the result is left to the caller.
    EnsureStage(stage);
    Profits[size_t(stage)] += value;
}

bool CarData::IsClear() const
{
    // An empty list passes, so a car without problems counts as clear.
    return std::all_of(AllOpeList.begin(), AllOpeList.end(), [](auto& ope) { return ope->IsFinished; });
}

std::string CarData::GetModelPrefab(const PartData& part) const
{
    // These four types have one model for all cars. Other parts are kept by car model: part 60001
    // on car 10503 gives "_Refit/10503/Refit_60001".
    switch (part.Type) {
    case PartType::WheelHub:
    case PartType::Engine:
    case PartType::ExhaustPipe:
    case PartType::WheelTyre: return "_Refit/Refit_" + part.Id;
    default: return "_Refit/" + Id + "/Refit_" + part.Id;
    }
}

bool CarData::CorrectTrumpPartData()
{
    // A negative index means there is nothing to apply, and the flag keeps the parts from being
    // applied twice. The result is true only for the call that applied them.
    if (TrumpPartSave || TrumpIndex < 0)
        return false;
    // A missing rental row leaves the flag unset, so a later call tries again.
    auto rental = GameData::Instance().GetCarRentalData(Id, TrumpIndex);
    if (!rental)
        return false;
    auto& table = GameData::Instance().PartDataAllDic;
    for (auto& [group, partId] : rental->RefitPartDic) {
        auto part = table.find(partId);
        if (part == table.end())
            continue;
        // The table's own part, shared, not a copy.
        CurPartDic[group] = part->second;
        // A part changed in place through this car would change for the table and for every holder
        // of it; take a copy before editing one.
        DefaultPartDic[group] = part->second;
    }
    // The flag is set even when some part ids were not in the table, so those are not tried again.
    TrumpPartSave = true;
    return true;
}

std::shared_ptr<CarConfig> CarData::Config() const
{
    auto& cars = GameData::Instance().AllCarConfigDic;
    auto it = cars.find(Id);
    return it != cars.end() ? it->second : nullptr;
}

namespace {

using Json = nlohmann::ordered_json;

Json PartsJson(const CarData::PartMap& parts)
{
    // Starting from an object keeps an empty map as {} and not null, which ReadParts() would
    // ignore. Null parts are left out.
    Json json = Json::object();
    for (auto& [group, part] : parts)
        if (part)
            json[group] = part->ToJson();
    return json;
}

void ReadParts(const Json& json, const char* name, CarData::PartMap& parts)
{
    // A missing or malformed entry leaves the map as it was, and a part that can't be read is
    // skipped without losing the others.
    auto it = json.find(name);
    if (it == json.end() || !it->is_object())
        return;
    for (auto& [group, value] : it->items())
        if (auto part = PartData::FromJson(value))
            parts[group] = part;
}

Json KindsJson(const std::vector<InfoType>& kinds)
{
    Json json = Json::array();
    // Kinds are saved as their enum numbers, so renumbering InfoType would change the meaning of
    // existing saves.
    for (InfoType kind : kinds)
        json.push_back(int(kind));
    return json;
}

void ReadKinds(const Json& json, const char* name, std::vector<InfoType>& kinds)
{
    auto it = json.find(name);
    if (it == json.end() || !it->is_array())
        return;
    // The old list is dropped only once a proper array is found. Entries that are not whole
    // numbers are skipped, but a number is not checked against the known kinds.
    kinds.clear();
    for (auto& value : *it)
        if (value.is_number_integer())
            kinds.push_back(InfoType(value.get<int>()));
}

} // namespace

std::shared_ptr<CarData> CarData::Copy() const
{
    // This first copy still shares its problems and parts with the original; the loops below
    // replace them with objects of its own.
    auto car = std::make_shared<CarData>(*this);
    for (auto& ope : car->AllOpeList)
        if (ope)
            ope = std::make_shared<OpeData>(*ope);
    // Each map is copied on its own, so a part that the default and current maps shared becomes
    // two separate parts in the copy.
    for (PartMap* parts : {&car->DefaultPartDic, &car->CurPartDic, &car->PreviewPartDic})
        for (auto it = parts->begin(); it != parts->end(); ++it)
            if (it->second)
                it.value() = it->second->Copy();
    return car;
}

Json CarData::ToJson() const
{
    Json profits = Json::array();
    for (float p : Profits)
        profits.push_back(JsonFields::Number(p));
    Json problems = Json::array();
    for (auto& ope : AllOpeList)
        problems.push_back(ope->ToJson());
    // These names are the save format, and FromJson() looks for the same ones; a name changed on
    // one side only would lose that value on loading.
    return {{"UniqueIndex", UniqueIndex},
            {"Id", JsonFields::NullableText(Id)},
            {"ColorIndex", ColorIndex},
            {"SourceIndex", SourceIndex},
            {"RecruitIndex", RecruitIndex},
            {"CarStar", CarStar.ToJson()},
            {"BuyPrice", JsonFields::Number(BuyPrice)},
            {"BasePrice", JsonFields::Number(BasePrice)},
            {"BaseProfit", JsonFields::Number(BaseProfit)},
            {"PriceAdd", JsonFields::Number(PriceAdd)},
            {"Profits", std::move(profits)},
            {"Market", JsonFields::Number(Market)},
            {"State", int(State)},
            {"AreaId", JsonFields::NullableText(AreaId)},
            {"ParkingSlot", ParkingSlot},
            {"LicenseIndex", LicenseIndex},
            {"CustomerIndex", CustomerIndex},
            {"SpecialState", SpecialState},
            {"Repairs", KindsJson(Repairs)},
            {"Cleans", KindsJson(Cleans)},
            {"AllOpeList", std::move(problems)},
            {"DefaultPartDic", PartsJson(DefaultPartDic)},
            {"CurPartDic", PartsJson(CurPartDic)},
            {"PreviewPartDic", PartsJson(PreviewPartDic)},
            {"DefaultBodyHeight", DefaultBodyHeight},
            {"DefaultWheelWide", DefaultWheelWide},
            {"DefaultWheelEulr", DefaultWheelEulr},
            {"BodyHeight", BodyHeight},
            {"WheelWide", WheelWide},
            {"WheelEulr", WheelEulr},
            {"TrumpIndex", TrumpIndex},
            {"TrumpPartSave", TrumpPartSave}};
}

std::shared_ptr<CarData> CarData::FromJson(const Json& json)
{
    // Only a value that is no object is refused as a whole; damage inside the lists and part maps
    // costs just the entries concerned.
    if (!json.is_object())
        return nullptr;
    auto car = std::make_shared<CarData>();
    JsonFields::Read(json, "UniqueIndex", car->UniqueIndex);
    JsonFields::Read(json, "Id", car->Id);
    JsonFields::Read(json, "ColorIndex", car->ColorIndex);
    JsonFields::Read(json, "SourceIndex", car->SourceIndex);
    JsonFields::Read(json, "RecruitIndex", car->RecruitIndex);
    if (auto star = json.find("CarStar"); star != json.end() && star->is_object())
        car->CarStar.ReadJson(*star);
    JsonFields::Read(json, "BuyPrice", car->BuyPrice);
    JsonFields::Read(json, "BasePrice", car->BasePrice);
    JsonFields::Read(json, "BaseProfit", car->BaseProfit);
    JsonFields::Read(json, "PriceAdd", car->PriceAdd);
    if (auto profits = json.find("Profits"); profits != json.end() && profits->is_array()) {
        car->Profits.clear();
        // A bad entry becomes 0 and is not skipped, because the position is the stage: 120, null,
        // 30 reads as 120, 0, 30.
        for (auto& p : *profits)
            car->Profits.push_back(p.is_number() && std::isfinite(p.get<double>()) ? float(p.get<double>()) : 0.0f);
        // Every stage has its entry, whatever an older file kept.
        if (car->Profits.size() < StageCount)
            car->Profits.resize(StageCount, 0.0f);
    }
    JsonFields::Read(json, "Market", car->Market);
    // The state is saved as a number, so it is read into an int and then cast; 0 stands when the
    // file has none.
    int state = 0;
    JsonFields::Read(json, "State", state);
    car->State = CarStateType(state);
    JsonFields::Read(json, "AreaId", car->AreaId);
    JsonFields::Read(json, "ParkingSlot", car->ParkingSlot);
    JsonFields::Read(json, "LicenseIndex", car->LicenseIndex);
    JsonFields::Read(json, "CustomerIndex", car->CustomerIndex);
    JsonFields::Read(json, "SpecialState", car->SpecialState);
    ReadKinds(json, "Repairs", car->Repairs);
    ReadKinds(json, "Cleans", car->Cleans);
    // A problem that can't be read is dropped with a warning, and the car loads with the rest.
    if (auto problems = json.find("AllOpeList"); problems != json.end() && problems->is_array())
        for (auto& item : *problems) {
            if (auto ope = OpeData::FromJson(item))
                car->AllOpeList.push_back(ope);
            else
                engine::log::Warn("car {}: a saved problem of no known code was dropped", car->UniqueIndex);
        }
    // Each map builds its own parts, so the default and current parts of a loaded car are separate
    // objects, unlike those of a new car.
    ReadParts(json, "DefaultPartDic", car->DefaultPartDic);
    ReadParts(json, "CurPartDic", car->CurPartDic);
    ReadParts(json, "PreviewPartDic", car->PreviewPartDic);
    JsonFields::Read(json, "DefaultBodyHeight", car->DefaultBodyHeight);
    JsonFields::Read(json, "DefaultWheelWide", car->DefaultWheelWide);
    JsonFields::Read(json, "DefaultWheelEulr", car->DefaultWheelEulr);
    JsonFields::Read(json, "BodyHeight", car->BodyHeight);
    JsonFields::Read(json, "WheelWide", car->WheelWide);
    JsonFields::Read(json, "WheelEulr", car->WheelEulr);
    JsonFields::Read(json, "TrumpIndex", car->TrumpIndex);
    // Restoring this flag keeps CorrectTrumpPartData() from replacing the parts just loaded.
    JsonFields::Read(json, "TrumpPartSave", car->TrumpPartSave);
    return car;
}
