#pragma once

#include <stdexcept>

// A remote-values document that cannot be used; the message names what was wrong.
class RemoteValuesError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
