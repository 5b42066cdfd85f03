// The reachability check on the system's network interfaces (the browser backend has its own).
#include "host/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstring>

namespace host {

bool Reachability::IsReachable() {
    return AnyUsable(SystemAddresses());
}

std::vector<Reachability::InterfaceAddress> Reachability::SystemAddresses() {
    std::vector<InterfaceAddress> addresses;
    ifaddrs* list = nullptr;
    // On failure the list stays empty, which AnyUsable reports as not reachable.
    if (::getifaddrs(&list) != 0) return addresses;
    // The system lists one entry per address, so an interface with both an IPv4 and an IPv6
    // address appears twice, with the same flags.
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // Interfaces without an address have a null pointer here, which must be skipped before the
        // family is read.
        if (entry->ifa_addr == nullptr) continue;
        InterfaceAddress address;
        address.up = (entry->ifa_flags & IFF_UP) != 0;
        address.running = (entry->ifa_flags & IFF_RUNNING) != 0;
        address.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        if (entry->ifa_addr->sa_family == AF_INET) {
            address.ipVersion = 4;
            const auto* inet = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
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
    // The entries hold copies of the bytes, so they remain valid after the system's list is freed.
    return addresses;
}

}  // namespace host
