#pragma once

// Who a client is, as every count kept by client sees it: the limits, the connections' and the bodies' shares, the
// hashing's turns and the log's counts of them. An IPv4 client is its address; an IPv6 client is the network of its
// first `ipv6PrefixBits` (64 by default), since one home line is given a /64 and may take any address of it.

#include <string>

namespace orvak::server {

// "203.0.113.7" for an IPv4 address, "2001:db8:1:2::/64" for any IPv6 address of that /64; anything that is no
// address (a proxy's `-` for a client it didn't name) as it is.
std::string Who(const std::string& address, int ipv6PrefixBits);

// The network that a client (as Who names it) is one of, for the counts that many addresses of one provider's block
// would otherwise each pass alone: an IPv4 client's /24, "203.0.113.0/24"; an IPv6 client's /48, or the client itself
// where it is a shorter prefix already; anything else as it is.
std::string NetworkOf(const std::string& who);

// The provider's block that a client's network is one of, for the accounts asked for from many of its networks: an
// IPv4 client's /16, "203.0.0.0/16"; an IPv6 client's /32; as NetworkOf for anything else.
std::string BlockOf(const std::string& who);

}  // namespace orvak::server
