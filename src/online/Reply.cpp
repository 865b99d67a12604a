/*
 * Sends answers through the mailbox to the component that asked.
 */
#include "online/Reply.h"

#include "engine/scene/Guarded.h"
#include "online/Mailbox.h"
#include "online/Services.h"

namespace online {

ReturnAddress::ReturnAddress(engine::Component& asker) : asker(asker), mailbox(Services::Get().mailbox) {}

void ReturnAddress::Post(std::function<void()> action) const {
    // Whether the asker still exists is checked on delivery, because it may go while the letter
    // waits.
    mailbox->Post([asker = asker, action = std::move(action)] {
        if (asker && !asker->IsDoomed()) engine::Guarded(*asker, action);
    });
}

}  // namespace online
