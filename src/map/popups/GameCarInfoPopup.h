#pragma once
// What a car on the lot is worth and where the worth comes from: the model's stars and name, where the car came
// from, and what the yard, the repair and clean rooms, the sales floor and the licence office each add to it. A
// building that is not open yet shows a grey line naming it as locked. Computed once, when it opens.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class CarData;
class GameBdArea;
class GameCarHandler;
enum class InfoType : int;

class GameCarInfoPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameCarInfoPopup";
    static constexpr const char* Green = "#00F500";
    static constexpr const char* Grey = "#929798";
    static constexpr const char* Red = "#FF0C0C";

    // Set by the opener in the frame it creates the popup.
    engine::Ref<GameCarHandler> SelfCar;

    std::vector<engine::Ref<engine::Object>> CarStarArray;
    engine::Ref<engine::ui::Text> CarName, CarSource;
    engine::Ref<engine::ui::Text> CarIdentifyPrice, CarSellPrice, CarLicensePrice;
    engine::Ref<engine::ui::Text> CarRepairMinPrice, CarRepairMaxPrice, CarCleanMinPrice, CarCleanMaxPrice;

    // The low and high end of what the working rooms of a kind add, as ratios of the car's base profit; nullopt
    // when none of them works.
    struct Range {
        float low = 0;
        float high = 0;
        bool operator==(const Range&) const = default;
    };
    // A room as the range reads it: its area and what each kind of its work adds.
    struct Room {
        const GameBdArea* area = nullptr;
        const std::map<InfoType, float>* additions = nullptr;
    };
    // `booked` is what a room has already added to this car (its Profits entry): above 0, that alone.
    static std::optional<Range> RoomRange(const std::vector<Room>& rooms, const std::vector<InfoType>& kinds,
                                          float booked);
    // "<color=…>…</color>" with an amount, and the grey locked line.
    static std::string Line(const char* colour, const std::string& text);
    static std::string Locked();
    static std::string SellLine(const CarData& car, float value);

protected:
    // Like every popup over the map, it hides the heads-up buttons behind its dim while it is open.
    void ProcessStart() override;
    void ProcessClose() override;

private:
    void ShowHeader(const CarData& car, int stars, const std::string& name);
    void ShowRange(const std::optional<Range>& range, float base, engine::Ref<engine::ui::Text>& min,
                   engine::Ref<engine::ui::Text>& max);
};
