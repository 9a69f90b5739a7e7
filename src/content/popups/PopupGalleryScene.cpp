// "PopupGallery": a scene for trying the reward, settings, rating, consent and showroom popups by hand and from
// scripts. Each button sets up what its popup reads (a level rise, a time away, a showroom) and opens it as the game
// does.

#include "acquisition/identify/GameIdentifyCarPopup.h"
#include "acquisition/identify/GameIdentifyFinishPopup.h"
#include "acquisition/rental/GameCarRentalPopup.h"
#include "acquisition/rental/GameCarRentalTipPopup.h"
#include "car/CarBuildKind.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "content/buy/BuyContent.h"
#include "content/gacha/RosterContent.h"
#include "content/kit/Kit.h"
#include "content/popups/AreaUpgradePopup.h"
#include "content/popups/Popups.h"
#include "content/scenes/KitScenes.h"
#include "content/services/ServiceTemplates.h"
#include "data/DataHooks.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarStateType.h"
#include "data/car/OpeData.h"
#include "data/rental/CarRentalData.h"
#include "data/sheets/GameGldBase.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "flow/GameManager.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/keys/VukKeys.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/popup/VukPopQue.h"
#include "framework/service/VukMainController.h"
#include "map/areas/GameBdAreaShow.h"
#include "map/popups/GameReplaceShowCarPopup.h"
#include "map/slots/GameParkingSlot.h"
#include "progression/GameLevelRewardPopup.h"
#include "progression/GameOfflinePopup.h"
#include "progression/offers/GameRvEvent.h"
#include "services/settings/GamePolicyPopup.h"
#include "services/settings/GameRateUsPopup.h"
#include "services/settings/GameSettingPopup.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <tuple>

namespace content::popups {
namespace {

using engine::Object;
using VukFramework::VukDialogManager;
using VukFramework::VukKeys;

// The gallery's rises span levels 3 to 5, and its times away are 45 minutes and 10 hours.
constexpr const char* LevelSpan = "3|5";
constexpr int ShortAwayMinutes = 45, LongAwayMinutes = 600;
constexpr const char* OfficeManager = "10021";
constexpr int OfficeManagerLevel = 4;
// The car the showroom popup offers a bay to, and the cars already on show.
constexpr glm::vec2 OpenerSize{420, 128};
constexpr const char* KeptCar = "10401";
constexpr const char* ShownCar = "10202";
constexpr const char* LegendCar = "10701";
// The car the identification popup inspects, and its problems: one of each kind of place, each outcome present.
constexpr const char* InspectedCar = "10202";
constexpr std::pair<OpeType, int> InspectedProblems[] = {
    {OpeType::Left_Scratch, 2},     {OpeType::Head_SheetMetal, 2}, {OpeType::Glass_Crack1, 1},
    {OpeType::Engine_Replace2, 2},  {OpeType::Certificate_Km, 2},  {OpeType::Wheel_Tilt, 0},
    {OpeType::Certificate_Name, 0}, {OpeType::Ground_Oil, 1},
};
// The same car with eight marks side by side on its left flank, each of its own look: as many problems as its
// outcome icons have room for.
constexpr std::pair<OpeType, int> MarkedProblems[] = {
    {OpeType::Left_Decal1, 2}, {OpeType::Left_Decal2, 2}, {OpeType::Left_Decal3, 2}, {OpeType::Left_Decal4, 2},
    {OpeType::Left_Decal6, 2}, {OpeType::Left_Decal7, 2}, {OpeType::Left_Decal9, 2}, {OpeType::Left_Decal10, 2},
};
// The road and the tutorial step of the purchase result: past the step from which it offers to talk again.
constexpr const char* ResultLevel = "Level_2";
constexpr int ResultTutorialStep = 90000;

void Open(const char* path, std::string info = {})
{
    auto* popup = VukDialogManager::Instance->CreatePopup<VukFramework::VukPopupBase>(path);
    if (popup && !info.empty()) {
        popup->PopQue = std::make_shared<VukFramework::VukPopQue>(path, 0);
        popup->PopQue->Info = std::move(info);
    }
}

void Away(int minutes)
{
    VukKeys::SetOfflineTime(GameData::NowTime().AddMinutes(-minutes));
    Open(GameOfflinePopup::TemplatePath);
}

// Keeps the gallery's buttons out of sight behind an open popup or the consent question.
class GalleryColumn : public engine::Component {
public:
    static inline engine::Ref<GamePolicyPopup> consent;
    engine::Ref<engine::Object> column;
    // The backdrop goes too, so that a popup that draws a stage of its own behind itself shows it.
    engine::Ref<engine::Object> backdrop;

