#pragma once

#include <string>
#include <utility>

#include "online/CloudDocuments.h"

namespace online {

/// A document database that is one JSON file on this device: {collection: {id: document}}.
class LocalDocuments : public CloudDocuments {
public:
    explicit LocalDocuments(std::string path) : path(std::move(path)) {}

    void Set(const std::string& collection, const std::string& id, std::string json, Reply<Outcome> done) override;
    void Get(const std::string& collection, const std::string& id, Reply<Snapshot> done) override;

private:
    std::string path;
};

}  // namespace online
