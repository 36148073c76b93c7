#include "Passwords.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include <argon2.h>

#include "Secrets.h"

namespace orvak::server {
namespace {

constexpr std::size_t saltBytes = 16, hashBytes = 32;

// Half the cores by default, so that a flood of sign-ins leaves the rest to the players already in.
int HalfTheCores() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 512u));
}

}  // namespace

class Passwords::Slot {
public:
    Slot(Passwords& passwords, Purpose purpose) : passwords(passwords), purpose(purpose) {
        std::unique_lock lock(passwords.mutex);
        if (purpose == Purpose::KnownSignIn) {
            ++passwords.knownWaiting;
            passwords.freed.wait(lock, [&] { return passwords.running < passwords.slots; });
            --passwords.knownWaiting;
        } else if (purpose == Purpose::SignIn) {
            ++passwords.signInsWaiting;
            passwords.freed.wait(lock,
                                 [&] { return passwords.running < passwords.slots && passwords.knownWaiting == 0; });
            --passwords.signInsWaiting;
        } else {
            passwords.freed.wait(lock, [&] {
                return passwords.running < passwords.slots && passwords.creationsRunning < passwords.creationSlots
                       && passwords.signInsWaiting == 0 && passwords.knownWaiting == 0;
            });
            ++passwords.creationsRunning;
        }
        ++passwords.running;
    }
    ~Slot() {
        {
            std::lock_guard lock(passwords.mutex);
            --passwords.running;
            if (purpose == Purpose::Creation) --passwords.creationsRunning;
        }
        passwords.freed.notify_all();
    }

private:
    Passwords& passwords;
    Purpose purpose;
};

Passwords::Passwords(int running)
    : slots(running > 0 ? std::min(running, 512) : HalfTheCores()),
      creationSlots(std::max(1, slots / 2)),
      most(2 * slots),
      creationsMost(std::max(1, slots)) {}

std::optional<Passwords::Turn> Passwords::Queue(Purpose purpose) {
    std::lock_guard lock(mutex);
    // The known addresses' queue is as long again, of its own: no flood from elsewhere fills it.
    if (purpose == Purpose::KnownSignIn) {
        if (knownQueued >= most) return std::nullopt;
        ++knownQueued;
        return Turn(*this, purpose);
    }
    if (queued >= most || (purpose == Purpose::Creation && creationsQueued >= creationsMost)) return std::nullopt;
    ++queued;
    if (purpose == Purpose::Creation) ++creationsQueued;
    return Turn(*this, purpose);
}

void Passwords::Leave(Purpose purpose) {
    std::lock_guard lock(mutex);
    if (purpose == Purpose::KnownSignIn) {
        --knownQueued;
        return;
    }
    --queued;
    if (purpose == Purpose::Creation) --creationsQueued;
}

std::string Passwords::Hash(Turn& turn, const std::string& password) {
    return HashNow(password, turn.purpose);
}

std::string Passwords::HashNow(const std::string& password, Purpose purpose) {
    std::string salt = RandomBytes(saltBytes);
    std::string encoded(argon2_encodedlen(Passes, MemoryKiB, Lanes, saltBytes, hashBytes, Argon2_id), '\0');
    Slot slot(*this, purpose);
    if (argon2id_hash_encoded(Passes, MemoryKiB, Lanes, password.data(), password.size(), salt.data(), salt.size(),
                              hashBytes, encoded.data(), encoded.size())
        != ARGON2_OK)
        throw std::runtime_error("a password couldn't be hashed");
    encoded.resize(encoded.find('\0'));
    return encoded;
}

bool Passwords::Verify(Turn& turn, const std::string& encoded, const std::string& password) {
    if (encoded.empty()) MakeDecoy();
    Slot slot(*this, turn.purpose);
    bool right =
        argon2id_verify((encoded.empty() ? decoy : encoded).c_str(), password.data(), password.size()) == ARGON2_OK;
    return right && !encoded.empty();
}

void Passwords::MakeDecoy() {
    std::call_once(decoyMade, [&] { decoy = HashNow(Hex(RandomBytes(16)), Purpose::SignIn); });
}

bool AcceptablePassword(const std::string& password) {
    std::size_t characters =
        std::count_if(password.begin(), password.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
    return characters >= 10 && password.size() <= MostPasswordBytes;
}

}  // namespace orvak::server
