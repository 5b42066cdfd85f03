#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/core/Color.h"
#include "host/core/Weak.h"
#include "host/widgets/Button.h"
#include "ui/core/ButtonOption.h"
#include "ui/core/UIPopupBase.h"

namespace Quorin::MiniPopup::Popup {

// A message box: title, body, an optional close button and a row of action buttons, one per
// button option. The layout holds at least one action button; more are made when more options
// come (from the same factory as the first) and kept, hidden when fewer are needed. Without
// options one accept button closes the box. Shown with (title, content, close flag) or
// (title, content, close flag, options); any other shape leaves the box as drawn last time.
class UIMessageBoxPopupBase : public Core::UIPopupBase {
  public:
    static constexpr host::Color defaultColorButton = Core::ButtonOption::defaultColorButton;
    // Makes one more action button under the given row, like the layout's first one.
    using ButtonFactory = std::function<host::Button&(host::Node& row)>;

    void OnCustomShow(const Core::InstantiateData& instantiateData) override;
    void OnCustomForceClose() override { PressClose(); }
    void PressClose();

    host::Button* ExitButton() const { return exitBtn_.Get(); }
    void SetExitButton(host::Button* button) { exitBtn_ = host::Weak<host::Button>(button); }
    // The action buttons in layout order (gone ones read as null).
    std::vector<host::Button*> Buttons() const;
    void SetButtons(const std::vector<host::Button*>& buttons);
    void SetButtonFactory(ButtonFactory factory) { buttonFactory_ = std::move(factory); }
    // Gap between two action buttons of the row.
    void SetButtonSpacing(float spacing) { buttonSpacing_ = spacing; }

  protected:
    void OnCustomAwake() override;
    // Draws the box; the variants set the texts and call ShowButtons.
    virtual void Show(const std::string& title, const std::string& content, bool hasCloseBtn,
                      const std::vector<Core::ButtonOption>& buttonOptions) {
        (void)title, (void)content, (void)hasCloseBtn, (void)buttonOptions;
    }
    void ShowCloseButton(bool hasCloseBtn);
    void ShowButtons(const std::vector<Core::ButtonOption>& buttonOptions);

  private:
    void ShowOptionButtons(const std::vector<Core::ButtonOption>& buttonOptions);
    void ShowAcceptButton();
    host::Button* AddButton();
    void Configure(host::Button& button, const Core::ButtonOption& option);
    static void Paint(host::Button& button, host::Color background, const std::string& caption,
                      host::Color captionColor);
    void ArrangeRow();

    host::Weak<host::Button> exitBtn_;
    std::vector<host::Weak<host::Button>> buttons_;
    ButtonFactory buttonFactory_;
    float buttonSpacing_ = 24.0f;
    float buttonWidth_ = 0.0f;
};

}  // namespace Quorin::MiniPopup::Popup
