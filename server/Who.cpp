#include "Who.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace orvak::server {

std::string Who(const std::string& address, int ipv6PrefixBits) {
    in6_addr bytes{};
    if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return address;
    // An IPv4 address written as IPv6 is that IPv4 client, as the front writes it.
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        char v4[INET_ADDRSTRLEN];
        return inet_ntop(AF_INET, bytes.s6_addr + 12, v4, sizeof v4) ? v4 : address;
    }
    const int bits = ipv6PrefixBits < 0 ? 0 : ipv6PrefixBits > 128 ? 128 : ipv6PrefixBits;
    for (int i = 0; i < 16; ++i) {
        const int kept = bits - 8 * i;
        bytes.s6_addr[i] &= kept >= 8 ? 0xff : kept <= 0 ? 0 : static_cast<unsigned char>(0xff << (8 - kept));
    }
    char written[INET6_ADDRSTRLEN];
    if (!inet_ntop(AF_INET6, &bytes, written, sizeof written)) return address;
    return bits == 128 ? std::string(written) : std::string(written) + "/" + std::to_string(bits);
}

}  // namespace orvak::server
