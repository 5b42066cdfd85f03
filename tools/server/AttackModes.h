#pragma once

#include "AttackOptions.h"

namespace server_tools {

// The modes of engine-attack; each prints its figures on one line and answers whether the
// server held.
bool SlowHeaders(const AttackOptions& options);
bool HeaderFlood(const AttackOptions& options);
bool Pipeline(const AttackOptions& options);
bool Framing(const AttackOptions& options);
bool Sigterm(const AttackOptions& options);
bool Queue(const AttackOptions& options);

}  // namespace server_tools
