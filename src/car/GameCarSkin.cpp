// Ace skins: a model's ace cars wear their own materials, on surfaces that depend on the model and the ace kind.

#include "car/GameCarHandler.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/rental/CarRentalData.h"

#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <initializer_list>

using engine::Object;

namespace {

// Single bits, so that a skin can name several surfaces in one mask.
enum Surface : unsigned { Body = 1, Hood = 2, Hood2 = 4, Bumper = 8, Shelf = 16 };
// Works out as 1 + 2 + 8 = 11, which leaves out the second hood and the shelf.
constexpr unsigned Default = Body | Hood | Bumper;

// One material for the surfaces in the mask, plus optional extras. A default-made Skin dresses
// body, hood and bumper in the record's material.
struct Skin {
    unsigned surfaces = Default;
    const char* material = nullptr; // instead of the record's own
    // Each entry names one surface, not a mask: the lookup in InitTrumpSkin knows single bits only
    // and gives null for a combination.
    std::vector<std::pair<const char*, unsigned>> puts;
    const char* prefab = nullptr; // instantiated under the body root
    bool prefabAtOrigin = false;
};

bool Among(const std::string& id, std::initializer_list<const char*> ids)
{
    return std::any_of(ids.begin(), ids.end(), [&](const char* i) { return id == i; });
}

// The table of exceptions; any model or kind not named wears the default.
Skin SkinOf(const std::string& id, int type)
{
    // The kinds with rows of their own are 0 and 100. A listed model of another kind falls through
    // the later tests and ends at the default, unless its row ignores the kind.
    const bool t0 = type == 0, t100 = type == 100;
    if (id == "10101") {
        if (t0)
            return {Body | Hood, nullptr, {}};
        if (t100)
            return {Default, nullptr, {}, "Car_10101_Body_P_001"};
    }
    if (Among(id, {"10102", "10212", "10311", "10312", "10402", "10406", "10502", "10506", "10701"}) && t100)
        return {Default | Shelf, nullptr, {}};
    // The bumper gets its own material and is left out of the mask, so the main material does not
    // cover it.
    if (id == "10110" && t0)
        return {Body | Hood, "Ace_10110_Body_D_001", {{"Ace_10110_Body_D_002", Bumper}}};
    if (id == "10111" && t100)
        return {Default | Shelf, "Ace_10111_P_01", {}};
    if (id == "10207" && t100)
        return {Default, "Ace_10207_P_01", {}};
    // No kind is tested here, so every ace of this model leaves the bumper as the template has it.
    // The rows for 10602, 10605 and 10703 ignore the kind in the same way.
    if (id == "10210")
        return {Body | Hood, nullptr, {}};
    if (id == "10211" && t0)
        return {Body | Hood, "Ace_10211_Body_D_001", {{"Ace_10211_Body_D_002", Bumper}}};
    if (Among(id, {"10313", "10601"})) {
        if (t0)
            return {Body | Hood | Hood2 | Bumper, nullptr, {}};
        if (t100)
            return {Body | Hood | Hood2 | Bumper | Shelf, nullptr, {}};
    }
    if (id == "10503") {
        if (t0)
            return {Default, nullptr, {{"S_Car_10503_001_01", Body}, {"S_Car_10503_001_02", Shelf}}};
        if (t100)
            return {
                Default, nullptr, {{"Ace_10503_P_02", Body}, {"Ace_10503_P_02", Shelf}}, "Car_10503_002_Cover", true};
    }
    if (id == "10602")
        return {Body, nullptr, {}};
    if (id == "10603" && t0)
        return {Default | Shelf, nullptr, {}};
    if (id == "10604" && t100)
        return {Default, nullptr, {{"Ace_10604_P_01", Body}, {"Ace_10604_P_01", Shelf}}};
    if (id == "10605")
        return {Body | Bumper, nullptr, {}};
    if (id == "10606" && t100)
        return {Body | Hood, nullptr, {}};
    if (id == "10607" && t100)
        return {Body | Hood | Hood2 | Bumper, nullptr, {}};
    // Here the hood is the exception: it takes the second material, while body and bumper share
    // the first.
    if (id == "10608" && t0)
        return {Body | Bumper, "Ace_10608_Body_D_001", {{"Ace_10608_Body_D_001_1", Hood}}};
    if (id == "10702") {
        if (t0)
            return {Default | Shelf, nullptr, {}};
        if (t100)
            return {Default | Hood2 | Shelf, nullptr, {}};
    }
    if (id == "10703")
        return {Default | Shelf, nullptr, {}};
    return {};
}

// Only the first material slot changes, and a mesh with more slots keeps the rest. A null object
// or a material that was not found leaves the surface as it is.
void Wear(Object* o, const std::shared_ptr<engine::Material>& mat)
{
    if (!o || !mat)
        return;
    if (auto* r = o->Get<engine::MeshRenderer>()) {
        if (r->materials.empty())
            r->materials.push_back(mat);
        else
            r->materials[0] = mat;
    }
}

} // namespace

