#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/core/HandlerList.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/device/UrlOpener.h"
#include "host/scene/Template.h"
#include "services/GameItem.h"
#include "ui/core/UICellViewItemController.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace screens {

// One row of the other-games list: the game's icon (its initial on a grey tile until the icon
// has arrived), its name in the chosen language and a button that opens its store page. The
// row follows language changes and the icon's arrival while it shows an item.
class UIOtherGameItemController : public UICellViewItemController<Quorin::MiniAds::GameItem> {
  public:
    static constexpr std::string_view kName = "UIOtherGameItemController";
    static constexpr std::string_view kEventName = "UIOtherGameItemController";
    // The icon pictures' size.
    static constexpr int SIZE = 256;
    // The row's size; in the list it spans the list's width and keeps the height.
    static constexpr host::Vector2 kCellSize{560.0f, 144.0f};

    // Reports a named event: event name, content, error.
    using EventLog = std::function<void(std::string_view eventName, std::string_view content,
                                        std::string_view error)>;

    // The row: a dark tile with "Icon" (and its "Initial"), "NameTxt" and "PlayButton".
    static host::Template Make();

    // Where PressPlay opens links and reports the press; the list sets these.
    host::UrlOpener openUrl;
    EventLog logCustom;

    // Shows the game and keeps it alive while shown, so that a rebuild of the list never
    // leaves the row with a freed item.
    void SetGame(std::shared_ptr<Quorin::MiniAds::GameItem> game);

    void OnUpdateName();
    void OnUpdateIcon();
    // Opens the game's page and reports "PressPlay_" + its BundleId.
    void PressPlay();

    std::string ShownName() const;
    // Whether the icon picture shows (else the initial).
    bool ShowsIcon() const;

    void SetWidgets(host::Text* name, host::Image* icon, host::Text* initial,
                    host::Text* playCaption);

  protected:
    void OnChangeValue() override;
    void RemoveOldAction() override;
    void OnDestroy() override;

  private:
    host::Weak<host::Text> nameTxt;
    host::Weak<host::Image> iconImg;
    host::Weak<host::Text> initialTxt;
    host::Weak<host::Text> playTxt;
    std::shared_ptr<Quorin::MiniAds::GameItem> game_;
    host::HandlerId iconSubscription_ = 0;
    host::HandlerId textSubscription_ = 0;
    Quorin::MiniAds::GameItem* subscribedItem_ = nullptr;
};

}  // namespace screens
