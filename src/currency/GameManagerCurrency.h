#pragma once

#include "config/UserCurrency.h"

namespace Quorin::MiniUI {

// The currency of the player record held by the bootstrap object; null while the bootstrap
// object or its record holder does not exist.
Common::UserCurrency* GameManagerCurrency();

}  // namespace Quorin::MiniUI
