/*
 * Drives GameData's car, prop and slot record files through their whole life: first creation,
 * saving, reloading, and recovery from damaged or odd content. A test changes the records in
 * memory, asks for a save, then checks either the JSON on disk or the objects that a simulated
 * restart loads back. Saves are queued, so engine::Files must be flushed before a file is read or
 * writes are counted; the helpers do this. GameData is a singleton, so a restart means a reset
 * followed by loading the three records again. The number conversion test needs none of this and
 * calls JsonFields directly.
 */
#include "DataFixture.h"
#include "data/car/CarData.h"
#include "data/props/PropSaveData.h"
#include "data/records/CarSaveData.h"
#include "data/records/JsonFields.h"
#include "data/records/SlotSaveData.h"
#include "engine/core/Log.h"
#include "framework/VukEvents.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

class RecordFiles : public DataFixture {
protected:
    // Flushes first, because a save that is still queued would leave the old text on disk. A file
    // that cannot be read gives an empty string, not an error.
    std::string FileText(const char* name)
    {
        engine::Files::Flush();
        return engine::Files::Read(folder / name).value_or("");
    }
    // Parsing throws on empty text, so a missing file fails the calling test here. The ordered
    // JSON type keeps members as the file lists them, which the member order checks depend on.
    Json FileJson(const char* name) { return Json::parse(FileText(name)); }
    // Gives the keys of one level in file order, without going into nested objects. Comparing the
    // whole list catches a missing, extra or moved member in one check.
    static std::vector<std::string> Members(const Json& json)
    {
        std::vector<std::string> names;
        for (auto& [key, value] : json.items())
            names.push_back(key);
        return names;
    }
    // Loads the three files as start-up does.
    void LoadRecords()
    {
        GameData& data = GameData::Instance();
        data.InitCarRecord();
        data.InitPropRecord();
        data.InitSlotRecord();
    }
    // Player prefs are left alone, so values kept there, such as the install time and the session
    // count, carry over as they would between two real starts.
    void Restart()
    {
        // Queued writes must reach the disk before the reset, or the new instance would load older
        // files.
        engine::Files::Flush();
        GameData::Reset();
        LoadRecords();
    }
    // Finds the copies of damaged files by the ".bad-" in their names. Directory order is
    // unspecified, so a caller should index the result only after checking that it holds one
    // entry.
    std::vector<fs::path> KeptAside()
    {
        std::vector<fs::path> kept;
        for (auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().find(".bad-") != std::string::npos)
                kept.push_back(entry.path());
        return kept;
    }
};

TEST_F(RecordFiles, AFirstStartCreatesThemEmpty)
{
    LoadRecords();
    EXPECT_EQ(Members(FileJson(GameData::CarRecordFile)),
              (std::vector<std::string>{"AllCarDic", "AuctionCarsPool", "AuctionRareCarsPool"}));
    EXPECT_EQ(Members(FileJson(GameData::SlotRecordFile)), (std::vector<std::string>{"SellTimeDic", "RecruitCars"}));
    EXPECT_EQ(Members(FileJson(GameData::PropRecordFile)), (std::vector<std::string>{"AllPropList", "WaitPropList"}));
    const std::string install = VukFramework::VukPlayerPrefs::GetString("InstallTimeKey");
    EXPECT_FALSE(install.empty());
    // Moves the clock so that an install time written again by the second start would differ from
    // the first one.
    engine::Clock::Skip(engine::TimeSpan::FromDays(1));
    Restart();
    EXPECT_EQ(VukFramework::VukPlayerPrefs::GetString("InstallTimeKey"), install);
    // LoadRecords has run twice by now, once directly and once in Restart, and each run counts as
    // a session.
    EXPECT_EQ(GameData::SessionNum.Get(), 2);
}

