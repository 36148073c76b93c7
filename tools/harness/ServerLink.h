#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "harness/FakePlatform.h"

namespace orvak {

// Hands a fake machine's requests to a real server over HTTPS, trusting the one certificate given, each on a thread of
// its own; the answers wait until the machine's driver hands them over between frames, as a desktop's would come.
class ServerLink final : public Link {
public:
    explicit ServerLink(std::string caFile) : caFile(std::move(caFile)) {}
    // Waits for the requests that are out, which their time-outs bound.
    ~ServerLink() override;
    ServerLink(const ServerLink&) = delete;

    // The next `requests` requests reach the server and are carried out there, but their answers come after the
    // request's time-out: the game is told that none came, as a phone on a slow network is.
    void AnswerLate(int requests);
    // How an answer can be spoiled on its way back, by a proxy or a network between: the request reached the server
    // and was carried out there all the same.
    enum class Spoil {
        CutShort,           // the body stops half-way
        Garbage,            // a body that isn't the server's
        ProxyError,         // a proxy's own page of 500
        ResetAfterSending,  // the connection is reset once the request has gone
    };
    void SpoilAnswers(Spoil how, int requests);

    void Send(HttpRequest request, std::function<void(Result<HttpReply>)> done) override;
    void Deliver() override;
    bool Busy() const override;
    void Settle(Seconds most) override;

private:
    struct Exchange {
        std::function<void(Result<HttpReply>)> Done;
        std::optional<Result<HttpReply>> Answer;
        std::thread Worker;
    };

    const std::string caFile;
    mutable std::mutex lock;
    std::condition_variable answered;
    std::list<Exchange> exchanges;  // in the order they were sent
    int lateAnswers = 0;
    Spoil spoil = Spoil::CutShort;
    int spoiledAnswers = 0;
};

}  // namespace orvak