    void Update() override
    {
        if (!VukDialogManager::Instance)
            return;
        const bool bare = !VukDialogManager::Instance->hasPopup() && !consent;
        if (column)
            column->SetActive(bare);
        if (backdrop)
            backdrop->SetActive(bare);
    }
};

// The office manager at the level that adds two hours to the time away.
void HireOfficeManager()
{
    auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    if (auto it = employees.find(OfficeManager); it != employees.end())
        it->second->SetLv(OfficeManagerLevel);
}

// The daily-limited cash offer, through the offer manager the gallery makes for it.
void OpenSupply(const std::string& id)
{
    if (!GameRvEvent::Instance) {
        auto& offers = Object::Create("Offers").Add<GameRvEvent>();
        GameGldBase sheet;
        sheet.Init(GameData::GetGldPath(RvEventConfig::SheetName));
        offers.Begin(sheet);
    }
    GameRvEvent::Instance->ButtonClick(id);
}

// A showroom of three bays and a turntable: the second bay and the turntable hold cars. It stays out of sight.
GameBdAreaShow& Showroom()
{
    if (GameBdAreaShow::Instance)
        return *GameBdAreaShow::Instance;
    Object& room = Object::Create("Showroom");
    room.SetActive(false);
    auto& show = room.Add<GameBdAreaShow>();
    const auto bay = [&](int order, std::vector<engine::Ref<GameParkingSlot>>& list, const char* car) {
        auto& slot = Object::Create("Bay", &room).Add<GameParkingSlot>();
        slot.NoBdInfo = true;
        slot.SelfSlot.Order = order;
        list.emplace_back(&slot);
        if (!car)
            return;
        // The list reads the car's record alone, so the car object is left unbuilt.
        auto record = CarData::CreateCarData(car);
        slot.SelfSlot.InUse = true;
        slot.SelfCarItem = GameSideCarItem::Create(&room, record, true, 64, CarBuildKind::None);
        if (slot.SelfCarItem && slot.SelfCarItem->CarHandler)
            slot.SelfCarItem->CarHandler->SelfData = std::move(record);
    };
    bay(0, show.NormalSlots, nullptr);
    bay(1, show.NormalSlots, ShownCar);
    bay(2, show.NormalSlots, nullptr);
    bay(0, show.LegendSlots, LegendCar);
    show.OnSceneInitEvent(VukFramework::SceneId::Map);
    return show;
}

void OpenReplaceShowCar()
{
    Showroom();
    auto* popup =
        VukDialogManager::Instance->CreatePopup<GameReplaceShowCarPopup>(GameReplaceShowCarPopup::TemplatePath);
    if (!popup)
        return;
    popup->SelfCar = CarData::CreateCarData(KeptCar);
    if (const auto model = popup->SelfCar ? popup->SelfCar->Config() : nullptr)
        popup->RewardPrice = model->CarEarnings();
}

// The identification popup over the gallery, for a car whose problems are known in advance.
void OpenIdentify(bool expert, std::span<const std::pair<OpeType, int>> problems = InspectedProblems)
{
    auto car = CarData::CreateCarData(InspectedCar);
    if (!car)
        return;
    car->AllOpeList.clear();
    for (const auto& [type, outcome] : problems) {
        auto ope = std::make_shared<OpeData>();
        ope->Type = type;
        ope->IdentifyType = outcome;
        ope->InitIndex(car->Id);
        car->AllOpeList.push_back(ope);
    }
    GameData::CurCar = car;
    auto* popup = VukDialogManager::Instance->CreatePopup<GameIdentifyCarPopup>(GameIdentifyCarPopup::TemplatePath);
    if (popup)
        popup->AutoCheck = expert;
}

// The popup of an owned car for hire opens on the first that is back for its service, else on the seven-star ace,
// owned for it; the tip on an auction ace not owned.
constexpr const char* HiredCar = "10701_1";
constexpr const char* AuctionAce = "10312_1";

void OpenRental(bool owned)
{
    auto& rentals = GameData::Instance().AllCarRentalDataDic;
    auto it = std::find_if(rentals.begin(), rentals.end(), [owned](const auto& row) {
        return owned && row.second->isLock() && row.second->CarRentalState();
    });
    if (it == rentals.end())
        it = rentals.find(owned ? HiredCar : AuctionAce);
    if (it == rentals.end())
        return;
    if (owned) {
        it->second->SetIsLock(true);
        if (auto* popup = VukDialogManager::Instance->CreatePopup<GameCarRentalPopup>(GameCarRentalPopup::TemplatePath))
            popup->carData = it->second;
    } else if (auto* tip = VukDialogManager::Instance->CreatePopup<GameCarRentalTipPopup>(
                   GameCarRentalTipPopup::TemplatePath)) {
        tip->UnlockType = it->second->UnlockType;
    }
}

// A purchase as the buy scene leaves it, graded in turn perfect, good and poor: a car of the second road with its
// price-lowering problems found but for none, one or two of them, bought under or over its fair price.
void OpenPurchaseResult()
{
    static int grade = 0;
    const int missed = grade++ % 3;
    GameData::CarRandomListType.Set(3);
    GameData::BuyCarLevelId.Set(ResultLevel);
    GameData::CurFtueStep.Set(ResultTutorialStep);
    GameData::MapWeakFtueStep.Set(ResultTutorialStep);
    auto car = CarData::CreateCarData(KeptCar);
    if (!car)
        return;
    int left = missed;
    for (const auto& ope : car->AllOpeList)
        if (ope && ope->IdentifyType == 2)
            ope->IdentifyState = left-- > 0 ? 0 : 1;
    car->BuyPrice = car->BasePrice * (missed == 2 ? 1.15f : 0.8f);
    // Bought as the roadside buys: the player's car, waiting for the storage area.
    car->SetState(CarStateType::WaitToArea, "50000", -1, false);
    GameData::Instance().GetCar(car);
    GameData::CurCar = car;
    Open(GameIdentifyFinishPopup::TemplatePath);
}

void Build(engine::Scene&)
{
    Object::Create("StartRoot").Add<VukFramework::VukGameStartRoot>().ServicePrefab = services::ServicePrefab;
    // Outside the game the level table has no highest level to stop at yet.
    if (DataHooks::GameMaxLv() == 0)
        DataHooks::GameMaxLv = [] { return GameManager::MaxDealerLevel; };
    // The game manager loads the tables when it starts, and writes the save as in the game, so that what the popups
    // change survives a restart.
    if (!GameManager::Instance)
        Object::Create("GameManager").Add<GameManager>();
    GameOfflinePopup::FirstShow = true;
    auto& canvas = scenes::InterfaceRoot();
    auto& column = kit::Box(canvas, "Column", {900, 1760});
    // Two columns of openers, so that the gallery holds every popup the game has.
    auto& layout = column.object().Add<engine::ui::GridLayout>();
    layout.cellSize = OpenerSize;
    layout.spacing = glm::vec2(2 * kit::Step);
    layout.constraint = engine::ui::GridConstraint::FixedColumns;
    layout.constraintCount = 2;
    layout.childAlignment = engine::ui::Alignment::MiddleCenter;

    const std::tuple<const char*, const char*, std::function<void()>> openers[] = {
        {"OpenLevelBtn", "txt_gallery_level", [] { Open(GameLevelRewardPopup::TemplatePath, LevelSpan); }},
        {"OpenShortAwayBtn", "txt_gallery_short_away", [] { Away(ShortAwayMinutes); }},
        {"OpenLongAwayBtn", "txt_gallery_long_away", [] { Away(LongAwayMinutes); }},
        {"OpenHiredAwayBtn", "txt_gallery_hired_away",
         [] {
             HireOfficeManager();
             Away(LongAwayMinutes);
         }},
        {"OpenSettingsBtn", "txt_gallery_settings", [] { Open(GameSettingPopup::TemplatePath); }},
        {"OpenRateBtn", "txt_gallery_rate", [] { Open(GameRateUsPopup::TemplatePath); }},
        {"OpenPolicyBtn", "txt_gallery_policy", [] { GalleryColumn::consent = GamePolicyPopup::Create(); }},
        {"OpenSupplyBtn", "txt_gallery_supply", [] { OpenSupply("RV1001"); }},
        {"OpenReplaceShowCarBtn", "txt_gallery_replace", OpenReplaceShowCar},
        {"OpenOwnersBtn", "txt_gallery_owners", [] { Open(buy::OwnerSheetPath); }},
        {"OpenRosterBtn", "txt_gallery_roster", [] { Open(gacha::RosterSheetPath); }},
        {"OpenIdentifyBtn", "txt_gallery_identify", [] { OpenIdentify(false); }},
        {"OpenIdentifyExpertBtn", "txt_gallery_identify_expert", [] { OpenIdentify(true); }},
        {"OpenPurchaseResultBtn", "txt_gallery_purchase_result", OpenPurchaseResult},
        {"OpenRentalBtn", "txt_gallery_rental", [] { OpenRental(true); }},
        {"OpenRentalTipBtn", "txt_gallery_rental_tip", [] { OpenRental(false); }},
        {"OpenIdentifyMarksBtn", "txt_gallery_identify_marks", [] { OpenIdentify(false, MarkedProblems); }},
    };
    auto& gallery = Object::Create("GalleryColumn").Add<GalleryColumn>();
    gallery.column = &column.object();
    gallery.backdrop = canvas.object().Find("Backdrop");
    for (const auto& [name, key, open] : openers) {
        auto& button = kit::Button(column, name, key, {.tone = kit::Tone::Blue, .size = OpenerSize});
        button.OnClickAc.Add(&button, open);
    }
}

} // namespace

void RegisterRewardPopups();
void RegisterSettingPopups();
void RegisterOfferPopups();
void RegisterAcceleratePopups();
void RegisterAreaPopups();
void RegisterBuildingPopups();
void RegisterShowPopups();

void RegisterPopups()
{
    RegisterAreaPopups();
    RegisterBuildingPopups();
    RegisterShowPopups();
    RegisterRewardPopups();
    RegisterSettingPopups();
    RegisterOfferPopups();
    RegisterAcceleratePopups();
    RegisterAreaUpgradePopup();
    engine::Scenes::Register("PopupGallery", Build);
}

} // namespace content::popups
