#pragma once

#include "host/core/HandlerList.h"

// How the piece views pick their pictures: which side is drawn in red (0 Red, 1 Black, any
// other value leaves pictures as they are), which colour set the other side uses, and the
// event raised when that set changes. The game's screens provide it from their stored values.
class PiecePalette {
  public:
    virtual ~PiecePalette() = default;

    virtual int TempColor() const = 0;
    virtual int WeakColor() const = 0;
    virtual host::HandlerList<>& OnUpdateWeakColor() = 0;
};
