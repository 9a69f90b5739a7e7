#pragma once
// The debug panel: a developer changes the game state directly through the ordinary services (currencies with the
// reason "debug", levels, the tutorial's steps, ownership of every car, employee, building, hire car and set), makes
// a find or a test car for the inspection, gives the roadside its test cars and starts the showcase. Three pages:
// the main page, the inspection test and the roadside test. Every typed value is checked: one that is no number,
// lies out of range or names nothing is refused with a message, and nothing changes.

#include "debug/DebugRules.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <array>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class GameDebugToggle;

class GameDebugPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameDebugPopup";
    static constexpr const char* Reason = "debug";
    enum Page { MainPage = 0, IdentifyPage = 1, BuyCarPage = 2 };
    static constexpr int PageCount = 3;
    static constexpr int BuyCarCount = 3;
    // Every special employee's level, every handbook card's level and the drawings of each star the panel grants.
    static constexpr int EmployeeLevel = 6, HandbookLevel = 5, Drawings = 99;
    static constexpr int OwnedByPlayer = 3;
    static constexpr int SetActive = 2;
    static constexpr float ToastHeight = 550;
    // The change options of a defect's price, in the pickers' order (they show in the player's language).
    static inline const std::vector<std::string> ChangeOptions = {"涨", "平", "跌"};
    static constexpr const char* NoDefect = "None";

    // The open panels, oldest first: the Space key opens another over one that is open.
    static inline std::vector<engine::Ref<GameDebugPopup>> Open;
    static bool AnyOpen();
    // Closes every open panel (a scene jump leaves none over the new scene).
    static void CloseAll();

    int ShowType = MainPage;
    std::array<engine::Ref<engine::Object>, PageCount> Roots;
    engine::Ref<engine::ui::InputField> CarIdInput;
    std::vector<engine::Ref<engine::ui::Choice>> CarOpeDrops;
    std::vector<engine::Ref<engine::ui::Choice>> CarOpeChangeDrops;
    std::array<engine::Ref<engine::ui::InputField>, BuyCarCount> BuyCarID, BuyCarObb;
    engine::Ref<engine::ui::InputField> LevelInput, CashInput, GemInput, SteelInput, StaminaInput, FtueInput,
        NewPropInput, AbtestInput;
    engine::Ref<GameDebugToggle> Toggle_SkipFtue;
    // A picker's option text -> the defect kind's member name.
    tsl::ordered_map<std::string, std::string> OpeIds;

    void ClickChildBtn(const std::string& name) override;
    // Adds to the panel's running totals: "AddCashSum" for cash, "AddExpSum" for experience.
    static void AddCurency(const std::string& type, float value);
    void ShowPage(int page);

protected:
    void ProcessAwake() override;
    void ProcessStart() override;
    void OnDestroy() override;

private:
    // Set once the test car's inspection has opened over this panel: the display stays hidden until it closes.
    bool m_HudToInspection = false;
    void FillDefectPickers();
    void AddCurrency(const std::string& asset, engine::ui::InputField* input, DebugRules::Range range);
    void AddStamina();
    void AddLevel();
    void SetFtueStep();
    void UnlockCars();
    void RaiseEmployees();
    void RaiseBuildings();
    void AddDrawings();
    void OwnRentalCars();
    void ActivateSets();
    void NewProp();
    void FinishTask();
    void StartVideo();
    void StartIdentifyCar();
    void SetBuyCars();
    void ChangeAbtest();
    void SkipFtue();
    // A toast: what was done, or why nothing was.
    static void Say(const std::string& key, const std::string& detail = {}, const std::string& more = {});
    // A refusal of a number outside the range.
    static void Refuse(const std::string& key, DebugRules::Range range);
};
