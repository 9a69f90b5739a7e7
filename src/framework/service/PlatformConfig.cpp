/*
 * Turns the JSON text of a platform configuration into a PlatformConfig and derives names from it.
 * Parse refuses only text that is not a JSON object; below that level it is lenient, and whatever
 * is missing or of an unusable type leaves the default in place. Read carries that rule for single
 * members, and ReadSdk and the file handler loop build on it.
 */
#include "framework/service/PlatformConfig.h"

#include <nlohmann/json.hpp>

namespace VukFramework {
namespace {

using Json = nlohmann::ordered_json;

// Copies one member into `field`, whose type decides the conversion. Absent and null members leave
// the field untouched, so callers set their defaults before calling.
template <class T>
void Read(const Json& j, const char* name, T& field)
{
    auto it = j.find(name);
    if (it == j.end() || it->is_null())
        return;
    try {
        // The conversion throws before the assignment happens, so a failure cannot leave the field
        // half written.
        field = it->get<T>();
    } catch (const Json::exception&) {
        // A member of the wrong type keeps its default, like a missing one.
    }
}

// A value that is not an object gives a default SDK_Config rather than an error, so its key still
// appears in SdkConfigDic.
SDK_Config ReadSdk(const Json& j)
{
    SDK_Config c;
    if (!j.is_object())
        return c;
    Read(j, "Type", c.Type);
    Read(j, "Enable", c.Enable);
    Read(j, "Sandbox", c.Sandbox);
    // Each JSON key is paired with the member it fills. The strings are the file's format:
    // renaming a member must leave its string as it is, and a new text member needs a line here to
    // be read.
    for (auto [name, field] : {std::pair{"Version", &c.Version},
                               {"AppId", &c.AppId},
                               {"AppSecret", &c.AppSecret},
                               {"Chanel", &c.Chanel},
                               {"AppName", &c.AppName},
                               {"AddDef", &c.AddDef},
                               {"AdId_Rv_1", &c.AdId_Rv_1},
                               {"AdId_Rv_2", &c.AdId_Rv_2},
                               {"AdId_Banner", &c.AdId_Banner},
                               {"AdId_PageStatic", &c.AdId_PageStatic},
                               {"AdId_PageVideo", &c.AdId_PageVideo},
                               {"AdId_Splash", &c.AdId_Splash},
                               {"AdId_Feed", &c.AdId_Feed}})
        Read(j, name, *field);
    return c;
}

const char* DeviceName(DeviceType d)
{
    switch (d) {
    case DeviceType::iOS: return "iOS";
    case DeviceType::Android: return "Android";
    case DeviceType::PC_Mac: return "PC_Mac";
    case DeviceType::PS4: return "PS4";
    case DeviceType::PS5: return "PS5";
    case DeviceType::Xbox: return "Xbox";
    case DeviceType::WebGL: return "WebGL";
    }
    // Reached for a number that names no device, which can happen because Parse casts whatever
    // integer the file holds.
    return "";
}

} // namespace

// Returns nothing when the text as a whole is unusable; a returned configuration may still hold
// defaults for members that could not be read.
std::optional<PlatformConfig> PlatformConfig::Parse(std::string_view text)
{
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return std::nullopt;
    PlatformConfig c;
    // Read through an int, since the file stores the device as a number; the default device goes
    // in first and survives a missing member.
    int device = int(c.Device);
    Read(j, "Device", device);
    c.Device = DeviceType(device);
    for (auto [name, field] : {std::pair{"Publisher", &c.Publisher},
                               {"Chanel", &c.Chanel},
                               {"bundleId", &c.bundleId},
                               {"VersionStr", &c.VersionStr},
                               {"iconFolder", &c.iconFolder},
                               {"addDefs", &c.addDefs},
                               {"CompanyName", &c.CompanyName},
                               {"ProductName", &c.ProductName},
                               {"keystoreName", &c.keystoreName},
                               {"keystorePass", &c.keystorePass},
                               {"keyaliasName", &c.keyaliasName},
                               {"keyaliasPass", &c.keyaliasPass}})
        Read(j, name, *field);
    Read(j, "VersionCode", c.VersionCode);
    Read(j, "targetSdk", c.targetSdk);
    Read(j, "WithArmv7", c.WithArmv7);
    Read(j, "WithArmv64", c.WithArmv64);
    // An SdkConfigDic of another type is passed over like a missing one, leaving the map as it
    // was.
    if (auto it = j.find("SdkConfigDic"); it != j.end() && it->is_object())
        for (auto& [key, value] : it->items())
            c.SdkConfigDic[key] = ReadSdk(value);
    if (auto it = j.find("FileHandlers"); it != j.end() && it->is_array())
        for (const Json& h : *it) {
            // Entries that are not objects are dropped, so positions in FileHandlers can differ
            // from those in the file.
            if (!h.is_object())
                continue;
            FileHandler f;
            Read(h, "IsDirectory", f.IsDirectory);
            Read(h, "From", f.From);
            Read(h, "To", f.To);
            Read(h, "Prefab", f.Prefab);
            Read(h, "AddDef", f.AddDef);
            c.FileHandlers.push_back(std::move(f));
        }
    return c;
}

// Android with publisher "A" and channel "B" gives "Android_A_B". Empty parts keep their
// underscores, so with both empty it is "Android__".
std::string PlatformConfig::GetFileName() const
{
    return std::string(DeviceName(Device)) + "_" + Publisher + "_" + Chanel;
}

// Takes a plain int and gives an empty string for a type without a prefab, so callers must be
// ready for an empty name.
std::string GetPrefab(int type)
{
    switch (SDK_Type(type)) {
    case SDK_Type::Orvane: return "Orvane_Prefab";
    case SDK_Type::Teskel: return "Teskel_Prefab";
    case SDK_Type::Yavelo: return "Yavelo_Prefab";
    }
    return "";
}

} // namespace VukFramework
