/*
 * Carries requests to a transport and turns each exchange into either a read answer or a reported
 * failure. `Tell` and `Ping` are special cases of `Ask`, which runs `Exchange` at once or queues
 * it on the worker. Readers signal a bad answer by throwing, and `Exchange` turns that into the
 * same failure report as a lost connection.
 */
#include "online/client/Channel.h"

#include <fmt/core.h>

#include <utility>

#include "engine/Log.h"
#include "online/client/Transport.h"
#include "online/client/Worker.h"

namespace online {
namespace {

constexpr std::chrono::milliseconds kPatienceAtQuit{500};

}  // namespace

Channel::Channel(std::unique_ptr<Transport> transport, Mode mode)
    : transport(std::move(transport)), worker(mode == Mode::OnWorker ? std::make_unique<Worker>() : nullptr) {}

Channel::~Channel() {
    // The order matters. Waiting calls first get up to half a second to finish; then `Cancel`
    // makes a stuck `Send` give up. The worker is declared last and so destroyed first, joining
    // its thread while the transport that its job uses still exists.
    if (worker) worker->Finish(kPatienceAtQuit);
    transport->Cancel();
}

void Channel::Ask(protocol::Request request, Read read, Report fail, std::string key) {
    if (!worker) return Exchange(request, read, fail);
    // `fail` is copied, not moved, because it is needed below if the worker refuses the job.
    auto job = [this, request = std::move(request), read = std::move(read), fail] { Exchange(request, read, fail); };
    if (!worker->Add(std::move(job), std::move(key))) fail(Outcome::Failure("too many calls are waiting"));
}

void Channel::Tell(protocol::Request request, const Report& done, std::string key) {
    const auto read = [done](const Message& answer) {
        // The throw ends in `Exchange`, which passes it to `done` as a failure.
        if (!answer.Flag("ok")) throw BadMessage("the call was not acknowledged");
        done(Outcome::Success());
    };
    Ask(std::move(request), read, done, std::move(key));
}

void Channel::Ping(const Report& done, std::string key) {
    const auto read = [done](const Message& answer) {
        if (answer.Name("service") != protocol::kServiceName) throw BadMessage("another service has answered");
        done(Outcome::Success());
    };
    Ask({protocol::kPing}, read, done, std::move(key));
}

void Channel::Exchange(const protocol::Request& request, const Read& read, const Report& fail) {
    try {
        const protocol::Answer answer = transport->Send(request);
        if (answer.status != 200) throw std::runtime_error(fmt::format("refused with status {}", answer.status));
        const Json body = ParseObject(answer.body);
        read(Message(body));
        // A success makes the next failure news again: the same error twice, a success and that
        // error once more give two warnings, not three or one.
        lastFailure.clear();
    } catch (const std::exception& error) {
        // Once, not twenty times a second.
        if (std::exchange(lastFailure, error.what()) != error.what()) {
            engine::log::Warning("The online call {} failed: {}", request.call, error.what());
        }
        fail(Outcome::Failure(error.what()));
    }
}

}  // namespace online
