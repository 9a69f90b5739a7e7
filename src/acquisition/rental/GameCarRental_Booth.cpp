/*
 * Binds a booth to its rental car when it starts and gives it a panel showing that car. An unknown
 * carId ends the start early, leaving the booth without a panel and its placeholder visible.
 */
#include "acquisition/rental/GameCarRental_Booth.h"

#include "acquisition/rental/CarRentalBoothUI.h"
#include "acquisition/rental/GameCarRentalSceneManager.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

void GameCarRental_Booth::OnStart()
{
    auto& rentals = GameData::Instance().AllCarRentalDataDic;
    auto it = rentals.find(carId);
    if (it == rentals.end() || !it->second) {
        engine::log::Error("hire yard: a booth names the car {}, which is not for hire", carId);
        return;
    }
    carData = it->second;
    auto* scene = GameCarRentalSceneManager::instance;
    // In order of preference: the booth's own slot, the scene's canvas, the booth itself.
    engine::Object* parent = panelSlot ? panelSlot.Get() : scene && scene->canvas3D ? scene->canvas3D.Get() : &object();
    if (engine::Object* panel = engine::Resources::Instantiate(GameCarRentalSceneManager::BoothUiPath, parent)) {
        panel->SetName("BoothUI_" + carId);
        if (panelSlot) {
            panel->transform().SetLocalPosition(glm::vec3(0));
            // The identity rotation, w first, makes the panel face as its slot does.
            panel->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        } else {
            panel->transform().SetPosition(transform().Position());
        }
        if (auto* ui = panel->Get<CarRentalBoothUI>()) {
            boothUI = ui;
            ui->SetCar(carData);
        }
    }
    // Switches off just the renderer, so the object and its children stay active.
    if (auto* placeholder = object().GetInChildren<engine::MeshRenderer>(true))
        placeholder->SetEnabled(false);
}
