#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/Reply.h"
#include "online/store/Message.h"
#include "online/store/Protocol.h"

namespace online {

class Transport;
class Worker;

/// Takes calls to a store one after the other, and sorts what comes back into answers and failures.
class Channel {
public:
    enum class Mode {
        OnWorker,
        /// Each call is over when it returns, so that its reply arrives in the same step in every run.
        Inline,
    };

    /// These run on the worker, so they hand their results to a Reply.
    using Read = std::function<void(const Message& answer)>;
    using Report = std::function<void(const Outcome& outcome)>;

    Channel(std::unique_ptr<Transport> transport, Mode mode);
    /// Gives the calls that are under way a moment to end, so that the last write before a quit arrives.
    ~Channel();

    /// Calls `read` with the answer, and `fail` if there is none or `read` finds it bad. A request with a `key` takes
    /// the place of a waiting one with the same key, which is then never sent and never answered.
    void Ask(protocol::Request request, Read read, Report fail, std::string key = {});

    /// For a call whose answer is only an acknowledgement.
    void Tell(protocol::Request request, const Report& done, std::string key = {});

    /// Succeeds if the store is there, and is ours.
    void Ping(const Report& done, std::string key = {});

private:
    void Exchange(const protocol::Request& request, const Read& read, const Report& fail);

    std::unique_ptr<Transport> transport;
    std::string lastFailure;
    std::unique_ptr<Worker> worker;
};

}  // namespace online