TEST_F(RecordFiles, CarsRoundTripInOrderWithEveryMember)
{
    LoadRecords();
    GameData& data = GameData::Instance();
    std::vector<std::shared_ptr<CarData>> raised;
    // The handler captures a local by reference and is registered under this, so it has to be
    // removed before the test ends.
    VukFramework::VukEvents::GetNewCarAc.Add(this, [&raised](std::shared_ptr<CarData> car) { raised.push_back(car); });
    for (int i = 0; i < 12; ++i) {
        auto car = std::make_shared<CarData>();
        car->Id = "10100";
        // Car i gets index i + 1, so car "2" costs 0.1 and car "10" costs 0.9. Even values of i
        // leave the area empty, which makes car "1" the one whose AreaId is written as null.
        car->BasePrice = 0.1f * float(i);
        car->AreaId = i % 2 ? "30000" : "";
        data.GetCar(car);
    }
    VukFramework::VukEvents::GetNewCarAc.Remove(this);
    ASSERT_EQ(raised.size(), 12u);
    EXPECT_EQ(raised[0]->UniqueIndex, 1);
    data.RemoveCar(3);
    data.RemoveCar(99); // logged, nothing changes
    auto special = data.CarSaveData->AllCarDic.at("10");
    auto ope = std::make_shared<OpeData>();
    ope->Type = OpeType::Wheel_Tilt;
    ope->DownPrice = -0.15f;
    special->AllOpeList.push_back(ope);
    auto part = std::make_shared<PartData>();
    part->Id = "30001";
    part->Type = PartType::Color;
    part->Group = 3;
    part->AllScoreDic["AccScore"] = 4;
    special->CurPartDic["3"] = part;
    special->Profits.push_back(0.25f);
    data.CarSaveData->AuctionCarsPool = {"10100", "10200"};
    data.SaveCarRecord(true);
    // The file holds the cars as they were when the save was asked for, while the game goes on changing them.
    ope->IsFinished = true;
    part->IsClean = true;
    special->BasePrice = 5;

    // The flush happens only inside this call, after the three changes above. The false flags
    // found below therefore prove that the content was fixed when SaveCarRecord was called, not
    // when it was written.
    const Json file = FileJson(GameData::CarRecordFile);
    const Json& cars = file["AllCarDic"];
    // Removing car 3 leaves a gap; the other cars keep their numbers.
    EXPECT_EQ(Members(cars), (std::vector<std::string>{"1", "2", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    EXPECT_EQ(Members(cars["1"]), (std::vector<std::string>{"UniqueIndex",
                                                            "Id",
                                                            "ColorIndex",
                                                            "SourceIndex",
                                                            "RecruitIndex",
                                                            "CarStar",
                                                            "BuyPrice",
                                                            "BasePrice",
                                                            "BaseProfit",
                                                            "PriceAdd",
                                                            "Profits",
                                                            "Market",
                                                            "State",
                                                            "AreaId",
                                                            "ParkingSlot",
                                                            "LicenseIndex",
                                                            "CustomerIndex",
                                                            "SpecialState",
                                                            "Repairs",
                                                            "Cleans",
                                                            "AllOpeList",
                                                            "DefaultPartDic",
                                                            "CurPartDic",
                                                            "PreviewPartDic",
                                                            "DefaultBodyHeight",
                                                            "DefaultWheelWide",
                                                            "DefaultWheelEulr",
                                                            "BodyHeight",
                                                            "WheelWide",
                                                            "WheelEulr",
                                                            "TrumpIndex",
                                                            "TrumpPartSave"}));
    EXPECT_TRUE(cars["1"]["AreaId"].is_null());
    // Compares the printed text, since 0.1f widened to a double would print as
    // 0.10000000149011612.
    EXPECT_EQ(cars["2"]["BasePrice"].dump(), "0.1");
    EXPECT_EQ(Members(cars["10"]["AllOpeList"][0]),
              (std::vector<std::string>{"Type", "IdentifyType", "IdentifyState", "Index", "DecalIndex", "IsFinished",
                                        "DownPrice"}));
    // Enums are stored as their numeric codes, so changing the value of an enumerator would change
    // the meaning of existing saves.
    EXPECT_EQ(cars["10"]["AllOpeList"][0]["Type"], 1505);
    EXPECT_EQ(cars["10"]["AllOpeList"][0]["IsFinished"], false);
    EXPECT_EQ(cars["10"]["CurPartDic"]["3"]["IsClean"], false);
    EXPECT_EQ(Members(cars["10"]["CarStar"]), (std::vector<std::string>{"Star", "Years", "YearKm", "Km", "Brand"}));

    Restart();
    const auto& loaded = GameData::Instance().CarSaveData->AllCarDic;
    std::vector<std::string> order;
    for (auto& [index, car] : loaded)
        order.push_back(index);
    EXPECT_EQ(order.front(), "1");
    EXPECT_EQ(order.back(), "12");
    // With "3" gone the keys run 1, 2, 4, 5, 6, 7, 8, 9, 10, which puts "10" at position 8.
    EXPECT_EQ(order[8], "10"); // insertion order, not "10" before "2"
    const CarData& back = *loaded.at("10");
    // The price is the saved 0.9 and not 5, because 5 was set after the save and Restart does not
    // save the cars again.
    EXPECT_FLOAT_EQ(back.BasePrice, 0.9f);
    EXPECT_EQ(back.AllOpeList.at(0)->Type, OpeType::Wheel_Tilt);
    EXPECT_FLOAT_EQ(back.AllOpeList.at(0)->DownPrice, -0.15f);
    EXPECT_EQ(back.CurPartDic.at("3")->AllScoreDic.at("AccScore"), 4);
    EXPECT_EQ(back.Profits.size(), 7u);
    EXPECT_EQ(back.ParkingSlot, -1);
    EXPECT_EQ(GameData::Instance().CarSaveData->AuctionCarsPool, (std::vector<std::string>{"10100", "10200"}));
}

TEST_F(RecordFiles, SavesMarkTheFilesAndAreWrittenTogetherOnceEach)
{
    LoadRecords();
    GameData& data = GameData::Instance();
    // The counter only has meaning as a difference, and queued writes must be flushed before it is
    // read.
    auto writes = [] {
        engine::Files::Flush();
        return engine::Files::WriteCount();
    };
    // Taken after loading, since creating the files on a first start writes too.
    const uint64_t before = writes();
    for (int i = 0; i < 100; ++i) {
        data.SaveCarRecord(false);
        data.SaveSlotRecord();
    }
    EXPECT_EQ(writes(), before);
    EXPECT_TRUE(data.RecordsDirty());
    data.SaveDirtyRecords();
    // Two hundred requests marked two files, so two writes follow, one for each file.
    EXPECT_EQ(writes(), before + 2);
    EXPECT_FALSE(data.RecordsDirty());
    data.SaveDirtyRecords();
    EXPECT_EQ(writes(), before + 2) << "nothing marked, nothing written";
    // A forced car save writes at once, with whatever else was marked.
    data.SavePropRecord();
    data.SaveCarRecord(true);
    // Two writes from the first batch, then one for the cars and one for the marked props. The
    // slot file was not marked again, so it adds none.
    EXPECT_EQ(writes(), before + 4);
}

TEST(RecordFields, NumbersAFieldCannotHoldLeaveItAsItWas)
{
    struct Case {
        const char* json;
        int asInt;
        float asFloat;
    };
    // The fields start at 3 and 0.5.
    const Case cases[] = {
        {R"({"V":18446744073709551615})", 3, 1.8446744e19f}, // an int would wrap to -1
        {R"({"V":-2147483649})", 3, -2147483649.0f},
        {R"({"V":1e300})", 3, 0.5f}, // a float would be infinity
        {R"({"V":-1e300})", 3, 0.5f},
        {R"({"V":2147483647})", 2147483647, 2147483647.0f},
        {R"({"V":-4.0})", -4, -4.0f},
        {R"({"V":"7"})", 3, 0.5f},
        {R"({"V":null})", 3, 0.5f},
    };
    // Each text is read once as an int and once as a float, from fresh starting values that show
    // whether the field was touched. The int limits are tested on both sides: 2147483647 is
    // accepted, while -2147483649 is one below the minimum and leaves 3. A whole number written as
    // -4.0 is accepted as an int, but the string "7" is not converted.
    for (const Case& c : cases) {
        const Json json = Json::parse(c.json);
        int i = 3;
        float f = 0.5f;
        JsonFields::Read(json, "V", i);
        JsonFields::Read(json, "V", f);
        EXPECT_EQ(i, c.asInt) << c.json;
        EXPECT_FLOAT_EQ(f, c.asFloat) << c.json;
    }
}

TEST_F(RecordFiles, ABadFileIsKeptAsideAndTheOthersAreUntouched)
{
    // Both texts differ from what a save would write: the slot text, for one, lacks RecruitCars.
    // Comparing the exact text later therefore shows whether a healthy file was rewritten.
    const std::string goodProps = R"({"AllPropList":[{"UniqueIndex":1,"PropId":20020}],"WaitPropList":null})";
    const std::string goodSlots = R"({"SellTimeDic":{"10001_0":12.5}})";
    struct Case {
        const char* name;
        std::string text;
    };
    // The first two texts are not valid JSON at all. The last two parse, but have an array where
    // an object is needed, once inside the root and once as the root itself.
    const Case cases[] = {
        {"cut off", R"({"AllCarDic":{"1":{"UniqueIndex":1,"Id":"10100","CarSt)"},
        {"empty", ""},
        {"wrong shape", R"({"AllCarDic":[1,2,3]})"},
        {"not an object", R"([{"AllCarDic":{}}])"},
    };
    for (const Case& c : cases) {
        // Clears the copy kept by the previous case, so that exactly one is expected each time.
        for (auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        std::ofstream(folder / GameData::CarRecordFile) << c.text;
        std::ofstream(folder / GameData::PropRecordFile) << goodProps;
        std::ofstream(folder / GameData::SlotRecordFile) << goodSlots;
        Restart();
        GameData& data = GameData::Instance();
        EXPECT_TRUE(data.CarSaveData->AllCarDic.empty()) << c.name;
        // Must be an ASSERT, because the next line indexes the result.
        ASSERT_EQ(KeptAside().size(), 1u) << c.name;
        // The fallback "?" tells an unreadable copy apart from the case whose text really is
        // empty.
        EXPECT_EQ(engine::Files::Read(KeptAside()[0]).value_or("?"), c.text) << c.name;
        EXPECT_EQ(FileText(GameData::PropRecordFile), goodProps) << c.name;
        EXPECT_EQ(FileText(GameData::SlotRecordFile), goodSlots) << c.name;
        EXPECT_EQ(data.PropSaveData->AllPropList.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(data.SlotSaveData->SellTimeDic.at("10001_0"), 12.5f) << c.name;
        // The game goes on: a new car can be stored.
        data.GetCar(std::make_shared<CarData>());
        // One entry proves that the dictionary was left empty but usable after the bad load.
        EXPECT_EQ(data.CarSaveData->AllCarDic.size(), 1u) << c.name;
    }
}

TEST_F(RecordFiles, StrangeSavedCarsCrashNothingAndIndexesNeverCollide)
{
    // Both cars parse as JSON but hold values the game cannot use: a model without a config, an
    // unknown operation code, a null id, text where an object or a number belongs. Loading must
    // keep both cars and deal with each bad value on its own.
    std::ofstream(folder / GameData::CarRecordFile) << R"({"AllCarDic":{
        "7":{"UniqueIndex":7,"Id":"99999","Profits":[1],"AllOpeList":[{"Type":4242},{"Type":1101,"Index":77}],
             "CurPartDic":{"3":{"Id":"nope"}},"ParkingSlot":123456789,"State":5},
        "9":{"UniqueIndex":9,"Id":null,"CarStar":"bad","Repairs":[10,"x"],"TrumpIndex":3}},
        "AuctionCarsPool":null})";
    // The save store was reset while the car file stayed: the counter is behind the stored cars.
    GameData::AllCarNums.Set(2);
    Restart();
    GameData& data = GameData::Instance();
    ASSERT_EQ(data.CarSaveData->AllCarDic.size(), 2u);
    // Loading lifts the counter from 2 to the highest stored index. Without this, new cars would
    // be given 3, 4 and so on, and the fifth would take the key of car 7.
    EXPECT_EQ(GameData::AllCarNums.Get(), 9);
    auto car = data.CarSaveData->AllCarDic.at("7");
    EXPECT_EQ(car->AllOpeList.size(), 1u); // the unknown code is dropped
    // The file holds a single profit, and loading fills the list up to the fixed stage count.
    EXPECT_EQ(car->Profits.size(), size_t(CarData::StageCount));
    EXPECT_FLOAT_EQ(car->GetSellPrice(), 0);
    EXPECT_FALSE(car->CorrectTrumpPartData());
    EXPECT_EQ(car->Config(), nullptr);
    EXPECT_FALSE(data.CarSaveData->AllCarDic.at("9")->CorrectTrumpPartData());
    data.GetCar(std::make_shared<CarData>());
    // The next index is 9 + 1, so the new car gets a key of its own.
    EXPECT_TRUE(data.CarSaveData->AllCarDic.count("10"));
}

} // namespace
