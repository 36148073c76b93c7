// Who a client is, as the counts by client take it: an IPv4 address alone, an IPv6 address by its network.
#include <gtest/gtest.h>

#include "Who.h"

namespace orvak::server {
namespace {

TEST(Who, AnIpv6ClientIsItsNetworkAndAnIpv4ClientItsAddress) {
    struct Case {
        std::string address;
        int bits;
        std::string who;
    };
    const Case cases[] = {
        {"203.0.113.7", 64, "203.0.113.7"},
        {"2001:db8:1:2::1", 64, "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", 64, "2001:db8:1:2::/64"},  // the same /64
        {"2001:DB8:1:2:a:b:c:d", 64, "2001:db8:1:2::/64"},              // written as the front writes it
        {"2001:db8:1:3::1", 64, "2001:db8:1:3::/64"},                   // the next one
        {"2001:db8:1:2:8000::1", 65, "2001:db8:1:2:8000::/65"},
        {"2001:db8:1:2::1", 56, "2001:db8:1::/56"},
        {"2001:db8:1:2ff::1", 56, "2001:db8:1:200::/56"},
        {"2001:db8:1:2::1", 128, "2001:db8:1:2::1"},
        {"::1", 64, "::/64"},
        {"::ffff:192.0.2.1", 64, "192.0.2.1"},  // IPv4 on a listener of both kinds
        {"-", 64, "-"},                         // a client that a proxy didn't name
    };
    for (const Case& c : cases) EXPECT_EQ(Who(c.address, c.bits), c.who) << c.address << " /" << c.bits;
}

// The network a client is one of, and the block its network is one of: many addresses of a provider's block weigh
// together in the hashing's turns and in the accounts made.
TEST(Who, AClientsNetworkIsItsIpv4Slash24OrItsIpv6Slash48AndItsBlockA16OrA32) {
    const struct Case {
        const char* who;
        const char* network;
        const char* block;
    } cases[] = {
        {"203.0.113.7", "203.0.113.0/24", "203.0.0.0/16"},
        {"203.0.113.255", "203.0.113.0/24", "203.0.0.0/16"},
        {"203.0.114.7", "203.0.114.0/24", "203.0.0.0/16"},
        {"203.1.114.7", "203.1.114.0/24", "203.1.0.0/16"},
        {"2001:db8:1:2::/64", "2001:db8:1::/48", "2001:db8::/32"},
        {"2001:db8:1:ffff::/64", "2001:db8:1::/48", "2001:db8::/32"},
        {"2001:db8:1:2::1", "2001:db8:1::/48", "2001:db8::/32"},  // counted by the whole address
        {"2001:db8:1::/48", "2001:db8:1::/48", "2001:db8::/32"},
        {"2001:db8::/32", "2001:db8::/32", "2001:db8::/32"},  // counted by a network that wide already
        {"2001:db8::/24", "2001:db8::/24", "2001:db8::/24"},
        {"-", "-", "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetworkOf(c.who), c.network) << c.who;
        EXPECT_EQ(BlockOf(c.who), c.block) << c.who;
    }
}

}  // namespace
}  // namespace orvak::server
