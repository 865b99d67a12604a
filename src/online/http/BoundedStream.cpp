/*
 * Reads and writes a plain or TLS socket under one deadline for the whole connection, with
 * separate byte budgets for head and body. Both directions go through `Persist`, which tries,
 * waits for the socket and tries again until bytes move, the peer ends or time is up. Reading
 * fills a small buffer and hands it out in the portions that the library asks for.
 */
#include "online/http/BoundedStream.h"

#include <fcntl.h>
#include <poll.h>

#include <algorithm>

namespace online {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

}  // namespace

BoundedStream::BoundedStream(int socket, SSL* tls, Deadline deadline, std::size_t maxBodyBytes)
    : descriptor(socket), tls(tls), deadline(deadline), bodyBytesLeft(maxBodyBytes) {
    // A blocking call could outlast the deadline. This way the waiting is done in `poll`, which
    // takes a time limit.
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
}

template <class Attempt>
ssize_t BoundedStream::Persist(short plainEvent, const Attempt& attempt) {
    while (!IsLate()) {
        // OpenSSL would blame this attempt for what an earlier connection left in the thread's queue.
        if (tls) ERR_clear_error();
        const ssize_t result = attempt();
        if (result > 0) return result;

        pollfd awaited{descriptor, plainEvent, 0};
        if (tls) {
            const int error = SSL_get_error(tls, static_cast<int>(result));
            if (error == SSL_ERROR_ZERO_RETURN) return 0;
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return -1;
            // TLS may have to write in order to read, or the reverse, so its own answer decides
            // what to wait for, not `plainEvent`.
            awaited.events = error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
        } else if (result == 0 || (errno != EAGAIN && errno != EINTR)) {
            return result;
        }
        // Rounded up, or the last fraction of a millisecond would become 0 and the loop would
        // spin. The lower bound of 0 below matters as well: `poll` takes a negative time as no
        // limit.
        const auto left = std::chrono::ceil<milliseconds>(deadline - steady_clock::now()).count();
        poll(&awaited, 1, std::max(static_cast<int>(left), 0));
    }
    return -1;
}

ssize_t BoundedStream::Receive() {
    return Persist(POLLIN, [this] {
        return tls ? SSL_read(tls, buffer.data(), static_cast<int>(buffer.size()))
                   : recv(descriptor, buffer.data(), buffer.size(), 0);
    });
}

ssize_t BoundedStream::read(char* into, size_t size) {
    // Receives only when the buffer is used up, so bytes already here are handed out without
    // waiting.
    if (unread.empty()) {
        const ssize_t received = Receive();
        if (received <= 0) return received;
        unread = {buffer.data(), static_cast<std::size_t>(received)};
    }
    // The library reads lines a byte at a time, and bodies in blocks.
    std::size_t& bytesLeft = size == 1 ? headBytesLeft : bodyBytesLeft;
    // A spent budget is a failure, not an end, so a message cut short can't pass for a complete
    // one.
    if (bytesLeft == 0) return -1;
    // Takes what there is, up to the size and the budget: with 100 bytes unread, a request for 60
    // leaves 40 for the next read.
    const std::size_t count = unread.copy(into, std::min(size, bytesLeft));
    unread.remove_prefix(count);
    bytesLeft -= count;
    return static_cast<ssize_t>(count);
}

ssize_t BoundedStream::write(const char* bytes, size_t size) {
    // May send fewer bytes than asked and returns how many. `MSG_NOSIGNAL` turns a peer that has
    // hung up into an error instead of a signal.
    return Persist(POLLOUT, [&] {
        return tls ? SSL_write(tls, bytes, static_cast<int>(size)) : send(descriptor, bytes, size, MSG_NOSIGNAL);
    });
}

}  // namespace online
