#pragma once

// Passwords as argon2id hashes, encoded with their parameters. Hashing takes 19 MiB and a few milliseconds, so no more
// run at once than half the cores, and no more wait for their turn than that again: past it a request is refused at
// once (429), so that a flood of sign-ins costs neither the memory, the cores nor the worker threads that other
// players need.

#include <atomic>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <utility>

namespace orvak::server {

inline constexpr std::size_t MostPasswordBytes = 128;

class Passwords {
public:
    static constexpr unsigned MemoryKiB = 19 * 1024, Passes = 2, Lanes = 1;

    // `running` hashes at once (0: half the cores), and as many again waiting.
    explicit Passwords(int running = 0);

    // A place in the queue of hashes, held for one request's hashing.
    class Turn {
    public:
        explicit Turn(std::atomic<int>& queued) : queued(&queued) {}
        Turn(Turn&& other) noexcept : queued(std::exchange(other.queued, nullptr)) {}
        Turn& operator=(Turn&&) = delete;
        ~Turn() {
            if (queued) queued->fetch_sub(1);
        }

    private:
        std::atomic<int>* queued;
    };
    // A turn, or nothing while the queue is full.
    std::optional<Turn> Queue();

    std::string Hash(Turn& turn, const std::string& password);
    // Checks against an encoded hash; "" checks against a hash of nothing anyone knows, in the same time.
    bool Verify(Turn& turn, const std::string& encoded, const std::string& password);
    // Makes that decoy hash now, rather than at the first unknown e-mail, which would then take twice as long.
    void MakeDecoy();

private:
    std::string HashNow(const std::string& password);

    const int most;  // running and waiting
    std::atomic<int> queued{0};
    std::counting_semaphore<1024> slots;
    // Made once, by MakeDecoy or at the first unknown e-mail, so that a start needn't wait for it.
    std::once_flag decoyMade;
    std::string decoy;
};

// 10 characters at least, 128 bytes at most.
bool AcceptablePassword(const std::string& password);

}  // namespace orvak::server
