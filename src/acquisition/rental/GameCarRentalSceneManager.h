#pragma once
// The hire yard: a long row of booths, one for each car for hire, grouped by star from left to right. The player
// pans along it star by star, reads each booth's phase, collects the rent of every car at once (or three times as
// much after a video), restarts every rental by video once a cooldown, and opens the employee who shortens cooling.
// Customers stroll through. Loaded on top of the map from the car store, after the first ace won at an auction, and
// from the rewards that set LookCarId first, so that the camera travels to that car's booth.

#include "flow/GameSceneBase.h"

#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace VukFramework {
class VukAdsBtnRv;
}

class GameCarRental_Booth;
class GameMapRoleCreater;

class GameCarRentalSceneManager : public GameSceneBase {
public:
    static inline GameCarRentalSceneManager* instance = nullptr;
    // The rental id whose booth the camera travels to when the scene starts; cleared there. Written by the openers
    // after they ask for the scene, which loads a frame later.
    static inline std::string LookCarId;

    static constexpr const char* BoothUiPath = "_Prefab/CarrRentalBoothUi";
    static constexpr const char* UnlockEffectPath = "_Prefab/CarUnlock";
    static constexpr const char* UnlockSound = "_Sounds/levelup";
    static constexpr const char* RoleLvPopupPath = "_Popup/GameGachaRoleLVPopup";
    static constexpr const char* RentalPopupPath = "_Popup/GameCarRentalPopup";
    static constexpr const char* RentalTipPopupPath = "_Popup/GameCarRentalTipPopup";
    static constexpr const char* AcceleratePopupPath = "_Popup/GameAcceleratePopup";
    // The employee whose level shortens every car's cooling.
    static constexpr const char* CoolingEmployee = "10008";
    static constexpr const char* CollectReason = "租车收益领取";
    static constexpr const char* TripleReason = "租车三倍领取";
    static constexpr const char* TriplePlace = "内容_租车三倍领取";
    static constexpr const char* RvType = "内容";
    // The all-ready offer is the rental variant of the speed-up's video popup.
    static constexpr int AccelerateRentalType = 1;

    // Where the camera may still pan, and where each arrow goes away, by the camera's x.
    static constexpr float LeftLimit = 2.5f, RightLimit = 225;
    static constexpr float LeftArrowEnd = 3.5f, LeftArrowEndAfterMove = 1.5f, RightArrowEnd = 214;
    static constexpr float CameraMoveSeconds = 0.5f;
    static constexpr float RevenueCountSeconds = 0.2f;

    // The scene's interface, laid out by the scene's template; its behaviour lives here.
    class SceneUI {
    public:
        engine::Ref<VukFramework::VukAdsBtnRv> RvButton;
        engine::Ref<engine::ui::Text> RvGetValueText, GetValueText;
        engine::Ref<engine::Object> leftButton, rightButton;
        // One each per star, 1 to 7.
        std::vector<engine::Ref<engine::ui::Text>> RentalSizeText, RestSizeText, BuffText;
        engine::Ref<engine::Object> ButtonTipText, ButtonItemImage;
        engine::Ref<engine::ui::Text> ButtonCdText;
        engine::Ref<engine::ui::Image> ButtonMack;
        engine::Ref<engine::Object> RoleLvObj;
        engine::Ref<engine::ui::Text> RoleLvText;
        engine::Ref<engine::ui::Image> RoleImage;

        void StartUi(GameCarRentalSceneManager& scene);
        // After every rental tick and collection.
        void UpdateUI();
        void UpdateRoleShow();
        void UpdateArrows(float hideLeftAt);
        void RvButtonClick(bool success);
        void SetRentalTypeRvButtonClick();

    private:
        void UpdateRevenue();
        void UpdateStars();
        void UpdateReadyButton();
        GameCarRentalSceneManager* scene_ = nullptr;
    };

    // Parent of the booths' panels.
    engine::Ref<engine::Object> canvas3D;
    // Holds the booths.
    engine::Ref<engine::Object> Environment;
    // Panned along x.
    engine::Ref<engine::Object> mainCamera;
    std::vector<engine::Ref<GameMapRoleCreater>> CustomerCreaters;
    // Rental id -> its booth.
    std::map<std::string, engine::Ref<GameCarRental_Booth>> RentalObj;
    // The camera's x for each star, left to right.
    std::vector<float> StarPosition;
    // The revenue shown.
    float nowMoneyValue = 0;
    int nowStar = 0;
    SceneUI sceneUI;

    // The scene's buttons: "CameraLeft", "CameraRight", "ReturnScene", "GetMoney", "RvAccelerateBtn", "RoleIconBtn".
    void ClickEvent(const std::string& id);
    // Travels to the booth of a rental id and plays the unlock effect there; a missing booth moves nothing.
    void LookCar(const std::string& id);
    void SetCameraPosition(int index);
    // The employee's level popup reports an area id after each level change.
    void UpdateRoleShow(const std::string& id);
    // The revenue the collect buttons pay, three times over for the video.
    void CollectRevenue(float factor, engine::ui::Text* from, const char* reason);
    float CameraX() const;

    void Update() override;

    static void ResetStatics();

protected:
    void ProcessAwake() override;
    void ProcessStart() override;
    void ProcessDestroy() override;

private:
    void OnPeriod() { sceneUI.UpdateUI(); }
    void MoveCamera(float x, std::function<void()> done);
    bool m_Subscribed = false;
};
