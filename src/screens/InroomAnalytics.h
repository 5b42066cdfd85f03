#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace screens {

// What the game screen reports: each press or action as a named event under the screen's id,
// and the end of a counted game as the event "UIInroomView" with its attributes. Both go to
// the hooks the program gave, else to the analytics gateway.
class InroomAnalytics {
  public:
    // Reports a named event: event name, content, error.
    using EventLog = std::function<void(std::string_view eventName, std::string_view content,
                                        std::string_view error)>;
    // An event attribute's value: an integer or a text.
    using EventValue = std::variant<long long, std::string>;
    using EventAttributes = std::vector<std::pair<std::string, EventValue>>;
    // Reports an event with attributes, in their order.
    using CustomEventLog =
        std::function<void(std::string_view eventName, const EventAttributes& attributes)>;

    // Either hook may be empty.
    InroomAnalytics(EventLog logCustom, CustomEventLog customEvent)
        : logCustom_(std::move(logCustom)), customEvent_(std::move(customEvent)) {}

    void Log(std::string_view content) const;
    // The end-of-game event: "PlayCount", "IsWin", "Win", "Lose" from the player's settings as
    // they stand, and "Level"; a draw adds "IsDraw" after the five.
    void SendEnd(bool iWin, bool isDraw, int level) const;

  private:
    EventLog logCustom_;
    CustomEventLog customEvent_;
};

}  // namespace screens
