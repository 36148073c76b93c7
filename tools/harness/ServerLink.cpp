#include "harness/ServerLink.h"

#include <csignal>

#include <httplib.h>
#include <strings.h>

namespace orvak {
namespace {

// A write into a connection that the server has closed raises SIGPIPE, which would end the whole test run or bot: here
// it is a failed request, as the game's own network layer reports one.
void IgnoreBrokenPipes() {
    static const bool ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

// Under the sanitizers the server and the game are several times slower at every step, the password's hash among
// them: the machine's network waits that much longer for an answer, as a request's own time-out is the phone's.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int SlowerUnderCheck = 10;
#else
constexpr int SlowerUnderCheck = 1;
#endif

// Only the failures that come before the request is out show that it wasn't carried out: after that, an answer that
// broke off may belong to a request that the server did, as the game's own network layer reports it too.
Failing KindOf(httplib::Error error) {
    switch (error) {
        case httplib::Error::Connection:
        case httplib::Error::BindIPAddress:
        case httplib::Error::SSLConnection:
        case httplib::Error::SSLServerVerification:
        case httplib::Error::SSLLoadingCerts:
        case httplib::Error::ConnectionTimeout:
        case httplib::Error::Write: return Failing::Plainly;
        default: return Failing::Unanswered;
    }
}

Result<HttpReply> Spoiled(ServerLink::Spoil how, const Result<HttpReply>& answer) {
    using Spoil = ServerLink::Spoil;
    const std::string body = answer ? answer->Body : "";
    switch (how) {
        case Spoil::CutShort: return HttpReply{200, body.substr(0, body.size() / 2)};
        case Spoil::Garbage: return HttpReply{200, "\x16\x03\x01 not an answer"};
        case Spoil::ProxyError: return HttpReply{500, "<html><body><h1>500 Internal Server Error</h1></body></html>"};
        case Spoil::ResetAfterSending:
            return Error{httplib::to_string(httplib::Error::Read), KindOf(httplib::Error::Read)};
    }
    return answer;
}

// Only "https://host:port/path" is sent: the fake machine talks to no server over plain HTTP either.
Result<HttpReply> Exchange(const HttpRequest& request, const std::string& caFile) {
    IgnoreBrokenPipes();
    constexpr std::string_view Scheme = "https://";
    if (!request.Url.starts_with(Scheme)) return Error{"the address must begin with https://"};
    const std::string rest = request.Url.substr(Scheme.size());
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    const std::string authority = rest.substr(0, slash), path = slash < rest.size() ? rest.substr(slash) : "/";
    const std::size_t colon = authority.rfind(':');
    int port = 443;
    if (colon != std::string::npos) {
        try {
            port = std::stoi(authority.substr(colon + 1));
        } catch (const std::exception&) {
            return Error{"the address has no port"};
        }
    }
    httplib::SSLClient client(authority.substr(0, colon), port);
    client.set_ca_cert_path(caFile.c_str());
    client.enable_server_certificate_verification(true);
    const auto timeout = std::chrono::duration_cast<std::chrono::microseconds>(request.Timeout * SlowerUnderCheck);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);

    httplib::Headers headers;
    std::string contentType = "application/json";
    for (const auto& [name, value] : request.Headers) {
        if (strcasecmp(name.c_str(), "Content-Type") == 0)
            contentType = value;
        else
            headers.emplace(name, value);
    }
    const auto sent = std::chrono::steady_clock::now();
    const httplib::Result answer =
        request.Method == "GET" ? client.Get(path, headers) : client.Post(path, headers, request.Body, contentType);
    // A read that ran out of time had its request out: the server may have carried it out, as a phone would see it.
    const bool late = answer.error() == httplib::Error::Read && std::chrono::steady_clock::now() - sent >= timeout;
    if (!answer)
        return Error{late ? "no answer came in time" : httplib::to_string(answer.error()), KindOf(answer.error())};
    return HttpReply{answer->status, answer->body};
}

}  // namespace

ServerLink::~ServerLink() {
    for (Exchange& exchange : exchanges) exchange.Worker.join();
}

void ServerLink::AnswerLate(int requests) {
    const std::scoped_lock held(lock);
    lateAnswers = requests;
}

void ServerLink::SpoilAnswers(Spoil how, int requests) {
    const std::scoped_lock held(lock);
    spoil = how;
    spoiledAnswers = requests;
}

void ServerLink::SlowAnswers(std::chrono::milliseconds by) {
    const std::scoped_lock held(lock);
    slowedBy = by;
}

void ServerLink::Send(HttpRequest request, std::function<void(Result<HttpReply>)> done) {
    const std::scoped_lock held(lock);
    Exchange& exchange = exchanges.emplace_back(Exchange{.Done = std::move(done)});
    const bool late = lateAnswers > 0;
    if (late) --lateAnswers;
    const std::optional<Spoil> spoiled = spoiledAnswers > 0 ? std::optional(spoil) : std::nullopt;
    if (spoiled) --spoiledAnswers;
    exchange.Worker = std::thread([this, &exchange, late, spoiled, slowedBy = slowedBy, request = std::move(request)] {
        Result<HttpReply> answer = orvak::Exchange(request, caFile);
        std::this_thread::sleep_for(slowedBy);
        if (late && answer) answer = Error{"no answer came in time", Failing::Unanswered};
        if (spoiled) answer = Spoiled(*spoiled, answer);
        const std::scoped_lock held(lock);
        exchange.Answer = std::move(answer);
        answered.notify_all();
    });
}

void ServerLink::Deliver() {
    // Each request's own time-out bounds the wait; this is only in case a worker never ends.
    if (answers == Answers::InTheNextFrame) Settle(std::chrono::minutes(5));
    std::vector<std::pair<std::function<void(Result<HttpReply>)>, Result<HttpReply>>> ready;
    std::vector<std::thread> ended;
    {
        const std::scoped_lock held(lock);
        for (auto exchange = exchanges.begin(); exchange != exchanges.end();) {
            if (!exchange->Answer) {
                ++exchange;
                continue;
            }
            ready.emplace_back(std::move(exchange->Done), std::move(*exchange->Answer));
            ended.push_back(std::move(exchange->Worker));  // it has let go of the lock, and only returns
            exchange = exchanges.erase(exchange);
        }
    }
    for (std::thread& worker : ended) worker.join();
    for (auto& [done, answer] : ready) done(std::move(answer));
}

bool ServerLink::Busy() const {
    const std::scoped_lock held(lock);
    return !exchanges.empty();
}

void ServerLink::Settle(Seconds most) {
    std::unique_lock held(lock);
    answered.wait_for(held, most, [this] {
        return std::ranges::all_of(exchanges, [](const Exchange& exchange) { return exchange.Answer.has_value(); });
    });
}

}  // namespace orvak
