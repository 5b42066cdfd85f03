/*
 * Lists the addresses of the machine's network interfaces and reports whether at least one passes
 * the usability rule. Each IPv4 or IPv6 address is copied into an InterfaceAddress, and the rule
 * works on those copies, so it runs equally on a list supplied by a caller. When the system cannot
 * list its interfaces, the list is empty and the answer is false.
 */
#include "host/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstring>

namespace host {
namespace {

bool IsUsableIpv4(const std::array<unsigned char, 16>& b) {
    const bool unspecified = b[0] == 0;
    const bool loopback = b[0] == 127;
    const bool linkLocal = b[0] == 169 && b[1] == 254;
    return !unspecified && !loopback && !linkLocal;
}

bool IsUsableIpv6(const std::array<unsigned char, 16>& b) {
    const bool zeroPrefix =
        std::all_of(b.begin(), b.begin() + 15, [](unsigned char c) { return c == 0; });
    // Fifteen zero bytes followed by 0 or 1 are the addresses :: and ::1.
    const bool unspecifiedOrLoopback = zeroPrefix && (b[15] == 0 || b[15] == 1);
    // The link-local prefix fe80::/10 is ten bits long, so only the top two bits of the second
    // byte count: febf:: gives 0x80 and is refused, fec0:: gives 0xc0 and passes.
    const bool linkLocal = b[0] == 0xfe && (b[1] & 0xc0) == 0x80;
    return !unspecifiedOrLoopback && !linkLocal;
}

}  // namespace

bool Reachability::IsUsable(const InterfaceAddress& address) {
    if (!address.up || !address.running || address.loopback) return false;
    if (address.ipVersion == 4) return IsUsableIpv4(address.bytes);
    if (address.ipVersion == 6) return IsUsableIpv6(address.bytes);
    return false;
}

bool Reachability::AnyUsable(const std::vector<InterfaceAddress>& addresses) {
    return std::any_of(addresses.begin(), addresses.end(), IsUsable);
}

bool Reachability::IsReachable() {
    return AnyUsable(SystemAddresses());
}

std::vector<Reachability::InterfaceAddress> Reachability::SystemAddresses() {
    std::vector<InterfaceAddress> addresses;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An interface can be listed without an address, and the family is read through this
        // pointer.
        if (entry->ifa_addr == nullptr) continue;
        InterfaceAddress address;
        address.up = (entry->ifa_flags & IFF_UP) != 0;
        address.running = (entry->ifa_flags & IFF_RUNNING) != 0;
        address.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        if (entry->ifa_addr->sa_family == AF_INET) {
            address.ipVersion = 4;
            const auto* inet = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            // sin_addr is already in network order, so byte 0 is the first octet, as IsUsableIpv4
            // expects.
            std::memcpy(address.bytes.data(), &inet->sin_addr, 4);
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            address.ipVersion = 6;
            const auto* inet6 = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            std::memcpy(address.bytes.data(), &inet6->sin6_addr, 16);
        } else {
            continue;
        }
        addresses.push_back(address);
    }
    ::freeifaddrs(list);
    return addresses;
}

}  // namespace host