// Settles whether the car is an ace and dresses it. It works on the meshes directly, and the
// TrumpIndex it leaves in the record makes InitCarColor, InitDecals and CleanDecals stand aside.
void GameCarHandler::InitTrumpSkin()
{
    if (!SelfData)
        return;
    // A skin build can turn an ordinary record into ace 0 when the config's switch is 1. Otherwise
    // the reflection goes back to plain and the record's own index still decides below.
    if (SkinInit) {
        if (SelfConfig && SelfConfig->SkinSwitch() == 1)
            SelfData->TrumpIndex = 0;
        else
            SetMapReflection(PlainReflection);
    }
    if (SelfData->TrumpIndex < 0)
        return;
    // Without a matching row the surfaces keep the materials they already have.
    auto rental = GameData::Instance().GetCarRentalData(SelfData->Id, SelfData->TrumpIndex);
    if (!rental)
        return;
    if (SkinInit)
        SetMapReflection(rental->Ebv == "Reflection Probe_glod" ? GoldReflection : ChromeReflection);
    // Names are relative to the ace's own folder: folder A and name B give _Trump/A/Materials/B.
    auto material = [&](const std::string& name) {
        return engine::Library<engine::Material>::Get(
            engine::Format("_Trump/{0}/Materials/{1}", rental->FileName, name));
    };
    const Skin skin = SkinOf(SelfData->Id, rental->TypeId);
    // Takes exactly one bit. A surface the model lacks comes back null, which Wear accepts.
    auto objectOf = [this](unsigned s) -> Object* {
        switch (s) {
        case Body: return ModBody.Get();
        case Hood: return ModHood.Get();
        case Hood2: return ModHood_2.Get();
        case Bumper: return ModBumper.Get();
        case Shelf: return ModShelf.Get();
        default: return nullptr;
        }
    };
    for (auto& [name, target] : skin.puts)
        Wear(objectOf(target), material(name));
    // The extra model keeps the pose of its template unless the skin asks for the origin, where it
    // is aligned with the body root.
    if (skin.prefab && CarBodyRoot) {
        const std::string path = engine::Format("_Trump/{0}/Prefabs/{1}", rental->FileName, skin.prefab);
        if (Object* extra = engine::Resources::Instantiate(path, CarBodyRoot.Get()); extra && skin.prefabAtOrigin) {
            extra->transform().SetLocalPosition(glm::vec3(0));
            extra->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            extra->transform().SetLocalScale(1);
        }
    }
    // A material named by the skin wins over the record's. If it cannot be found, the single
    // materials and the extra model placed above still stay.
    auto chosen = material(skin.material ? skin.material : rental->Material);
    if (!chosen)
        return;
    // Tests the mask bit by bit: with the default 11, bits 1, 2 and 8 match, while 4 and 16 do
    // not.
    for (unsigned s : {Body, Hood, Hood2, Bumper, Shelf})
        if (skin.surfaces & s)
            Wear(objectOf(s), chosen);
}
