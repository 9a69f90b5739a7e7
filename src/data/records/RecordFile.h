#pragma once
// A JSON record file in the data folder. A missing file is created empty. One that is cut off, empty, nested too
// deep or of the wrong shape is logged and kept aside, and the game goes on with an empty record; the other files
// are not touched. Writes replace the whole file (see engine::Files), so a kill mid-write leaves the old or the new
// one. A record is saved as a copy that shares nothing with it, turned into text on the background writer: the car
// record is the largest thing the game writes, and the frame would otherwise wait for its text.

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace RecordFile {

template <class T>
void Save(const std::string& name, const T& record)
{
    engine::Files::SaveAsync(engine::DataFolder::File(name), [copy = std::make_shared<const T>(record.Copy())] {
        return copy->ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    });
}

template <class T>
T Load(const std::string& name)
{
    const auto path = engine::DataFolder::File(name);
    auto text = engine::Files::Read(path);
    if (!text) {
        T empty;
        Save(name, empty);
        return empty;
    }
    const auto json = engine::ParseJson(*text);
    if (auto record = json.is_discarded() ? std::nullopt : T::FromJson(json))
        return std::move(*record);
    engine::log::Error("record file {} could not be read ({} bytes); starting it empty", name, text->size());
    if (auto aside = engine::Files::KeepAside(path))
        engine::log::Error("the unreadable record file was kept as {}", aside->string());
    T empty;
    Save(name, empty);
    return empty;
}

} // namespace RecordFile
