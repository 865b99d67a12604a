#pragma once

#include <string>
#include <vector>

#include "engine/platform/TempDir.h"
#include "online/http/WebAddress.h"

namespace loopback {

/// The real `bellhop-server` as a child process. Its temporary database and its port stay the same over restarts.
class ServerProcess {
public:
    ServerProcess() = default;
    ~ServerProcess() { Kill(); }

    /// Returns once it is listening, and throws if it ends instead. With `openFiles`, the process may open no more
    /// files and sockets than that.
    void Start(const std::vector<std::string>& options = {}, long openFiles = 0);
    /// Gives it no chance to tidy up.
    void Kill();
    /// A frozen server still takes connections, but answers none.
    void SetFrozen(bool frozen) const;

    const std::string& Address() const { return address; }
    const online::WebAddress& Endpoint() const { return endpoint; }
    int Port() const { return endpoint.port; }
    std::string DatabasePath() const { return folder.Path() + "/server.db"; }
    /// What it has logged, over all its starts.
    std::string Log() const;

private:
    engine::TempDir folder;
    std::string address;
    online::WebAddress endpoint;
    int process = 0;
};

}  // namespace loopback
