#pragma once

// Passwords as argon2id hashes, encoded with their parameters. Hashing takes 19 MiB and a few milliseconds, so no more
// run at once than there are cores: a flood of sign-ins waits its turn rather than eating the memory.

#include <mutex>
#include <semaphore>
#include <string>

namespace orvak::server {

class Passwords {
public:
    static constexpr unsigned MemoryKiB = 19 * 1024, Passes = 2, Lanes = 1;

    Passwords();
    std::string Hash(const std::string& password);
    // Checks against an encoded hash; "" checks against a hash of nothing anyone knows, in the same time.
    bool Verify(const std::string& encoded, const std::string& password);
    // Makes that decoy hash now, rather than at the first unknown e-mail, which would then take twice as long.
    void MakeDecoy();

private:
    std::counting_semaphore<1024> slots;
    // Made once, by MakeDecoy or at the first unknown e-mail, so that a start needn't wait for it.
    std::once_flag decoyMade;
    std::string decoy;
};

// 10 characters at least, 128 bytes at most.
bool AcceptablePassword(const std::string& password);

}  // namespace orvak::server
