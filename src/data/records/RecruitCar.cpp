/*
 * Writes an empty CarId as null; ReadJson ignores null, so on a new object the field stays empty.
 */
#include "data/records/RecruitCar.h"

#include "data/records/JsonFields.h"

nlohmann::ordered_json RecruitCar::ToJson() const
{
    return {{"Id", Id}, {"CarId", JsonFields::NullableText(CarId)}, {"MaxNum", MaxNum}, {"CurNum", CurNum}};
}

void RecruitCar::ReadJson(const nlohmann::ordered_json& json)
{
    JsonFields::Read(json, "Id", Id);
    JsonFields::Read(json, "CarId", CarId);
    JsonFields::Read(json, "MaxNum", MaxNum);
    JsonFields::Read(json, "CurNum", CurNum);
}
