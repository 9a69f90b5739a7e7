/*
 * Fetches the server time and stores its offset from the device clock. Start raises InServerTime,
 * and Received lowers it for success and failure alike, then parses the body through
 * ServerSeconds. A missing host, a failed request or an unreadable body leaves the earlier offset
 * as it was.
 */
#include "flow/ServerTimeRequest.h"

#include "data/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {
constexpr int64_t MillisecondsPerSecond = 1000;

// The whole text must be one integer: "12.5", "12 " and an empty text give nothing, and neither
// does a value beyond 64 bits.
std::optional<int64_t> WholeNumber(std::string_view text)
{
    int64_t value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
} // namespace

std::optional<int64_t> ServerTimeRequest::ServerSeconds(std::string_view body)
{
    if (body.empty())
        return std::nullopt;
    // The false turns exceptions off, so malformed JSON comes back as a discarded value and is
    // tested below.
    const auto reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object())
        return std::nullopt;
    const auto content = reply.find("content");
    if (content == reply.end() || !content->is_object())
        return std::nullopt;
    const auto data = content->find("data");
    if (data == content->end())
        return std::nullopt;
    // A fractional number such as 12.0 is no integer and falls through to the empty result.
    if (data->is_number_integer())
        return data->get<int64_t>();
    if (data->is_string())
        return WholeNumber(data->get_ref<const std::string&>());
    return std::nullopt;
}

void ServerTimeRequest::Start()
{
    if (InServerTime)
        return;
    InServerTime = true;
    if (Host.empty()) {
        // Goes through the normal reply path so that InServerTime is lowered again and a later
        // Start can run.
        Received(false, "", "no time server is set");
        return;
    }
    engine::Http::Get(Host + Path, [](const engine::HttpReply& reply) { Received(reply.ok, reply.body, reply.error); });
}

void ServerTimeRequest::Received(bool ok, const std::string& body, const std::string& error)
{
    InServerTime = false;
    if (!ok) {
        engine::log::Error("ServerTime Received Error: {}", error);
        return;
    }
    engine::log::Error("ServerTime Received A: {}", body);
    const auto seconds = ServerSeconds(body);
    if (!seconds)
        return;
    const auto server = engine::DateTime::FromUnixSeconds(*seconds);
    // Kept in 64 bits: a 32-bit count of milliseconds would wrap for a clock more than 24.8 days off.
    const int64_t delta = (server - engine::Clock::Now()).Seconds() * MillisecondsPerSecond;
    GameData::SetRealTimeDelta(double(delta));
    engine::log::Error("ServerTime Received B: {}  {}", server.ToString(), delta);
}
