#pragma once

#include <array>
#include <vector>

namespace host {

// Whether the device has a network to reach servers through. Like a phone's reachability flag
// this is a cheap local check that never blocks: some interface other than loopback is up, has
// a carrier and holds a routable address (not link-local). It cannot promise that a server
// answers; requests still report their own failures.
class Reachability {
  public:
    // One address of one network interface, as the system lists them.
    struct InterfaceAddress {
        bool up = false;
        bool running = false;
        bool loopback = false;
        // 4 or 6; any other family is ignored.
        int ipVersion = 0;
        // The address in network order; an IPv4 address uses the first four bytes.
        std::array<unsigned char, 16> bytes{};
    };

    // The check on the system's interfaces.
    static bool IsReachable();
    // The same rule on a given list.
    static bool AnyUsable(const std::vector<InterfaceAddress>& addresses);

  private:
    static bool IsUsable(const InterfaceAddress& address);
    static std::vector<InterfaceAddress> SystemAddresses();
};

}  // namespace host
