#pragma once

#include <optional>
#include <string>

#include "online/Reply.h"

namespace online {

/// The result of reading a document. A read that succeeds without `json` found no such document.
struct Snapshot {
    Outcome outcome;
    std::optional<std::string> json = {};
};

/// This device's JSON documents, each named by a collection and an id.
class CloudDocuments {
public:
    virtual ~CloudDocuments() = default;

    /// Replaces the whole document. Of the writes that are still waiting, only the newest is sent and answered.
    virtual void Set(const std::string& collection, const std::string& id, std::string json, Reply<Outcome> done) = 0;
    virtual void Get(const std::string& collection, const std::string& id, Reply<Snapshot> done) = 0;
};

}  // namespace online
