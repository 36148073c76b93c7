#include "Passwords.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <tuple>

#include <argon2.h>

#include "Secrets.h"
#include "Who.h"

namespace orvak::server {
namespace {

constexpr std::size_t saltBytes = 16, hashBytes = 32;

// Half the cores by default, so that a flood of sign-ins leaves the rest to the players already in.
int HalfTheCores() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 512u));
}

}  // namespace

struct Passwords::Turn::Place {
    Purpose purpose;
    std::string who, network, account;  // the account, for a sign-in from one of its own addresses
    std::string block;                  // for an account, the asks of its block, which it weighs as too
    std::uint64_t order;
    double weighed = 0;       // as it asked, its own ask not counted
    double blockWeighed = 0;  // for an account, a share of what its block had asked for
    bool inLine = false, hashing = false;
    bool lost = false;  // taken by a client that had asked less
};

Passwords::Turn::~Turn() {
    if (passwords && place) passwords->Leave(place.get());
}

namespace {

constexpr auto halfLife = std::chrono::seconds(30);

// Which queue a place is in: the known addresses' of their own, or the others'.
bool Known(Passwords::Purpose purpose) {
    return purpose == Passwords::Purpose::KnownSignIn;
}

}  // namespace

Passwords::Passwords(int running)
    : slots(running > 0 ? std::min(running, 512) : HalfTheCores()),
      creationSlots(std::max(1, slots / 2)),
      most(2 * slots),
      creationsMost(std::max(1, slots)) {}

double Passwords::Asked(const std::string& who, Clock::time_point now, bool ask) {
    auto found = asks.find(who);
    if (found == asks.end()) {
        if (!ask) return 0;
        found = asks.emplace(who, Asks{0, now}).first;
    }
    Asks& asked = found->second;
    asked.count = Faded(asked, now);
    asked.at = now;
    if (ask) asked.count += 1;
    return asked.count;
}

double Passwords::Weigh(const std::string& who, const std::string& network, Clock::time_point now) {
    return std::max(Asked(who, now), Asked(network, now) / networkShare);
}

double Passwords::Weight(const Turn::Place& place, Clock::time_point now) {
    return std::max({Weigh(place.who, place.network, now), place.account.empty() ? 0 : Asked(place.account, now),
                     place.block.empty() ? 0 : Asked(place.block, now) / blockShare});
}

double Passwords::Weight(const Turn& turn) {
    return turn.place->weighed;
}

double Passwords::BlockWeight(const Turn& turn) {
    return turn.place->blockWeighed;
}

double Passwords::Faded(const Asks& asked, Clock::time_point now) {
    return asked.count * std::exp2(-std::chrono::duration<double>(now - asked.at) / halfLife);
}

// Who has asked less goes first, and takes the place of whoever has asked most when the queue is full: a client that
// sends many, from one address, one IPv6 network or many addresses of one block, holds back only itself, so that a
// player signing in now and then is served within a hash or two however many addresses others send from. The known
// addresses' queue is as long again, of its own, so that no flood from elsewhere fills it; new accounts hold at most
// half of the others', and take a sign-in's place there only while they hold less.
std::optional<Passwords::Turn> Passwords::Queue(Purpose purpose, const std::string& who, const std::string& account) {
    std::lock_guard lock(mutex);
    const auto now = Clock::now();
    const std::string asker = account.empty() ? "" : "account " + account, network = "network " + NetworkOf(who);
    const double before = Weigh(who, network, now);
    // The accounts asked for from a block are counted apart from the sign-ins of its networks.
    const std::string block = purpose == Purpose::Creation ? "accounts from " + BlockOf(who) : "";
    const double blockBefore = block.empty() ? 0 : Asked(block, now) / blockShare;
    if (!block.empty()) Asked(block, now, true);
    Asked(who, now, true);
    Asked(network, now, true);
    if (!asker.empty()) Asked(asker, now, true);
    const double mine = std::max({Weigh(who, network, now), asker.empty() ? 0 : Asked(asker, now),
                                  block.empty() ? 0 : Asked(block, now) / blockShare});
    // The asks are kept while they weigh: those that have faded to nothing go, once a second at most, and past 100,000
    // clients those that have asked about once, which an attacker's ever new addresses are.
    if (now - pruned > std::chrono::seconds(1) && asks.size() > 1024) {
        pruned = now;
        std::erase_if(asks, [&](const auto& entry) { return Faded(entry.second, now) < 0.05; });
        if (asks.size() > 100000)
            std::erase_if(asks, [&](const auto& entry) { return Faded(entry.second, now) < 1.5; });
    }
    int inQueue = 0, creations = 0;
    for (const auto& place : places)
        if (Known(place->purpose) == Known(purpose)) {
            ++inQueue;
            creations += place->purpose == Purpose::Creation;
        }
    const bool creationsFull = purpose == Purpose::Creation && creations >= creationsMost;
    if (inQueue >= most || creationsFull) {
        // The place of the client that has asked most, of those not hashing yet that this one goes before or with.
        auto victim = places.end();
        double heaviest = mine;
        for (auto place = places.begin(); place != places.end(); ++place) {
            const Purpose theirs = (*place)->purpose;
            bool mayTake = creationsFull ? theirs == Purpose::Creation : Known(theirs) == Known(purpose);
            if (!mayTake || (*place)->hashing) continue;
            double asked = Weight(**place, now);
            if (asked > heaviest || (asked == heaviest && victim != places.end())) {
                heaviest = asked;
                victim = place;
            }
        }
        if (victim == places.end()) return std::nullopt;
        (*victim)->lost = true;
        places.erase(victim);
        freed.notify_all();
    }
    auto place = std::make_shared<Turn::Place>(Turn::Place{.purpose = purpose,
                                                           .who = who,
                                                           .network = network,
                                                           .account = asker,
                                                           .block = block,
                                                           .order = taken++,
                                                           .weighed = before,
                                                           .blockWeighed = blockBefore});
    places.push_back(place);
    return Turn(*this, std::move(place));
}

