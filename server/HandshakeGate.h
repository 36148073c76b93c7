#pragma once

// The TLS handshakes in progress, bounded. A handshake takes the TLS library's state of the connection and its
// buffers, tens of KiB, and the connections' threads' time to sign and agree a key: at most `most` are in progress at
// once, so that however many connections begin one, a handshake costs no more than that memory in all, and the
// threads' queue holds no more than that many handshakes ahead of a kept connection's request. The rest wait, costing
// their socket alone, and take their turns by address: the address with fewest connections at the gate (waiting or in
// progress) goes first; of those with as few, the one that has begun fewest handshakes lately (counted with a half-life
// of `halfLife`); and of those, the one that has waited longest. So a player's new connection, its address's one now
// and then, waits behind only those addresses that have as few at the gate and have begun as few as it, never behind
// an attacker's thousands, however many addresses they come from and however seldom each: each of those that makes
// many makes its own wait, and a game, which opens a new connection every second or so, still has one at a time.
// When none has room, a handshake gives way: the one whose client has kept it waiting `fair` or longer in all while
// others wait (a client that sent its first message and no more, as an attacker's); or else, for the address next in
// turn, the one in progress longest of the address with most at the gate, or of the address that has begun most lately
// of those with as many at the gate, where that address has more than twice as many as the next in turn, and one
// more. The count at the gate cuts for no address whose own handshake gave way within `halfLife`: an attacker's
// address, made to give way, is back at once with one connection at the gate, and the attackers would cut each other's
// as fast as they connect; a player's handshake is never cut but for its client's time. So a player's handshake never
// waits for an attacker's to end, however slowly their clients answer, and the attackers, about as many
// each, don't cut each other's. The time a handshake waits for the server's own threads is never held against it: on a
// machine that a flood slows, a player's handshake takes its time and is not cut for it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/steady_timer.hpp>

namespace orvak::server {

class HandshakeGate {
public:
    using Clock = std::chrono::steady_clock;

    // A connection that waits to begin its handshake. Both calls are made with the gate's lock held, and must do no
    // more than hand the news to the connection's own strand.
    class Waiter {
    public:
        // Its turn has come: it begins its handshake, and leaves the gate once it has ended. `atGate` is its address's
        // connections at the gate now, this one among them.
        virtual void OnTurn(std::size_t atGate) = 0;
        // Its handshake, in progress, is cut to make room: it is closed.
        virtual void OnTurnCut() = 0;

    protected:
        ~Waiter() = default;
    };

    HandshakeGate(std::size_t most, Clock::duration fair) : most(most), fair(fair) {}
    // The timer that cuts handshakes for those waiting runs on `executor`, until Stop, which comes before the
    // executor's context goes.
    void Time(boost::asio::any_io_executor executor);
    void Stop();

    // Asks for a turn, for a connection from `address`; it may begin at once.
    void Enter(Waiter& waiter, const std::string& address);
    // Its handshake has ended, or it is gone, waiting or not; it can be called more than once.
    void Leave(Waiter& waiter);
    // Its handshake in progress begins, or ends, a wait on its client.
    void WaitsOnClient(Waiter& waiter, bool waiting);

    static constexpr auto halfLife = std::chrono::seconds(10);

private:
    // Lets in as many of those waiting as there is room for, cutting handshakes that have had their time or are
    // outweighed.
    void LetIn();
    // The handshake in progress to cut for the next in turn, if any.
    Waiter* ToCut(Clock::time_point now) const;
    void Begin(Waiter* waiter, const std::string& address, Clock::time_point now);
    void End(Waiter* waiter);
    // Its place among the addresses with handshakes in progress, now that its count has grown.
    void Weigh(const std::string& address);
    void Arm();
    // How many handshakes `address` has begun lately, as of `since`: a count that halves every `halfLife`, kept as
    // the count it would have been at `since`, so that the order of all of them holds as time goes by.
    double Begun(const std::string& address) const;
    // Its connections at the gate, waiting and in progress.
    std::size_t AtGate(const std::string& address) const;
    // Its place among the turns, now that it has one waiting, or one more.
    void TakeTurn(const std::string& address);
    // Its places among the turns and the crowded, now that it has more or fewer at the gate.
    void Recount(const std::string& address);
    void Forget(Clock::time_point now);

    const std::size_t most;
    const Clock::duration fair;
    std::mutex mutex;  // of what follows
    // Those in progress, with when each began, from where, and how long its client has kept it waiting; those that
    // wait on their client now, by when they would have begun to wait had they waited all that time at once, the
    // oldest first; by address, the oldest first, and the addresses by how many they have begun lately (as of
    // `since`, as they were last weighed), the most last.
    struct InProgress {
        Clock::time_point began;
        std::string address;
        Clock::duration clientWaited{};
        std::optional<Clock::time_point> waitsSince;  // on its client, now
        Clock::time_point WaitBegan() const { return *waitsSince - clientWaited; }
    };
    std::map<Waiter*, InProgress> inProgress;
    std::set<std::pair<Clock::time_point, Waiter*>> onClient;
    struct From {
        std::set<std::pair<Clock::time_point, Waiter*>> handshakes;
        double weighed = 0;      // its place in `heaviest`
        std::size_t atGate = 0;  // its place in `crowded`
    };
    std::map<std::string, From> inProgressFrom;
    std::set<std::pair<double, std::string>> heaviest;
    std::map<Waiter*, std::string> waitingFrom;
    std::map<std::string, std::deque<Waiter*>> waiting;  // by address
    // The addresses with handshakes in progress, by their connections at the gate, the most last.
    std::set<std::pair<std::size_t, std::string>> crowded;
    // The addresses with a connection waiting, by their connections at the gate, then by how many they have begun
    // lately and then by how long they have waited, the first to go first; and each one's place there.
    using Turn = std::tuple<std::size_t, double, std::uint64_t, std::string>;
    std::set<Turn> turns;
    std::map<std::string, Turn> turnOf;
    std::uint64_t asked = 0;
    std::map<std::string, double> begun;               // by address, as of `since`
    std::map<std::string, Clock::time_point> gaveWay;  // when an address's handshake was last cut, within `halfLife`
    Clock::time_point since = Clock::now(), forgotten = since;
    std::optional<boost::asio::steady_timer> timer;
    bool armed = false;
};

}  // namespace orvak::server
