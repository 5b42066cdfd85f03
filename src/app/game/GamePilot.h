#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace host {
class Node;
class Scene;
}  // namespace host

namespace room {

class ChineseChessRoomPopup;

}  // namespace room
namespace screens {
class UIInroomView;
}  // namespace screens

namespace app::game {

class ScriptedPlayer;

// Drives the game's screens as a player would, every press a tap through the scene's input:
// the menu's buttons, and a whole game on the game screen against the bot. The scene's clock
// moves by whole frames as fast as they run; the bot's search is real work on its worker
// thread, so waiting for it polls frames in real time.
class GamePilot {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // A game still going after this many plies is left as drawn.
    static constexpr int kMaxPlies = 400;

    enum class Outcome { Win, Lose, Draw, Stuck };
    struct Game {
        Outcome outcome = Outcome::Stuck;
        int plies = 0;
        // Why the game did not reach a result (Stuck).
        std::string problem;
    };

    // `frame` runs one frame of the scene lasting the given seconds.
    GamePilot(host::Scene& scene, std::function<void(float)> frame);

    void Frames(int count);
    void Seconds(float seconds);
    // Runs frames until `done` holds; false when `seconds` of the scene's clock passed first.
    bool WaitFor(const std::function<bool()>& done, float seconds);

    // Whether the screen or popup of this id is shown.
    bool IsShown(std::string_view screen) const;
    // Taps the centre of an active node and runs a frame; false without one.
    bool Tap(const host::Node* node);
    // Taps the first node of this name below the screen or popup of this id.
    bool TapIn(std::string_view screen, std::string_view name);
    void BackKey();
    // Whether a yes/no box is on top of the popups.
    bool YesNoBoxOpen() const;
    // Taps yes or no on the yes/no box on top of the popups; false when none is open.
    bool AnswerYesNo(bool yes);

    // Plays the game the game screen shows, the scripted player taking the side the bot does
    // not, to its end (or kMaxPlies, then leaves it through the leave button and its
    // confirmation), and goes back to the main menu. A game that won or lost is checked
    // against the stored counters it must have moved.
    Game PlayGame(ScriptedPlayer& player);

    static const char* OutcomeName(Outcome outcome);

  private:
    // Runs frames until the bot's turn and the slide are over; false when it hangs.
    bool SettleBoard(room::ChineseChessRoomPopup& room);
    bool PlayerMove(room::ChineseChessRoomPopup& room, ScriptedPlayer& player,
                    std::string& problem);
    // Closes the store review when one asks, then leaves the game screen for the main menu.
    bool LeaveAfterResult();
    bool LeaveUnfinished();
    static screens::UIInroomView* InroomView();

    host::Scene& scene_;
    std::function<void(float)> frame_;
};

}  // namespace app::game
