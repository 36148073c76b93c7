#pragma once

// The HTTP(S) front: it reads requests, hands each to the operations on a bounded pool of worker threads, and writes
// their answers back. Connections are served asynchronously, so a slow or idle one costs a little memory and no
// thread; each has a deadline for its request's header, one for its body, a pace its body must keep and an idle
// timeout, and the open ones are capped per address and in all, where a new one takes the place of the one that has
// done least for its own. Nothing else of the server sees the HTTP library.

#include <cstdint>
#include <memory>
#include <string>

#include "Api.h"
#include "Config.h"
#include "Log.h"

namespace orvak::server {

class Front {
public:
    // Without certificate and key paths it speaks plain HTTP.
    Front(const Config& config, Api& api, const std::string& certificate, const std::string& privateKey);
    ~Front();
    Front(const Front&) = delete;

    // Binds the address; port 0 takes a free one. Answers the port, and throws with a message for the operator when
    // the address can't be had (another program holding the port among them).
    int Bind();
    // Serves on this thread and a few of its own until Stop; answers once every connection has closed.
    void Serve();
    // From any thread: stops accepting, closes every connection and lets the requests being served finish.
    void Stop();

    // Connections open now, those closed at once because a cap was reached, and those closed to make room for a new
    // one at the cap of all.
    struct Counts {
        std::int64_t open = 0, refused = 0, closedForRoom = 0;
    };
    Counts Connections() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace orvak::server
