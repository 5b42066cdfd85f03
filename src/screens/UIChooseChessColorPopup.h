#pragma once

#include <functional>
#include <string_view>

#include "host/core/Weak.h"
#include "host/scene/Template.h"
#include "host/widgets/Image.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/ViewArgument.h"

namespace screens {

// The choice of the Black pieces' colour set: the Red King beside the Black King of the set
// being chosen, which the arrows step through the sets of the table of piece styles. OK stores
// a changed set, brings the settings popup to the front redrawn and tells the board to redraw
// its pieces; close and the back key leave the stored set as it was.
class UIChooseChessColorPopup : public Quorin::MiniPopup::Core::UIPopupBase {
  public:
    // Reports a named event: event name, content, error.
    using EventLog = std::function<void(std::string_view eventName, std::string_view content,
                                        std::string_view error)>;

    explicit UIChooseChessColorPopup(EventLog logCustom = {});

    // Named "UIChooseChessColorPopup": the popup with its layout (ChooseChessColorPopupLayout).
    static host::Template Make(EventLog logCustom = {});

    // The widgets, set by the layout.
    struct Widgets {
        // The Black King of the set being chosen.
        host::Image* weakChessColor = nullptr;
        // The Red King, for comparison.
        host::Image* strongChessColor = nullptr;
    };
    void SetWidgets(const Widgets& widgets);

    // Starts from the stored set.
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;
    // The back key closes the popup.
    void OnCustomForceClose() override;

    // Takes set `id` as the one being chosen and shows its Black King.
    void OnUpdateWeakColor(int id);
    // Switches to the next set, after the last (or an unknown one) to the first.
    void PressColor();
    void PressOk();
    void PressClose();

    int tempId() const { return tempId_; }
    host::Image* weakChessColor() const { return weakChessColor_.Get(); }
    host::Image* strongChessColor() const { return strongChessColor_.Get(); }

  private:
    // Shows the King drawn in red, or of colour set `colourSet`; a set beyond the configured
    // pictures leaves the image as it is.
    static void ShowPiece(host::Image* image, bool drawnRed, int colourSet);
    void Log(std::string_view content) const;

    EventLog logCustom_;
    host::Weak<host::Image> weakChessColor_;
    host::Weak<host::Image> strongChessColor_;
    int tempId_ = 0;
};

}  // namespace screens
