// The browser's reachability: the browser's own online flag.
#include "host/net/Reachability.h"

extern "C" {
// navigator.onLine (WebLibrary.js).
int xq_is_online();
}

namespace host {

bool Reachability::IsReachable() {
    return xq_is_online() != 0;
}

}  // namespace host
