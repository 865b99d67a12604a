#include "loopback/RawSocket.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>
#include <utility>

namespace loopback {
namespace {

constexpr timeval kPatience{20, 0};

int Checked(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

int NewSocket() { return Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket"); }

sockaddr_in Local(int port) { return {AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}}; }

/// Returns the port that it got.
int Listen(int descriptor, int port) {
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = Local(port);
    socklen_t size = sizeof address;
    Checked(bind(descriptor, reinterpret_cast<sockaddr*>(&address), size), "bind");
    Checked(listen(descriptor, SOMAXCONN), "listen");
    Checked(getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin_port);
}

}  // namespace

RawSocket RawSocket::ConnectTo(int port, const std::string& from) {
    RawSocket socket(NewSocket());
    sockaddr_in source = Local(0);
    if (inet_pton(AF_INET, from.c_str(), &source.sin_addr) != 1 || (ntohl(source.sin_addr.s_addr) >> 24) != 127) {
        throw std::invalid_argument(fmt::format("{} is no loopback address", from));
    }
    // Leaves the port to be chosen at the connection, when it need only differ from those to the same peer.
    const int on = 1;
    setsockopt(socket.descriptor, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    Checked(bind(socket.descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source), "bind");
    const sockaddr_in address = Local(port);
    Checked(connect(socket.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
    return socket;
}

RawSocket::RawSocket(int descriptor) : descriptor(descriptor) {
    for (const int timeout : {SO_RCVTIMEO, SO_SNDTIMEO}) {
        setsockopt(descriptor, SOL_SOCKET, timeout, &kPatience, sizeof kPatience);
    }
}

RawSocket::RawSocket(RawSocket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

RawSocket::~RawSocket() {
    if (descriptor >= 0) close(descriptor);
}

bool RawSocket::Send(std::string_view bytes) const {
    return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

bool RawSocket::IsOpen() const {
    char byte = 0;
    const ssize_t count = recv(descriptor, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count > 0 || (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

void RawSocket::EndSending() const { shutdown(descriptor, SHUT_WR); }

bool RawSocket::ReceiveMore(std::string& into) const {
    char block[4096];
    const ssize_t count = recv(descriptor, block, sizeof block, 0);
    if (count > 0) into.append(block, static_cast<std::size_t>(count));
    return count > 0;
}

std::string RawSocket::ReceiveAll() const {
    std::string bytes;
    while (ReceiveMore(bytes)) {
    }
    return bytes;
}

std::string RawSocket::ReceiveRequest() const {
    constexpr std::string_view kLength = "Content-Length: ";
    constexpr std::string_view kEndOfHead = "\r\n\r\n";
    std::string bytes;
    while (ReceiveMore(bytes)) {
        const std::size_t head = bytes.find(kEndOfHead);
        if (head == bytes.npos) continue;
        const std::size_t length = bytes.find(kLength);
        const std::size_t bodyBytes = length < head ? std::stoul(bytes.substr(length + kLength.size())) : 0;
        if (bytes.size() >= head + kEndOfHead.size() + bodyBytes) break;
    }
    return bytes;
}

RawServer::RawServer(Behaviour behaviour, int wanted)
    : listening(NewSocket()), port(Listen(listening.Descriptor(), wanted)), thread([this, behaviour] {
          while (!isEnding) {
              const int client = accept4(listening.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC);
              if (client >= 0) behaviour(RawSocket(client));
          }
      }) {}

RawServer::~RawServer() {
    isEnding = true;
    shutdown(listening.Descriptor(), SHUT_RDWR);
    thread.join();
}

RawServer::Behaviour RawServer::Sending(std::string bytes) {
    return [bytes = std::move(bytes)](const RawSocket& client) {
        client.ReceiveRequest();
        client.Send(bytes);
    };
}

RawServer::Behaviour RawServer::Answering(std::string_view body) {
    return Sending(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
}

}  // namespace loopback
