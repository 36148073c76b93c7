#pragma once

// Passwords as argon2id hashes, encoded with their parameters. Hashing takes 19 MiB and a few milliseconds, so no more
// run at once than half the cores, and no more wait for their turn than that again: past it a request is refused at
// once (429), so that a flood of sign-ins costs neither the memory, the cores nor the worker threads that other
// players need. New accounts may take only half of either, and a sign-in waiting goes before them: a flood of
// creations, which anyone can send from many addresses, leaves the players who sign in room of their own. A sign-in
// from an address that its account signed in from before has a queue of its own and goes before all others: a flood
// of wrong passwords from many addresses, which can't be known to an account without its password, leaves the
// players at home room to sign in.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace orvak::server {

inline constexpr std::size_t MostPasswordBytes = 128;

class Passwords {
public:
    static constexpr unsigned MemoryKiB = 19 * 1024, Passes = 2, Lanes = 1;

    enum class Purpose { KnownSignIn, SignIn, Creation };

    // `running` hashes at once (0: half the cores), and as many again waiting.
    explicit Passwords(int running = 0);

    // A place in the queue of hashes, held for one request's hashing.
    class Turn {
    public:
        Turn(Passwords& passwords, Purpose purpose) : passwords(&passwords), purpose(purpose) {}
        Turn(Turn&& other) noexcept : passwords(std::exchange(other.passwords, nullptr)), purpose(other.purpose) {}
        Turn& operator=(Turn&&) = delete;
        ~Turn() {
            if (passwords) passwords->Leave(purpose);
        }

    private:
        friend class Passwords;
        Passwords* passwords;
        Purpose purpose;
    };
    // A turn, or nothing while the queue is full for that purpose.
    std::optional<Turn> Queue(Purpose purpose);

    // A new account's hash.
    std::string Hash(Turn& turn, const std::string& password);
    // A sign-in's check against an encoded hash; "" checks against a hash of nothing anyone knows, in the same time.
    bool Verify(Turn& turn, const std::string& encoded, const std::string& password);
    // Makes that decoy hash now, rather than at the first unknown e-mail, which would then take twice as long.
    void MakeDecoy();

private:
    std::string HashNow(const std::string& password, Purpose purpose);
    void Leave(Purpose purpose);
    // A place among those hashing, held while it hashes.
    class Slot;

    const int slots, creationSlots;  // hashing at once: in all, and for new accounts
    const int most, creationsMost;   // hashing and waiting
    std::mutex mutex;                // of what follows
    std::condition_variable freed;   // a slot, for those waiting
    int queued = 0, creationsQueued = 0, knownQueued = 0;
    int running = 0, creationsRunning = 0, signInsWaiting = 0, knownWaiting = 0;
    // Made once, by MakeDecoy or at the first unknown e-mail, so that a start needn't wait for it.
    std::once_flag decoyMade;
    std::string decoy;
};

// 10 characters at least, 128 bytes at most.
bool AcceptablePassword(const std::string& password);

}  // namespace orvak::server
