#pragma once
// Mark creators for building test cars by hand: brushes placed round a car paint their pictures where their rays
// meet it. CarRustCreater paints the material's pictures from chosen brush places; CarTempRustCreator, in a test
// scene (no game running), paints from every anchor under it when it starts.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Object;
} // namespace engine

class CarRustCreater : public engine::Component {
public:
    std::shared_ptr<engine::Material> PaintToMat;
    std::vector<std::string> GetTextureArray{"_MainTex", "_BumpMap", "_MetallicGlossMap"};
    std::vector<int> PosList; // which brush places paint
    std::vector<engine::Ref<engine::Object>> PaintTools, PaintCameras, PaintModels;

    void CreateRust();
};

class CarTempRustCreator : public engine::Component {
public:
    bool OnlyForTest = false;
    std::vector<engine::Ref<engine::Object>> PaintModels;

    void CreateRust();

protected:
    void OnStart() override;
};
