#pragma once

// Passwords as argon2id hashes, encoded with their parameters. Hashing takes 19 MiB and a few milliseconds, so no more
// run at once than half the cores, and no more wait for their turn than that again: past it a request is refused at
// once (429), so that a flood of sign-ins costs neither the memory, the cores nor the worker threads that other
// players need. A sign-in from an address that its account signed in from before has a queue of its own and goes
// before all others: a flood of wrong passwords from many addresses, which can't be known to an account without its
// password, leaves the players at home room to sign in. Then the other sign-ins go, then new accounts, which hold at
// most half of the hashing and of the others' queue: a flood of creations, which anyone can send from many addresses,
// leaves the players who sign in room of their own. But a kind of request with none hashing goes first when one of
// its own waits, so that no flood of one kind shuts the others out: a newcomer's account is hashed beside attackers
// signing into theirs, and a player on a new network signs in beside a flood of the known addresses' sign-ins.
//
// Within each queue the turns are fair by client (Who.h): who has asked less lately (each ask counted, its weight
// halving every 30 s) goes first, and when the queue is full takes the place of the client that has asked most, which
// is refused as the queue's 429. A client weighs as much as it has asked, or a sixteenth of what its network
// (NetworkOf) has, the heavier: so whatever one address or IPv6 network sends costs its own turns and no one else's,
// and so do hundreds of addresses of one provider's block, each asking no more than a player: a player signing in now
// and then waits a hash or two beside attackers that sign into their own accounts from hundreds of addresses.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace orvak::server {

inline constexpr std::size_t MostPasswordBytes = 128;

class Passwords {
public:
    static constexpr unsigned MemoryKiB = 19 * 1024, Passes = 2, Lanes = 1;

    enum class Purpose { KnownSignIn, SignIn, Creation };

    // `running` hashes at once (0: half the cores), and as many again waiting.
    explicit Passwords(int running = 0);

    // Thrown by Hash and Verify for a turn whose place a client that had asked less took while it waited.
    struct Busy : std::runtime_error {
        Busy() : std::runtime_error("the hashing's place was taken") {}
    };

    // A place in the queue of hashes, held for one request's hashing.
    class Turn {
    public:
        Turn(Turn&& other) noexcept = default;
        Turn& operator=(Turn&&) = delete;
        ~Turn();

    private:
        friend class Passwords;
        struct Place;
        Turn(Passwords& passwords, std::shared_ptr<Place> place) : passwords(&passwords), place(std::move(place)) {}
        Passwords* passwords;
        std::shared_ptr<Place> place;
    };
    // A turn for the client `who` (Who.h), or nothing while the queue is full for that purpose and every place in it
    // that it may take is held by a client that has asked as little as this one or less.
    // A sign-in from one of its account's own addresses names the account too, and weighs as the heaviest of them:
    // only its own addresses ask for it so, so that no one else's guesses make it heavy, and an attacker's accounts,
    // bounded in number as accounts made are and each with its 16 addresses at most, are as heavy as all their
    // addresses' asks together.
    std::optional<Turn> Queue(Purpose purpose, const std::string& who, const std::string& account = "");
    // How much the turn's client weighed as it asked, its own ask not counted: 0 for a client new to this instance,
    // or back after some minutes. The bound on accounts made in all leaves less to a client the more it weighs.
    static double Weight(const Turn& turn);
    // For an account, a 256th of the accounts asked for lately from the client's block (BlockOf), its own ask not
    // counted: a flood from many networks of one block, each of which the server sees for the first time and so
    // weighs nothing by Weight, weighs by all of them together, while a newcomer's block has asked about once. An
    // account's place in the queue weighs so too.
    static double BlockWeight(const Turn& turn);

    // A new account's hash.
    std::string Hash(Turn& turn, const std::string& password);
    // A sign-in's check against an encoded hash; "" checks against a hash of nothing anyone knows, in the same time.
    bool Verify(Turn& turn, const std::string& encoded, const std::string& password);
    // Makes that decoy hash now, rather than at the first unknown e-mail, which would then take twice as long.
    void MakeDecoy();

private:
    using Clock = std::chrono::steady_clock;
    void HashNow(Turn::Place* place, const std::function<void()>& work);
    // How much `who` has asked lately, its asks fading by half a minute; `ask` counts one more.
    double Asked(const std::string& who, Clock::time_point now, bool ask = false);
    struct Asks {
        double count;
        Clock::time_point at;
    };
    static double Faded(const Asks& asked, Clock::time_point now);
    // How much the place's client has asked lately: as Weigh says, or its account, the heavier.
    double Weight(const Turn::Place& place, Clock::time_point now);
    // A client's weight: what it has asked lately, or a share of what its network has, the heavier.
    double Weigh(const std::string& who, const std::string& network, Clock::time_point now);
    static constexpr int networkShare = 16, blockShare = 256;
    // The place that goes next among those waiting, if a slot is free for it.
    Turn::Place* Next(Clock::time_point now);
    void Leave(Turn::Place* place);

    const int slots, creationSlots;                  // hashing at once: in all, and for new accounts
    const int most, creationsMost;                   // hashing and waiting
    std::mutex mutex;                                // of what follows
    std::condition_variable freed;                   // a slot, or a place taken, for those waiting
    std::list<std::shared_ptr<Turn::Place>> places;  // held, in the order they were taken
    int running = 0;
    int runningOf[static_cast<int>(Purpose::Creation) + 1] = {};  // by purpose
    std::uint64_t taken = 0;                                      // places given, for their order
    std::unordered_map<std::string, Asks> asks;
    Clock::time_point pruned;
    // Made once, by MakeDecoy or at the first unknown e-mail, so that a start needn't wait for it.
    std::once_flag decoyMade;
    std::string decoy;
};

// 10 characters at least, 128 bytes at most.
bool AcceptablePassword(const std::string& password);

}  // namespace orvak::server
