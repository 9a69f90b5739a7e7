/*
 * Fills one list row from a car. Created clones the template and stamps its type, Init looks for
 * the matching problem among the car's visuals and lays the row out as a papers line or a bare
 * mark, and ChangeRedImage later moves the mark through its states. SelfType has to be set before
 * Init, because the search, the layout and the values all depend on it. Whether SelfOpe was found
 * then decides which of the two made values the text shows.
 */
#include "car/BrokenUiItem.h"

#include "car/GameCarBrokenBase.h"
#include "car/GameCarHandler.h"

#include "data/car/CarData.h"
#include "data/car/OpeData.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

namespace {

using VukFramework::GameLocalization;

// A whole number in [lo, hi), the upper bound excluded.
int Draw(int lo, int hi)
{
    // Int includes its upper bound, hence the minus one: Draw(1, 6) gives 1 to 5.
    return engine::Random::Int(lo, hi - 1);
}

constexpr float EngineMarkerScale = 0.5f;

} // namespace

BrokenUiItem* BrokenUiItem::Created(OpeType code, engine::Object& parent)
{
    engine::Object* row = engine::Resources::Instantiate(TemplatePath, &parent);
    BrokenUiItem* item = row ? row->Get<BrokenUiItem>() : nullptr;
    // Null comes back when the template can't be made or carries no BrokenUiItem, so callers must
    // check before calling Init.
    if (item)
        item->SelfType = code;
    return item;
}

void BrokenUiItem::Init(GameCarHandler& car)
{
    // Cleared first, so a row set up again for a car without this problem doesn't keep the last
    // car's match and show a false value.
    SelfBroken.Reset();
    SelfOpe.reset();
    for (auto& visual : car.BrokenList)
        if (visual && visual->SelfOpe && visual->SelfOpe->Type == SelfType) {
            // The first visual with this type wins; later ones of the same type are not bound to
            // the row.
            SelfBroken = visual;
            SelfOpe = visual->SelfOpe;
            break;
        }
    CanEngineItem = true;
    if (IsCertificate(SelfType)) {
        CanEngineItem = false;
        if (CertificateRoot)
            CertificateRoot->SetActive(true);
        if (TitleText)
            TitleText->SetText(GameLocalization::Get(engine::Format("txt_identify_car_{0}", OpeTypeName(SelfType))));
        // Must follow the search above, since ShownValue picks the false value exactly when
        // SelfOpe is set.
        MakeValues(car);
    } else {
        if (CertificateRoot)
            CertificateRoot->SetActive(false);
        // A bay row is its mark alone, standing on its problem.
        if (RedImage)
            RedImage->rect().SetAnchoredPosition({0, 0});
        if (RedImage && (SelfType == OpeType::Engine_Decal1 ||
                         OpeTypeBetween(SelfType, OpeType::Engine_Decal2, OpeType::Engine_Replace8)))
            RedImage->transform().SetLocalScale(EngineMarkerScale);
    }
    if (RedImage)
        RedImage->object().SetActive(false);
    if (LookHint)
        LookHint->SetActive(CanEngineItem);
}

// Makes a true and a false value that differ in every numbered case, because the drawn offset is
// at least 1. Both are set before ShownValue is read for the text.
void BrokenUiItem::MakeValues(const GameCarHandler& car)
{
    const CarData* data = car.SelfData.get();
    const int years = data ? data->CarStar.Years : 0, km = data ? data->CarStar.Km : 0;
    std::string text;
    switch (SelfType) {
    case OpeType::Certificate_Year:
        BrokenValue1 = years;
        BrokenValue2 = years + Draw(1, 6);
        text = engine::Format(GameLocalization::Count("txt_identify_car_year_tip", ShownValue()), ShownValue());
        break;
    case OpeType::Certificate_Record:
        BrokenValue1 = 0;
        BrokenValue2 = Draw(1, 11);
        text = engine::Format(GameLocalization::Count("txt_identify_car_record_tip", ShownValue()), ShownValue());
        break;
    case OpeType::Certificate_Km:
        BrokenValue1 = km;
        // Whole thousands from 10000 to 50000 are added: a car with 42000 km and a draw of 17
        // claims 59000.
        BrokenValue2 = km + Draw(10, 51) * 1000;
        text = engine::Format(GameLocalization::Get("txt_identify_car_km_tip"),
                              VukFramework::VukKeys::GetStringStr(ShownValue(), 1));
        break;
    case OpeType::Certificate_Insurance:
        BrokenValue1 = 0;
        BrokenValue2 = Draw(1, 11);
        text = engine::Format(GameLocalization::Count("txt_identify_car_insurance_tip", ShownValue()), ShownValue());
        break;
    case OpeType::Certificate_State:
        BrokenValue1 = 1;
        BrokenValue2 = Draw(2, 5);
        text = GameLocalization::Get(engine::Format("txt_identify_car_state_{0:D3}", ShownValue()));
        break;
    default:
        // The name lines are right or wrong by their own text.
        BrokenValue1 = BrokenValue2 = 0;
        // Returns before the text is written, so the row's Text keeps what it had.
        return;
    }
    if (Text)
        Text->SetText(text);
}

void BrokenUiItem::ChangeRedImage(int state)
{
    RedShowState = state;
    if (LookHint)
        LookHint->SetActive(CanEngineItem && state == 0);
    if (!RedImage)
        return;
    RedImage->object().SetActive(state > 0);
    if (state == 2)
        RedImage->SetColor({0.5f, 0.5f, 0.5f, 1});
}
