/*
 * Decides from a list of interface addresses whether at least one could carry traffic beyond this
 * device and its local link. Interface flags are checked first, then the address bytes by IP
 * version.
 */
#include "host/net/Reachability.h"

#include <algorithm>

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
    const bool unspecifiedOrLoopback = zeroPrefix && (b[15] == 0 || b[15] == 1);
    // The mask keeps the top two bits of the second byte, matching fe80::/10: 0x80 to 0xbf count
    // as link-local, while 0xc0 does not.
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
    // An empty list gives false.
    return std::any_of(addresses.begin(), addresses.end(), IsUsable);
}

}  // namespace host
