/*
 * Writes and reads a car's condition under the same five keys; a key renamed in one method only
 * would no longer carry its value across.
 */
#include "data/car/CarStar.h"

#include "data/records/JsonFields.h"

nlohmann::ordered_json CarStar::ToJson() const
{
    return {
        {"Star", Star}, {"Years", Years}, {"YearKm", YearKm}, {"Km", Km}, {"Brand", JsonFields::NullableText(Brand)}};
}

void CarStar::ReadJson(const nlohmann::ordered_json& json)
{
    JsonFields::Read(json, "Star", Star);
    JsonFields::Read(json, "Years", Years);
    JsonFields::Read(json, "YearKm", YearKm);
    JsonFields::Read(json, "Km", Km);
    JsonFields::Read(json, "Brand", Brand);
}
