#pragma once
// One asynchronous HTTPS GET: the request runs on a thread of its own, with certificates checked and a timeout, and
// its reply is handed to `done` on the main thread, at the start of a later frame.

#include <functional>
#include <string>

namespace engine {

struct HttpReply {
    bool ok = false; // a 2xx status and the whole body
    int status = 0;  // 0 when no reply came
    std::string body;
    std::string error; // why not ok
};

class Http {
public:
    static constexpr float DefaultTimeout = 10; // seconds, for the whole request

    // Only http and https addresses are fetched, and redirects only to them.
    static void Get(std::string url, std::function<void(const HttpReply&)> done, float timeoutSeconds = DefaultTimeout);
    // Hands finished replies to their callers. The Input phase calls it every frame.
    static void Deliver();
    // Requests asked for and not yet delivered.
    static size_t Outstanding();
};

} // namespace engine
