/*
 * Queues letters under a lock and runs them on the thread that calls Deliver.
 */
#include "online/Mailbox.h"

#include <utility>

namespace online {

void Mailbox::Post(std::function<void()> letter) {
    const std::scoped_lock lock(mutex);
    if (!closed) letters.push_back(std::move(letter));
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex);
        due.swap(letters);
    }
    // Runs outside the lock, since a letter that posts another would otherwise deadlock.
    for (const auto& letter : due) {
        letter();
    }
}

void Mailbox::Close() {
    const std::scoped_lock lock(mutex);
    closed = true;
    letters.clear();
}

}  // namespace online
