#pragma once

namespace room {

// What the room asks of the in-room screen that hosts its board: the move counter and the
// report of a game's end. Only an interactive board calls it.
class InroomHost {
  public:
    virtual ~InroomHost() = default;

    virtual int MoveCount() const = 0;
    virtual void SetMoveCount(int moveCount) = 0;
    // The game has ended: `iWin` when the bot's side was mated, `canTracking` when the result
    // may be counted and reported.
    virtual void SetChieuHet(bool isChieuHet, bool iWin, bool canTracking) = 0;
    // The game has ended in a draw (a repetition with no offender, or the long game without a
    // capture); `canTracking` as for SetChieuHet. A host that shows no results may ignore it.
    virtual void SetDraw(bool canTracking) { (void)canTracking; }
    // A move was played and the game goes on (not called for moves a replay applies).
    virtual void OnMoveApplied() {}
};

}  // namespace room
