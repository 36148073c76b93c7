#pragma once

#include <chrono>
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
    // When the machine's driver hands an answer over: at the first frame after it came, as on a desktop, whose frames
    // go on while the network takes its time; or at the first frame after its request went, waited for, so that a
    // game played by a seed meets each answer at the same frame however long the server's threads took.
    enum class Answers { AsTheyCome, InTheNextFrame };

    explicit ServerLink(std::string caFile, Answers answers = Answers::AsTheyCome)
        : caFile(std::move(caFile)), answers(answers) {}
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
    // Every answer from now on comes this much later, as over a slow network or from a busy server.
    void SlowAnswers(std::chrono::milliseconds by);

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
    const Answers answers;
    mutable std::mutex lock;
    std::condition_variable answered;
    std::list<Exchange> exchanges;  // in the order they were sent
    int lateAnswers = 0;
    Spoil spoil = Spoil::CutShort;
    int spoiledAnswers = 0;
    std::chrono::milliseconds slowedBy{0};
};

}  // namespace orvak
