#pragma once

namespace server_tools {

// The resident memory of process `pid` in kilobytes, from /proc; -1 when `pid` is not
// positive or the process cannot be read.
long ResidentKb(int pid);

}  // namespace server_tools
