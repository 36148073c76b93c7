#pragma once

// The HTTP(S) front: it turns each POST into a Request for the operations, and their Response back, on a bounded pool
// of worker threads. Nothing else of the server sees the HTTP library.

#include <functional>
#include <memory>

#include "Api.h"
#include "Config.h"

namespace orvak::server {

class Front {
public:
    // Without certificate and key paths it speaks plain HTTP.
    Front(const Config& config, Api& api, Store& store, const std::string& certificate, const std::string& privateKey);
    ~Front();
    // Binds the address; port 0 takes a free one. Answers the port, or -1.
    int Bind();
    // Serves until Stop.
    void Serve();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// One line to the log (stderr), whole even when threads write at once.
void Log(const std::string& line);

}  // namespace orvak::server