Passwords::Turn::Place* Passwords::Next(Clock::time_point now) {
    if (running >= slots) return nullptr;
    // A kind with none hashing first; then known addresses, sign-ins and new accounts in that order; within each, who
    // has asked least, then who came first.
    Turn::Place* next = nullptr;
    std::tuple<bool, int, double, std::uint64_t> best;
    for (const auto& place : places) {
        if (!place->inLine) continue;
        const int purpose = static_cast<int>(place->purpose);
        if (place->purpose == Purpose::Creation && runningOf[purpose] >= creationSlots) continue;
        std::tuple<bool, int, double, std::uint64_t> rank{runningOf[purpose] > 0, purpose, Weight(*place, now),
                                                          place->order};
        if (!next || rank < best) {
            next = place.get();
            best = rank;
        }
    }
    return next;
}

void Passwords::HashNow(Turn::Place* place, const std::function<void()>& work) {
    {
        std::unique_lock lock(mutex);
        if (place->lost) throw Busy();
        place->inLine = true;
        freed.wait(lock, [&] { return place->lost || Next(Clock::now()) == place; });
        place->inLine = false;
        if (place->lost) throw Busy();
        place->hashing = true;
        ++running;
        ++runningOf[static_cast<int>(place->purpose)];
    }
    struct Done {
        Passwords& passwords;
        Turn::Place* place;
        ~Done() {
            {
                std::lock_guard lock(passwords.mutex);
                --passwords.running;
                --passwords.runningOf[static_cast<int>(place->purpose)];
                place->hashing = false;
            }
            passwords.freed.notify_all();
        }
    } done{*this, place};
    work();
}

void Passwords::Leave(Turn::Place* place) {
    std::lock_guard lock(mutex);
    std::erase_if(places, [&](const auto& held) { return held.get() == place; });
}

namespace {

std::string HashOf(const std::string& password) {
    std::string salt = RandomBytes(saltBytes);
    std::string encoded(
        argon2_encodedlen(Passwords::Passes, Passwords::MemoryKiB, Passwords::Lanes, saltBytes, hashBytes, Argon2_id),
        '\0');
    if (argon2id_hash_encoded(Passwords::Passes, Passwords::MemoryKiB, Passwords::Lanes, password.data(),
                              password.size(), salt.data(), salt.size(), hashBytes, encoded.data(), encoded.size())
        != ARGON2_OK)
        throw std::runtime_error("a password couldn't be hashed");
    encoded.resize(encoded.find('\0'));
    return encoded;
}

}  // namespace

std::string Passwords::Hash(Turn& turn, const std::string& password) {
    std::string encoded;
    HashNow(turn.place.get(), [&] { encoded = HashOf(password); });
    return encoded;
}

bool Passwords::Verify(Turn& turn, const std::string& encoded, const std::string& password) {
    if (encoded.empty()) MakeDecoy();
    bool right = false;
    HashNow(turn.place.get(), [&] {
        right =
            argon2id_verify((encoded.empty() ? decoy : encoded).c_str(), password.data(), password.size()) == ARGON2_OK;
    });
    return right && !encoded.empty();
}

// Made once in the process's life, at its start, outside the queue.
void Passwords::MakeDecoy() {
    std::call_once(decoyMade, [&] { decoy = HashOf(Hex(RandomBytes(16))); });
}

bool AcceptablePassword(const std::string& password) {
    std::size_t characters =
        std::count_if(password.begin(), password.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
    return characters >= 10 && password.size() <= MostPasswordBytes;
}

}  // namespace orvak::server
