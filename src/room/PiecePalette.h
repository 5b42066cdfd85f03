#pragma once

#include "host/core/HandlerList.h"

namespace room {

// How the piece views pick their pictures: which side is drawn in red (0 Red, 1 Black, any
// other value leaves pictures as they are), which colour set the other side uses, and the
// event raised when that set changes. The colour set and its event are the player's settings'
// (PlayerSettings) unless a palette says otherwise; the game's screens give the side drawn in
// red.
class PiecePalette {
  public:
    virtual ~PiecePalette() = default;

    virtual int TempColor() const = 0;
    // The stored Black colour set.
    virtual int WeakColor() const;
    // Raised after a new colour set was stored.
    virtual host::HandlerList<>& OnUpdateWeakColor();
};

}  // namespace room
