#pragma once

namespace screens {

// The main menu's offer to continue the game that was in progress when the program closed:
// a yes/no box whose yes opens the game screen on the kept game. A kept game that cannot be
// read is dropped (logged) and not offered; no leaves it kept until a new game starts.
struct ContinueOffer {
    // Opens the box when a game is kept; answers whether it did.
    static bool Offer();
};

}  // namespace screens
