#pragma once

// The HTTP(S) front: it turns each POST into a Request for the operations, and their Response back, on a bounded pool
// of worker threads. Two libraries can serve, as the configuration's "front" says; nothing else of the server sees
// either, and the operations answer alike behind both.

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

    // What a front of one library does; made by the functions below.
    struct Impl {
        virtual ~Impl() = default;
        virtual int Bind() = 0;
        virtual void Serve() = 0;
        virtual void Stop() = 0;
    };

private:
    std::unique_ptr<Impl> impl;
};

std::unique_ptr<Front::Impl> MakeHttplibFront(const Config& config, Api& api, Store& store,
                                              const std::string& certificate, const std::string& privateKey);
std::unique_ptr<Front::Impl> MakeBeastFront(const Config& config, Api& api, Store& store,
                                            const std::string& certificate, const std::string& privateKey);

// The operations' answer to a POST; a store that fails is a 503, logged without the request's values.
Response Answer(Api& api, const Request& request);
// GET /health: 200 while the database answers.
Response Health(Store& store);

// One line to the log (stderr), whole even when threads write at once.
void Log(const std::string& line);

}  // namespace orvak::server
