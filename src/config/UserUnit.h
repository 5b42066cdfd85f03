#pragma once

#include "config/UserCurrency.h"

namespace Common {

// The root of the account record chain; the game uses only its currency.
class UserUnit {
  public:
    UserCurrency& GetUserCurrency() { return userCurrency_; }
    const UserCurrency& GetUserCurrency() const { return userCurrency_; }

  private:
    UserCurrency userCurrency_;
};

// The account record; no field of its own is used by the game.
class UserBase : public UserUnit {};

// The player's record of this run.
class ApplicationUser : public UserBase {};

}  // namespace Common
