#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/core/Weak.h"
#include "host/device/UrlOpener.h"
#include "host/scene/RoutineHandle.h"
#include "host/scene/Template.h"
#include "host/widgets/ScrollListDataSource.h"
#include "services/MiniAds.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/ViewArgument.h"

namespace host {
class Node;
class ScrollList;
}  // namespace host

namespace screens {

// The maker's other games: a scrolling list of rows (icon, name, install button) from the
// cross-promotion manager, or a placeholder when the list is empty. Each show hands the rows
// the list as it stands and asks for a refresh, due three minutes after the stored time; a
// refreshed list replaces the rows when it arrives. Close and the back key hide it.
class UIOtherGamePopup : public Quorin::MiniPopup::Core::UIPopupBase,
                         public host::ScrollListDataSource {
  public:
    static constexpr std::string_view kEventName = "UIOtherGamePopup";
    // How long after a show the list is asked for.
    static constexpr float kUpdateDelay = 0.2f;
    static constexpr int kFetchExpireMs = 180000;

    // Reports a named event: event name, content, error.
    using EventLog = std::function<void(std::string_view eventName, std::string_view content,
                                        std::string_view error)>;
    struct Services {
        // Opens the store pages (the rows' install buttons).
        host::UrlOpener openUrl;
        // Where presses are reported (empty: the analytics gateway).
        EventLog logCustom;
    };

    explicit UIOtherGamePopup(Services services);

    // Named "UIOtherGamePopup": the popup with its layout (OtherGamePopupLayout).
    static host::Template Make(Services services);

    struct Widgets {
        host::ScrollList* scroller = nullptr;
        host::Node* emptyTransf = nullptr;
        host::Template cellItem;
    };
    void SetWidgets(Widgets widgets);

    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;
    void OnCustomForceClose() override;
    void OnUpdateData();
    void PressClose();

    int NumberOfCells(host::ScrollList& list) override;
    float CellSize(host::ScrollList& list, int dataIndex) override;
    host::Node* CellNode(host::ScrollList& list, int dataIndex, int cellIndex) override;

    const Quorin::MiniAds::MiniAds::GameItemList& otherGameItemLst() const {
        return otherGameItemLst_;
    }
    host::ScrollList* Scroller() const { return scroller_.Get(); }
    host::Node* EmptyTransf() const { return emptyTransf_.Get(); }

  protected:
    void OnCustomAwake() override;
    void OnDestroy() override;

  private:
    // Shows the placeholder exactly when there is nothing to list, and reloads the rows.
    void ShowList();
    void Log(std::string_view content) const;

    Services services_;
    host::Weak<host::ScrollList> scroller_;
    host::Weak<host::Node> emptyTransf_;
    host::Template cellItem_;
    Quorin::MiniAds::MiniAds::GameItemList otherGameItemLst_;
    host::RoutineHandle update_;
    // Lets a late list reply know whether this popup still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace screens
