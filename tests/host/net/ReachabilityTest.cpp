/*
 * Checks which network interfaces count as a usable connection. The table feeds hand-built address
 * lists to Reachability::AnyUsable, so those cases do not depend on the machine's own network.
 * Ipv4 and Ipv6 build addresses that are up and running, and With spoils one property of a copy. A
 * separate test asks the real system through both entry points.
 */
#include <gtest/gtest.h>

#include "host/net/Http.h"
#include "host/net/Reachability.h"

using host::Reachability;
using Address = host::Reachability::InterfaceAddress;

namespace {

Address Ipv4(unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
    Address address;
    address.up = address.running = true;
    address.ipVersion = 4;
    address.bytes = {a, b, c, d};
    return address;
}

Address Ipv6(std::array<unsigned char, 16> bytes) {
    Address address;
    address.up = address.running = true;
    address.ipVersion = 6;
    address.bytes = bytes;
    return address;
}

// Takes the address by value, so kLan itself stays unchanged between cases. The plain function
// pointer accepts only lambdas without captures.
Address With(Address address, void (*change)(Address&)) {
    change(address);
    return address;
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
struct ReachCase {
    const char* name;
    std::vector<Address> addresses;
    bool reachable;
};

class ReachabilityRule : public testing::TestWithParam<ReachCase> {};

TEST_P(ReachabilityRule, NeedsAnUpInterfaceWithARoutableAddress) {
    EXPECT_EQ(Reachability::AnyUsable(GetParam().addresses), GetParam().reachable);
}

const Address kLan = Ipv4(192, 168, 1, 20);

INSTANTIATE_TEST_SUITE_P(
    Interfaces, ReachabilityRule,
    testing::Values(
        ReachCase{"None", {}, false}, ReachCase{"Lan", {kLan}, true},
        ReachCase{"LoopbackOnly",
                  {With(Ipv4(127, 0, 0, 1), [](Address& a) { a.loopback = true; }),
                   With(Ipv6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
                        [](Address& a) { a.loopback = true; })},
                  false},
        ReachCase{"Down", {With(kLan, [](Address& a) { a.up = false; })}, false},
        ReachCase{"NoCarrier", {With(kLan, [](Address& a) { a.running = false; })}, false},
        ReachCase{"LinkLocalIpv4", {Ipv4(169, 254, 3, 4)}, false},
        ReachCase{
            "LinkLocalIpv6", {Ipv6({0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7})}, false},
        ReachCase{"GlobalIpv6",
                  {Ipv6({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9})},
                  true},
        ReachCase{"UnspecifiedIpv4", {Ipv4(0, 0, 0, 0)}, false},
        ReachCase{"OtherFamily", {With(kLan, [](Address& a) { a.ipVersion = 17; })}, false},
        ReachCase{"OneGoodAmongBad", {Ipv4(169, 254, 1, 1), Ipv4(10, 0, 0, 2)}, true}),
    [](const auto& info) { return info.param.name; });

TEST(Reachability, SystemCheckAnswersWithoutBlocking) {
    // The answer depends on the machine; it must agree between both entry points.
    EXPECT_EQ(host::Http::IsReachable(), Reachability::IsReachable());
}

}  // namespace
