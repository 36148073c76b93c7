#include "Passwords.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include <argon2.h>

#include "Secrets.h"

namespace orvak::server {
namespace {

constexpr std::size_t saltBytes = 16, hashBytes = 32;

class Slot {
public:
    explicit Slot(std::counting_semaphore<1024>& slots) : slots(slots) { slots.acquire(); }
    ~Slot() { slots.release(); }

private:
    std::counting_semaphore<1024>& slots;
};

}  // namespace

namespace {
// Half the cores by default, so that a flood of sign-ins leaves the rest to the players already in.
int HalfTheCores() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 512u));
}
}  // namespace

Passwords::Passwords(int running)
    : most(2 * (running > 0 ? std::min(running, 512) : HalfTheCores())), slots(static_cast<std::ptrdiff_t>(most / 2)) {}

std::optional<Passwords::Turn> Passwords::Queue() {
    if (queued.fetch_add(1) >= most) {
        queued.fetch_sub(1);
        return std::nullopt;
    }
    return Turn(queued);
}

std::string Passwords::Hash(Turn&, const std::string& password) {
    return HashNow(password);
}

std::string Passwords::HashNow(const std::string& password) {
    std::string salt = RandomBytes(saltBytes);
    std::string encoded(argon2_encodedlen(Passes, MemoryKiB, Lanes, saltBytes, hashBytes, Argon2_id), '\0');
    Slot slot(slots);
    if (argon2id_hash_encoded(Passes, MemoryKiB, Lanes, password.data(), password.size(), salt.data(), salt.size(),
                              hashBytes, encoded.data(), encoded.size())
        != ARGON2_OK)
        throw std::runtime_error("a password couldn't be hashed");
    encoded.resize(encoded.find('\0'));
    return encoded;
}

bool Passwords::Verify(Turn&, const std::string& encoded, const std::string& password) {
    if (encoded.empty()) MakeDecoy();
    Slot slot(slots);
    bool right =
        argon2id_verify((encoded.empty() ? decoy : encoded).c_str(), password.data(), password.size()) == ARGON2_OK;
    return right && !encoded.empty();
}

void Passwords::MakeDecoy() {
    std::call_once(decoyMade, [&] { decoy = HashNow(Hex(RandomBytes(16))); });
}

bool AcceptablePassword(const std::string& password) {
    std::size_t characters =
        std::count_if(password.begin(), password.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
    return characters >= 10 && password.size() <= MostPasswordBytes;
}

}  // namespace orvak::server
