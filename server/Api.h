#pragma once

// The operations, apart from HTTP: a request comes in as its path, headers and body, and goes out as a status and a
// body. Each kind of request is a row of one table (its path, who may call it, the shape of its body, the function
// that serves it), so the front knows every path before it reads a body, and a new kind is one row, one shape and one
// function.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "Config.h"
#include "Passwords.h"
#include "ReadingRoom.h"
#include "Sessions.h"
#include "Store.h"

namespace orvak::server {

struct Shape;

struct Request {
    std::string path, body;
    std::optional<std::string> serverKey, authorization, forwardedFor;
    std::string peer;  // the address of the connection's other end
};

struct Response {
    int status = 200;
    std::string body;
    int retryAfter = 0;  // seconds, for a 429 or a 503
    // The room the answer takes in memory, given back as the last copy of the response goes, once it is written.
    std::shared_ptr<void> hold;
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
    // Who may call a kind of request. Every request carries the server key, but a load balancer's probe.
    enum class Access {
        Anyone,         // the server key alone; a session, when given, must be valid
        Player,         // a session
        Administrator,  // a session of an account that the configuration names
        RefreshToken,   // the server key and a refresh token in the body; a session header isn't looked at
        Probe,          // anyone at all: a GET, whose body is never read
    };

    // What one request is: its body as its shape reads it, who sent it and when.
    struct Call {
        const nlohmann::json& body;
        std::optional<TokenClaims> caller;  // none without a session
        std::string address;                // who the client is (Who.h), as the proxies we trust tell it
        std::int64_t now;                   // Unix microseconds
    };

    // Where an answer goes, called once. An operation that waits on nothing but its own work answers as it returns;
    // a write of objects answers when its batch has committed, from the thread that committed it. A reply that goes
    // unanswered, dropped by a throw on its way, answers 503 as it goes: no request that was read is left without an
    // answer.
    class Reply {
    public:
        Reply() = default;
        template <typename To>
        requires(!std::is_same_v<std::decay_t<To>, Reply> && std::is_invocable_v<To&, Response>) Reply(To to)
            : to(std::move(to)) {}
        Reply(Reply&& other) noexcept : to(std::exchange(other.to, nullptr)) {}
        Reply& operator=(Reply&&) = delete;
        ~Reply();
        void operator()(Response response);
        explicit operator bool() const { return static_cast<bool>(to); }

    private:
        std::function<void(Response)> to;
    };

    // A kind of request: its path, who may call it, the shape of its body, and the one function that serves it,
    // which answers as it returns or, for an operation that answers later, takes the reply to call once (or throws
    // before it has). A row that names no function doesn't compile, nor one that reads a body and names no shape: a
    // probe alone reads none.
    struct Kind {
        constexpr Kind(std::string_view path, Access access, const Shape& body, Response (Api::*serve)(const Call&))
            : path(path), access(access), body(&body), serve(serve) {}
        constexpr Kind(std::string_view path, Access access, const Shape& body,
                       void (Api::*serveLater)(const Call&, Reply&))
            : path(path), access(access), body(&body), serveLater(serveLater) {}
        // A probe, a GET whose body is never read.
        constexpr Kind(std::string_view path, Response (Api::*probe)(const Call&))
            : path(path), access(Access::Probe), serve(probe) {}
        // A probe is a GET; every other kind a POST.
        std::string_view Method() const { return access == Access::Probe ? "GET" : "POST"; }

        std::string_view path;
        Access access;
        const Shape* body = nullptr;  // what its body holds, read only so far as it fits; none for a probe
        Response (Api::*serve)(const Call& call) = nullptr;
        void (Api::*serveLater)(const Call& call, Reply& reply) = nullptr;
    };

    // Without a verifier, the games-service sign-in answers that it isn't available, and makes no account.
    Api(const Config& config, Store& store, Passwords& passwords, ServiceVerifier* verifier = nullptr);

    // The kind of request served at a path, or nothing: the front answers 404 to that before it reads the body.
    static const Kind* Find(std::string_view path);
    // Serves a request, answering through `reply`; a failure of the database's is a 503, and logged.
    void Handle(const Kind& kind, const Request& request, Reply reply);
    // The same, waiting for the answer.
    Response Handle(const Kind& kind, const Request& request);
    // Whether serving a kind waits, on the database or on hashing, or only works and hands its request on.
    bool Waits(const Kind& kind) const;
    // The same, finding the kind by the request's path.
    Response Handle(const Request& request);

    // The client's address as the limits count it: the peer's, or the one that the proxies we trust say they saw.
    std::string ClientAddress(const Request& request) const;

    // The clock, in Unix microseconds; tests move it.
    std::function<std::int64_t()> now;

private:
    // The request kinds, one function each.
    Response Health(const Call& call);
    Response SignInService(const Call& call);
    Response SignInEmail(const Call& call);
    Response CreateAccount(const Call& call);
    Response Refresh(const Call& call);
    Response SignOut(const Call& call);
    Response Users(const Call& call);
    Response ReadObjects(const Call& call);
    void WriteObjects(const Call& call, Reply& reply);
    Response WriteRecord(const Call& call);
    Response ListAround(const Call& call);
    Response DeleteRecord(const Call& call);
    Response Procedure(const Call& call);

    // The administrators' procedures, which Procedure finds by id.
    nlohmann::json SetGlobalVariable(const Call& call, const nlohmann::json& payload);
    nlohmann::json UpdateCommunityGoals(const Call& call, const nlohmann::json& payload);
    nlohmann::json BanUser(const Call& call, const nlohmann::json& payload);
    nlohmann::json DeleteLeaderboard(const Call& call, const nlohmann::json& payload);

    static Response Failed(std::string_view path, std::exception_ptr failure);
    // Starts a session for the account and answers its tokens; an excluded account is refused.
    Response AnswerSession(const Account& account, std::int64_t now);
    Response AnswerTokens(const Account& account, const std::string& session, std::int64_t generation,
                          std::int64_t now) const;
    std::string Board(const nlohmann::json& body) const;

    static const Kind kinds[];

    const Config& config;  // outlives the operations
    Store& store;
    Passwords& passwords;
    ServiceVerifier* verifier;
    Sessions sessions;
    ReadingRoom readings;
    ReadingRoom answers;  // for the answers to reads, from before their rows are read until they are written
};

}  // namespace orvak::server
