/*
 * Runs the server-time request against a real HTTP server on the loopback interface and checks
 * which replies change the stored time difference. Each case starts a server that answers once on
 * its own thread, points ServerTimeRequest::Host at it, calls Start and then steps the world until
 * InServerTime drops. Host and InServerTime are static, so the fixture puts them back after each
 * test.
 */
#include "flow/ServerTimeRequest.h"
#include "../framework/data/DataFixture.h"
#include "engine/platform/Http.h"
#include "engine/scene/World.h"

#include "LoopbackListener.h"
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A loopback server that answers one request with a fixed reply, or closes without a word when it has none.
class OneReplyServer {
public:
    explicit OneReplyServer(std::string reply) : reply_(std::move(reply))
    {
        const LoopbackListener listener(1);
        listener_ = listener.fd;
        port_ = listener.port;
        // Started last, because Answer reads listener_ as soon as it runs.
        thread_ = std::thread([this] { Answer(); });
    }
    ~OneReplyServer()
    {
        // Shutting the listening socket down wakes a thread still blocked in accept, so the join
        // below ends even when no request ever came.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string path;

private:
    void Answer()
    {
        const int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0)
            return;
        std::string request;
        char buf[1024];
        // A request can arrive in pieces, so reading goes on to the blank line that ends the HTTP
        // headers, or until the peer closes.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            request.append(buf, size_t(n));
        }
        // Skips the four characters of "GET " and takes the text up to the next space: "GET /time
        // HTTP/1.1" gives "/time". This happens before the reply goes out, so the path is known
        // when the request ends.
        if (request.size() > 4)
            path = request.substr(4, request.find(' ', 4) - 4);
        if (!reply_.empty())
            (void)!write(fd, reply_.data(), reply_.size());
        close(fd);
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

std::string Ok(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

void AwaitReply()
{
    // Real time, not frames, sets the limit: a lost reply fails the test after ten seconds instead
    // of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ServerTimeRequest::InServerTime && std::chrono::steady_clock::now() < giveUp) {
        engine::World::Step(1.0f / 60);
        engine::World::EndFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class ServerTimeFixture : public DataFixture {
protected:
    void TearDown() override
    {
        ServerTimeRequest::Host.clear();
        ServerTimeRequest::InServerTime = false;
        DataFixture::TearDown();
    }
};

TEST_F(ServerTimeFixture, StoresTheDifferenceOnlyFromAGoodReply)
{
    const int64_t device = engine::Clock::Now().ToUnixSeconds();
    const std::string ahead = std::to_string(device + 60);
    struct Case {
        std::string reply;
        double delta;
    };
    // A server 60 seconds ahead gives 60000, so the difference is kept in milliseconds. The number
    // may be bare or quoted; the other replies leave the 0 set before the request.
    const Case cases[] = {
        {Ok("{\"content\":{\"data\":" + ahead + "}}"), 60000},
        {Ok("{\"content\":{\"data\":\"" + ahead + "\",\"other\":1}}"), 60000},
        {Ok("not json"), 0},
        {Ok(""), 0},
        {Ok("{\"content\":{}}"), 0},
        {Ok("{\"content\":{\"data\":\"soon\"}}"), 0},
        {Ok("{\"content\":{\"data\":1.5}}"), 0},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 0},
        {"", 0}, // no reply at all
    };
    for (auto& c : cases) {
        GameData::SetRealTimeDelta(0);
        OneReplyServer server(c.reply);
        ServerTimeRequest::Host = server.Host();
        ServerTimeRequest::Start();
        EXPECT_TRUE(ServerTimeRequest::InServerTime);
        AwaitReply();
        EXPECT_FALSE(ServerTimeRequest::InServerTime) << c.reply;
        EXPECT_DOUBLE_EQ(GameData::RealTimeDelta(), c.delta) << c.reply;
        EXPECT_EQ(server.path, ServerTimeRequest::Path);
    }
}

TEST_F(ServerTimeFixture, WithoutAHostOrWhileOneIsPendingNothingIsAsked)
{
    ServerTimeRequest::Start();
    EXPECT_FALSE(ServerTimeRequest::InServerTime);
    EXPECT_EQ(engine::Http::Outstanding(), 0u);

    ServerTimeRequest::Host = "http://127.0.0.1:9";
    // The flag alone marks a request as pending, so Start must return without queueing another.
    ServerTimeRequest::InServerTime = true;
    ServerTimeRequest::Start();
    EXPECT_EQ(engine::Http::Outstanding(), 0u);
}

} // namespace
