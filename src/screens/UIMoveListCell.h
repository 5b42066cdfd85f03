#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/Template.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace screens {

// One row of the move list panel: a full move (its number, Red's move, Black's move) or a saved
// game (its number and the time it was saved), a tap on the row calling its press action.
class UIMoveListCell : public host::Component {
  public:
    static constexpr std::string_view kName = "UIMoveListCell";
    static constexpr host::Vector2 kCellSize{536.0f, 48.0f};

    // A row "UIMoveListCell" with the texts "Number", "First" and "Second" and a button.
    static host::Template Make();

    // Shows the texts; a row with a press action looks like a button to tap.
    void Show(std::string number, std::string first, std::string second,
              std::function<void()> onPress);
    void Press();

    std::string_view Number() const;
    std::string_view First() const;
    std::string_view Second() const;

    void SetWidgets(host::Image* background, host::Text* number, host::Text* first,
                    host::Text* second);

  private:
    host::Weak<host::Image> background_;
    host::Weak<host::Text> number_;
    host::Weak<host::Text> first_;
    host::Weak<host::Text> second_;
    std::function<void()> onPress_;
};

}  // namespace screens
