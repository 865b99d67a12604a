#include "online/http/Reserve.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace online {
namespace {

/// For the store's files and journals, the log, the acceptor and the wake-ups of the thread: SQLite opens a journal
/// for many writes.
constexpr long kReserved = 64;
constexpr std::chrono::seconds kSayEvery{1};

}  // namespace

long Reserve::ConnectionsFor(long files, long open) { return std::max(1L, files - open - kReserved); }

Reserve::Ticket Reserve::Enter(Close close) {
    ++open;
    return sending.insert(sending.end(), std::move(close));
}

void Reserve::Sent(Ticket& ticket) {
    if (ticket) sending.erase(*ticket);
    ticket.reset();
}

void Reserve::Leave(Ticket& ticket) {
    Sent(ticket);
    --open;
}

bool Reserve::CloseOldest(Clock::time_point now) {
    if (sending.empty()) return false;
    // Out of the list first: the connection forgets its ticket as it closes.
    const Close close = std::move(sending.front());
    sending.pop_front();
    close();
    ++closedUnsaid;
    if (!said || now - *said >= kSayEvery) {
        engine::log::Warning(
            "Out of descriptors for new connections: closed {} that had been sending their request longest ({} are "
            "open, of at most {})",
            std::exchange(closedUnsaid, 0), open, most);
        said = now;
    }
    return true;
}

}  // namespace online
