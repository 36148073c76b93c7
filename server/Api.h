#pragma once

// The operations, apart from HTTP: a request comes in as its path, headers and body, and goes out as a status and a
// body. The front that speaks HTTP is elsewhere, so neither knows the other's library.

#include <functional>
#include <optional>
#include <string>

#include "Config.h"
#include "Passwords.h"
#include "Sessions.h"
#include "Store.h"

namespace orvak::server {

struct Request {
    std::string path, body;
    std::optional<std::string> serverKey, authorization, forwardedFor;
    std::string peer;  // the address of the connection's other end
};

struct Response {
    int status = 200;
    std::string body;
    int retryAfter = 0;  // seconds, for a 429
    bool IsJson() const { return status == 200; }
};

// Checks a games-service sign-in code, answering the player's id there, or nothing when the service refuses it.
class ServiceVerifier {
public:
    virtual ~ServiceVerifier() = default;
    virtual std::optional<std::string> Verify(const std::string& code) = 0;
};

class Api {
public:
    // Without a verifier, the games-service sign-in answers that it isn't available, and makes no account.
    Api(const Config& config, Store& store, Passwords& passwords, ServiceVerifier* verifier = nullptr);
    Response Handle(const Request& request);

    // The clock, in Unix microseconds; tests move it.
    std::function<std::int64_t()> now;

private:
    const Config& config;  // outlives the operations
    Store& store;
    Passwords& passwords;
    ServiceVerifier* verifier;
    Sessions sessions;
};

}  // namespace orvak::server
