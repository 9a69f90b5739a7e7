#pragma once
// One row of the identification popup's list: a problem of the car, bound to its visual, or a line of the car's
// papers, for which it makes the value the player is told (the true one, or a false one when the car has that
// problem).

#include "data/car/OpeType.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>

class GameCarBrokenBase;
class GameCarHandler;
class OpeData;

namespace VukFramework {
class VukCommButtonView;
}

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

class BrokenUiItem : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    OpeType SelfType = OpeType::None;
    Ref<engine::Object> CertificateRoot;
    Ref<VukFramework::VukCommButtonView> CertificateBtn;
    std::shared_ptr<OpeData> SelfOpe; // null when the car has no such problem
    Ref<GameCarBrokenBase> SelfBroken;
    Ref<engine::ui::Text> Text, TitleText;
    Ref<engine::ui::Image> RedImage;
    // An engine-bay row's ring that says "look here" while its problem is still to be asked about.
    Ref<engine::Object> LookHint;
    int RedShowState = 0; // 0 hidden, 1 shown, 2 shown grey (asked about)
    int BrokenValue1 = 0; // the true value
    int BrokenValue2 = 0; // the false value
    bool CanEngineItem = true;

    static constexpr const char* TemplatePath = "_ChildItem/BrokenUiItem";

    static BrokenUiItem* Created(OpeType code, engine::Object& parent);
    void Init(GameCarHandler& car);
    void ChangeRedImage(int state);

    static bool IsCertificate(OpeType code) { return PartOf(code) == OpePart::Certificate; }
    // The value a papers line shows.
    int ShownValue() const { return SelfOpe ? BrokenValue2 : BrokenValue1; }

private:
    void MakeValues(const GameCarHandler& car);
};
