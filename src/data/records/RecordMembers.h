#pragma once
// The top-level members of a record file: a missing or null member reads as empty, and one of another kind makes
// the whole file unreadable, so that it is kept aside rather than half understood.

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace RecordMembers {

struct WrongShape : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The member when it holds something; null when it is missing or null; WrongShape when it is not of that kind.
inline const nlohmann::ordered_json* Find(const nlohmann::ordered_json& json, const char* name,
                                          nlohmann::ordered_json::value_t kind)
{
    auto it = json.find(name);
    if (it == json.end() || it->is_null())
        return nullptr;
    if (it->type() != kind)
        throw WrongShape(name);
    return &*it;
}

} // namespace RecordMembers
