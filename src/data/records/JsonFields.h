#pragma once
// Reading and writing the members of a record in the record files. A member that is missing, null or of the wrong
// kind, or a number the field cannot hold, leaves the field at its initial value, so an old or damaged record still
// loads; a float is written in its shortest form that reads back the same, and never as NaN or infinity.

#include "engine/core/Format.h"
#include "engine/core/Parse.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace JsonFields {

using Json = nlohmann::ordered_json;

inline void Read(const Json& json, const char* name, int& field)
{
    auto it = json.find(name);
    if (it == json.end())
        return;
    if (it->is_number_unsigned()) {
        if (it->get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max()))
            field = int(it->get<uint64_t>());
    } else if (it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            field = int(v);
    } else if (it->is_number_float() && std::trunc(it->get<double>()) == it->get<double>() &&
               std::abs(it->get<double>()) < 2147483648.0) {
        field = int(it->get<double>());
    }
}

inline void Read(const Json& json, const char* name, float& field)
{
    auto it = json.find(name);
    if (it != json.end() && it->is_number() && std::abs(it->get<double>()) <= std::numeric_limits<float>::max())
        field = float(it->get<double>());
}

inline void Read(const Json& json, const char* name, bool& field)
{
    auto it = json.find(name);
    if (it != json.end() && it->is_boolean())
        field = it->get<bool>();
}

inline void Read(const Json& json, const char* name, std::string& field)
{
    auto it = json.find(name);
    if (it != json.end() && it->is_string())
        field = it->get<std::string>();
}

// The JSON number of a float: the double whose shortest text is the float's.
inline Json Number(float value)
{
    if (!std::isfinite(value))
        return 0;
    return engine::ParseDouble(engine::ShortestFloat(value)).value_or(0.0);
}

// A text that may be absent: null when empty.
inline Json NullableText(const std::string& text)
{
    return text.empty() ? Json(nullptr) : Json(text);
}

} // namespace JsonFields
