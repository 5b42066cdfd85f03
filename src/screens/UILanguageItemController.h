#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Template.h"
#include "localization/LocalizationLanguageItem.h"
#include "ui/core/UIItemController.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace screens {

// One language of the language choice: a card with the language's flag and its own name (the
// same in every language, so a player who cannot read the current one still finds theirs).
// Without a language the card hides itself. A press of the card goes to OnPress, which the
// popup sets.
class UILanguageItemController
    : public UIItemController<const Quorin::MiniLocalization::Core::LocalizationLanguageItem> {
  public:
    static constexpr std::string_view kName = "UILanguageItemController";
    static constexpr host::Vector2 kItemSize{280.0f, 200.0f};

    // The card: "Flag" and "Name" on a tappable background.
    static host::Template Make();

    // The language's name in that language (catalog::LanguageCatalog); empty for a language the
    // game does not ship.
    static std::string NativeName(int systemLanguage);

    std::function<void(UILanguageItemController&)> OnPress;

    void Press();
    void SetWidgets(host::Image* flag, host::Text* name);

    host::Image* flagImg() const { return flagImg_.Get(); }
    host::Text* nameTxt() const { return nameTxt_.Get(); }

  protected:
    void OnChangeValue() override;

  private:
    host::Weak<host::Image> flagImg_;
    host::Weak<host::Text> nameTxt_;
};

}  // namespace screens
