#pragma once
// Asks the time server for the current time on resume and stores the difference server time minus device time,
// in whole milliseconds. The difference is only kept and logged: the game clock does not use it. Without a time
// server host the request fails at once, without touching the network.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ServerTimeRequest {
public:
    static constexpr const char* Path = "/proxygo/sdk/api/getTime";
    // Scheme and host of the time server, a setting of the build; empty means none.
    static inline std::string Host;
    // A request is in flight; a second one is not started meanwhile.
    static inline bool InServerTime = false;

    // Starts the request unless one is in flight; its reply is handled on the main thread.
    static void Start();
    // The server's Unix seconds in a reply: {"content": {"data": N}}, N an integer or a text holding one.
    static std::optional<int64_t> ServerSeconds(std::string_view body);

private:
    static void Received(bool ok, const std::string& body, const std::string& error);
};
