#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace online {

/// A connection that ends at a deadline and after so many bytes. The library's own streams limit only the wait for
/// each single read, so a peer could keep them busy for ever, or fill the memory with one endless header.
class BoundedStream : public httplib::Stream {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /// Also short enough for the library's regular expressions, which recurse for each character of a line.
    static constexpr std::size_t kMaxHeadBytes = 8 * 1024;

    /// Owns neither the socket nor `tls`, which is null for a plain connection.
    BoundedStream(int socket, SSL* tls, Deadline deadline, std::size_t maxBodyBytes);

    ssize_t read(char* into, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    bool is_readable() const override { return !IsLate(); }
    bool is_writable() const override { return !IsLate(); }
    socket_t socket() const override { return descriptor; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    bool IsLate() const { return std::chrono::steady_clock::now() >= deadline; }
    /// Repeats `attempt`, a call that doesn't block, until it gets somewhere. 0 is the end, and -1 a failure.
    template <class Attempt>
    ssize_t Persist(short plainEvent, const Attempt& attempt);
    ssize_t Receive();

    int descriptor;
    SSL* tls;
    Deadline deadline;
    std::size_t headBytesLeft = kMaxHeadBytes;
    std::size_t bodyBytesLeft;
    std::array<char, 4096> buffer;
    std::string_view unread;
};

}  // namespace online
