/*
 * Runs GETs as blocking curl transfers on their own threads and brings the results back through
 * one mutex-guarded list. Get appends a request and starts its thread, the thread stores the reply
 * and sets finished, and Deliver, hooked to the Input phase by the first Get, takes finished
 * requests off the list and calls their callbacks.
 */
#include "engine/platform/Http.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <curl/curl.h>
#include <list>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr long MaxRedirects = 5;

struct Request {
    std::string url;
    std::function<void(const HttpReply&)> done;
    long timeoutMs = 0;
    HttpReply reply;
    bool finished = false; // guarded by State::mutex
    std::thread thread;
};

struct State {
    std::mutex mutex;
    std::list<Request> requests;
    bool registered = false;

    // Joins without taking the mutex, because a thread still fetching needs it to store its reply;
    // holding it here would deadlock. Exit can therefore wait as long as a running request's
    // timeout.
    ~State()
    {
        for (Request& r : requests)
            if (r.thread.joinable())
                r.thread.join();
    }
};

State& S()
{
    static State s;
    return s;
}

// curl takes a return other than the number of bytes offered as a write error and aborts the
// transfer.
size_t Append(char* data, size_t size, size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

HttpReply Fetch(const std::string& url, long timeoutMs)
{
    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = "no HTTP client";
        return reply;
    }
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // timeouts without signals, which threads cannot share
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    reply.status = int(status);
    // curl counts a 404 as a completed transfer, so the status is checked separately: it ends as
    // "status 404", with ok false and the body emptied.
    if (code != CURLE_OK)
        reply.error = *error ? error : curl_easy_strerror(code);
    else if (status < 200 || status > 299)
        reply.error = "status " + std::to_string(status);
    reply.ok = reply.error.empty();
    if (!reply.ok)
        reply.body.clear();
    return reply;
}

} // namespace

void Http::Get(std::string url, std::function<void(const HttpReply&)> done, float timeoutSeconds)
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    State& s = S();
    if (!s.registered) {
        s.registered = true;
        World::OnPhase(Phase::Input, Deliver);
    }
    std::lock_guard lock(s.mutex);
    // The thread keeps a reference to this element, which stays valid because a std::list does not
    // move its elements when others are added or spliced out.
    Request& r = s.requests.emplace_back();
    r.url = std::move(url);
    r.done = std::move(done);
    // 2.5 seconds becomes 2500; a value that truncates to 0 means no time limit to curl.
    r.timeoutMs = long(timeoutSeconds * 1000);
    if (!initialised) {
        r.reply.error = "no HTTP client";
        r.finished = true;
        return;
    }
    r.thread = std::thread([&r] {
        HttpReply reply = Fetch(r.url, r.timeoutMs);
        std::lock_guard lock(S().mutex);
        r.reply = std::move(reply);
        r.finished = true;
    });
}

void Http::Deliver()
{
    // Finished requests are spliced out under the lock but called back after its release, so that
    // done may call Get or Outstanding, which lock the same mutex.
    std::list<Request> finished;
    {
        std::lock_guard lock(S().mutex);
        auto& all = S().requests;
        for (auto it = all.begin(); it != all.end();) {
            auto next = std::next(it);
            if (it->finished)
                finished.splice(finished.end(), all, it);
            it = next;
        }
    }
    for (Request& r : finished) {
        if (r.thread.joinable())
            r.thread.join();
        if (!r.reply.ok)
            log::Warn("Http: GET {} failed: {}", r.url, r.reply.error);
        if (r.done)
            r.done(r.reply);
    }
}

size_t Http::Outstanding()
{
    std::lock_guard lock(S().mutex);
    return S().requests.size();
}

} // namespace engine
