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

}  // namespace
}  // namespace orvak::server
