#include "Who.h"

#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace orvak::server {
namespace {

// The first `bits` of the address, the rest zero.
void Keep(unsigned char* bytes, int size, int bits) {
    for (int i = 0; i < size; ++i) {
        const int kept = bits - 8 * i;
        bytes[i] &= kept >= 8 ? 0xff : kept <= 0 ? 0 : static_cast<unsigned char>(0xff << (8 - kept));
    }
}

// The first `v4Bits` of an IPv4 client, or `v6Bits` of an IPv6 one (the client itself where it is a shorter prefix
// already), written with its length; anything else as it is.
std::string Prefix(const std::string& who, int v4Bits, int v6Bits) {
    in_addr v4{};
    if (inet_pton(AF_INET, who.c_str(), &v4) == 1) {
        Keep(reinterpret_cast<unsigned char*>(&v4.s_addr), 4, v4Bits);
        char written[INET_ADDRSTRLEN];
        return inet_ntop(AF_INET, &v4, written, sizeof written) ? written + ("/" + std::to_string(v4Bits)) : who;
    }
    const std::size_t slash = who.find('/');
    const std::string address = who.substr(0, slash);
    const int bits = slash == std::string::npos ? 128 : std::atoi(who.c_str() + slash + 1);
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) != 1 || bits <= v6Bits) return who;
    Keep(v6.s6_addr, 16, v6Bits);
    char written[INET6_ADDRSTRLEN];
    return inet_ntop(AF_INET6, &v6, written, sizeof written) ? written + ("/" + std::to_string(v6Bits)) : who;
}

}  // namespace

std::string Who(const std::string& address, int ipv6PrefixBits) {
    in6_addr bytes{};
    if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return address;
    // An IPv4 address written as IPv6 is that IPv4 client, as the front writes it.
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        char v4[INET_ADDRSTRLEN];
        return inet_ntop(AF_INET, bytes.s6_addr + 12, v4, sizeof v4) ? v4 : address;
    }
    const int bits = ipv6PrefixBits < 0 ? 0 : ipv6PrefixBits > 128 ? 128 : ipv6PrefixBits;
    Keep(bytes.s6_addr, 16, bits);
    char written[INET6_ADDRSTRLEN];
    if (!inet_ntop(AF_INET6, &bytes, written, sizeof written)) return address;
    return bits == 128 ? std::string(written) : std::string(written) + "/" + std::to_string(bits);
}

std::string NetworkOf(const std::string& who) {
    return Prefix(who, 24, 48);
}

std::string BlockOf(const std::string& who) {
    return Prefix(who, 16, 32);
}

}  // namespace orvak::server
