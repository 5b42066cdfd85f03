/*
 * Feeds a scrolling list with the games fetched through MiniAds and fills its rows on demand. A
 * show starts a short delay, after which OnUpdateData asks for the list and meanwhile displays the
 * one already held; the reply replaces it and reloads the rows. The scroll list pulls its count,
 * heights and nodes from this popup as its data source, all based on otherGameItemLst_.
 */
#include "screens/UIOtherGamePopup.h"

#include <string>
#include <utility>

#include "host/scene/Node.h"
#include "host/widgets/ScrollList.h"
#include "screens/OtherGamePopupLayout.h"
#include "screens/UIOtherGameItemController.h"
#include "services/AnalyticsManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"

namespace screens {

using Quorin::MiniAds::MiniAds;
using Quorin::MiniPopup::UIManager;

UIOtherGamePopup::UIOtherGamePopup(Services services) : services_(std::move(services)) {}

host::Template UIOtherGamePopup::Make(Services services) {
    return {std::string(Quorin::MiniPopup::UIPopupConstanceId::UIOtherGamePopup),
            [services = std::move(services)] { return OtherGamePopupLayout::Build(services); }};
}

void UIOtherGamePopup::SetWidgets(Widgets widgets) {
    scroller_ = widgets.scroller;
    emptyTransf_ = widgets.emptyTransf;
    cellItem_ = std::move(widgets.cellItem);
    if (widgets.scroller != nullptr) widgets.scroller->SetDataSource(this);
}

void UIOtherGamePopup::OnCustomAwake() {
    if (host::ScrollList* list = scroller_.Get()) list->SetDataSource(this);
}

void UIOtherGamePopup::OnDestroy() {
    *alive_ = false;
    // The list is released only if this popup is still its source, so a source set by someone else
    // stays.
    if (host::ScrollList* list = scroller_.Get(); list != nullptr && list->DataSource() == this)
        list->SetDataSource(nullptr);
    UIPopupBase::OnDestroy();
}

void UIOtherGamePopup::OnCustomShow(
    const Quorin::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    // A second show within the delay replaces the waiting update, so the two do not both run.
    if (update_.IsValid()) StopRoutine(update_);
    update_ = Delay(kUpdateDelay, [this] {
        // The handle is cleared first, so a later show does not try to stop a routine that has
        // already run.
        update_ = {};
        OnUpdateData();
    });
}

void UIOtherGamePopup::OnUpdateData() {
    // The reply may come after the popup is freed; the weak pointer has then expired and the
    // callback returns before touching a member.
    std::weak_ptr<bool> alive = alive_;
    MiniAds::Fetch(
        [this, alive](const MiniAds::GameItemList& list) {
            if (alive.expired()) return;
            // Stored before ShowList, because the reload reads its count and rows from this
            // member.
            otherGameItemLst_ = list;
            ShowList();
        },
        kFetchExpireMs);
    // The list as it stands shows while a fetch is under way.
    ShowList();
}

void UIOtherGamePopup::ShowList() {
    if (host::Node* empty = emptyTransf_.Get()) empty->SetActive(otherGameItemLst_.empty());
    if (host::ScrollList* list = scroller_.Get()) list->ReloadData();
}

void UIOtherGamePopup::OnCustomForceClose() {
    UIPopupBase::OnCustomForceClose();
    UIManager::HidePopup(this);
}

void UIOtherGamePopup::PressClose() {
    UIManager::HidePopup(this);
    Log("PressClose");
}

int UIOtherGamePopup::NumberOfCells(host::ScrollList&) {
    return static_cast<int>(otherGameItemLst_.size());
}

float UIOtherGamePopup::CellSize(host::ScrollList&, int) {
    return UIOtherGameItemController::kCellSize.y;
}

host::Node* UIOtherGamePopup::CellNode(host::ScrollList& list, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(otherGameItemLst_.size())) return nullptr;
    host::Node* node = list.DequeueCell(cellItem_);
    if (node == nullptr) return nullptr;
    // Named by place, so that every row has its own path.
    node->SetName("Cell " + std::to_string(dataIndex));
    auto* cell = node->GetComponent<UIOtherGameItemController>();
    if (cell == nullptr) return node;
    // Dequeued rows may have served another place, so opener, logger and game are set on each use.
    cell->openUrl = services_.openUrl;
    cell->logCustom = services_.logCustom;
    cell->SetGame(otherGameItemLst_[static_cast<std::size_t>(dataIndex)]);
    return node;
}

void UIOtherGamePopup::Log(std::string_view content) const {
    if (services_.logCustom) {
        services_.logCustom(kEventName, content, "");
    } else {
        AnalyticsManager::LogCustom(kEventName, content, "");
    }
}

}  // namespace screens
