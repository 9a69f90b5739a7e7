/*
 * Runs the HTTP client against a loopback server whose answer depends on the path, then against a
 * file URL and a port where no answer is expected. Http::Get starts each request and a callback
 * stores the reply in a vector local to the test, so the test loops until the replies are in or a
 * deadline passes. The first test turns world frames for this, the second calls Http::Deliver
 * itself. The server answers on its own threads while the test thread sleeps.
 */
#include "engine/platform/Http.h"
#include "engine/scene/World.h"

#include "LoopbackListener.h"
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace engine;

namespace {

// A loopback server that answers each path in its own way, good or broken.
class TinyServer {
public:
    TinyServer()
    {
        const LoopbackListener listener(8);
        listener_ = listener.fd;
        port_ = listener.port;
        // Started in the body, once all members are built: Accept appends to connections_, which
        // is declared after accepter_.
        accepter_ = std::thread([this] { Accept(); });
    }
    ~TinyServer()
    {
        // The order matters. The flag ends a slow answer at its next 50 ms step, and the shutdown
        // makes a blocked accept fail so that Accept returns. Once accepter_ is joined,
        // connections_ can no longer grow while the loop walks it.
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        accepter_.join();
        for (auto& t : connections_)
            t.join();
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Accept()
    {
        for (;;) {
            const int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0)
                return;
            // With a thread per connection, the slow path does not hold up the others.
            connections_.emplace_back([this, fd] { Answer(fd); });
        }
    }
    void Answer(int fd)
    {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            request.append(buf, size_t(n));
        }
        // Skips the four characters of "GET " and stops at the next space: in "GET /good HTTP/1.1"
        // that space is at 9, so 5 characters are taken.
        const std::string path = request.substr(4, request.find(' ', 4) - 4);
        // "/short" promises 100 bytes but sends 9. "/slow" sleeps for up to 60 * 50 ms = 3 s, past
        // the 1 s its request is given, and leaves the reply empty.
        std::string reply;
        if (path == "/good")
            reply = "HTTP/1.1 200 OK\r\nContent-Length: 12\r\nConnection: close\r\n\r\n{\"delta\":42}";
        else if (path == "/gone")
            reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope";
        else if (path == "/garbage")
            reply = "this is no reply at all\r\n\r\n";
        else if (path == "/short")
            reply = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly this";
        else if (path == "/slow")
            for (int i = 0; i < 60 && !stop_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // "/silent" and the rest: the connection closes without a word.
        if (!reply.empty())
            write(fd, reply.data(), reply.size());
        close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread accepter_;
    std::vector<std::thread> connections_;
};

void Frame()
{
    World::Step(1.0f / 60);
    World::EndFrame();
}

} // namespace

TEST(Http, RepliesGoodBrokenMissingAndLate)
{
    TinyServer server;
    struct Case {
        const char* path;
        bool ok;
        int status;
        const char* body;
        const char* errorHas;
        float timeoutSeconds;
    };
    // Only the slow reply is meant to run out of time. The others get ample time, so that a loaded machine
    // that holds the process back for a moment cannot turn their answers into timeouts.
    const Case cases[] = {
        {"/good", true, 200, "{\"delta\":42}", "", 10},
        {"/gone", false, 404, "", "404", 10},
        {"/garbage", false, 0, "", "", 10},
        {"/short", false, 200, "", "", 10},
        {"/silent", false, 0, "", "", 10},
        {"/slow", false, 0, "", "time", 1}, // "timed out", or "timeout" when it runs out before connecting
    };
    // Sized up front so that each callback fills the slot of its own index, whatever order the
    // replies arrive in.
    std::vector<std::optional<HttpReply>> replies(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        Http::Get(
            server.Url(cases[i].path), [&replies, i](const HttpReply& r) { replies[i] = r; }, cases[i].timeoutSeconds);

    // Twice the longest timeout in the table, so a request can run out by itself before the loop
    // gives up.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Http::Outstanding() > 0 && std::chrono::steady_clock::now() < giveUp) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ASSERT_TRUE(replies[i]) << c.path;
        EXPECT_EQ(replies[i]->ok, c.ok) << c.path;
        EXPECT_EQ(replies[i]->status, c.status) << c.path;
        EXPECT_EQ(replies[i]->body, c.body) << c.path;
        EXPECT_EQ(replies[i]->error.empty(), c.ok) << c.path;
        // An empty errorHas is found at position 0 of any text, so only "/gone" and "/slow" test
        // the wording.
        EXPECT_NE(replies[i]->error.find(c.errorHas), std::string::npos) << c.path << ": " << replies[i]->error;
    }
}

TEST(Http, RefusesOtherSchemesAndUnreachableHosts)
{
    std::vector<HttpReply> replies;
    Http::Get("file:///etc/hostname", [&](const HttpReply& r) { replies.push_back(r); });
    Http::Get(
        "http://127.0.0.1:1/", [&](const HttpReply& r) { replies.push_back(r); }, 2);
    EXPECT_TRUE(replies.empty()); // even a refusal arrives later, never inside Get
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (replies.size() < 2 && std::chrono::steady_clock::now() < giveUp) {
        Http::Deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(replies.size(), 2u);
    for (const HttpReply& r : replies) {
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.body.empty());
    }
}
