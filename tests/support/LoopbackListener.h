#pragma once
// A listening socket on 127.0.0.1 at a port the system picks, for the tests' small HTTP servers.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

struct LoopbackListener {
    int fd = -1;
    int port = 0;

    explicit LoopbackListener(int backlog)
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd, backlog);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
};
