/*
 * Takes the player's answer to an open dialog and makes sure it is given once. Rate and Later both
 * check IsOpen first and end in Finish; Update turns the back key into Later. After Finish has
 * run, further taps do nothing.
 */
#include "host/device/StoreReviewDialog.h"

#include <utility>

#include "host/device/StoreReview.h"
#include "host/scene/Input.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"

namespace host {

StoreReviewDialog::StoreReviewDialog(std::string storeUrl, UrlOpener opener, MessageLog log,
                                     std::function<void(bool)> onDone)
    : storeUrl_(std::move(storeUrl)),
      opener_(std::move(opener)),
      log_(std::move(log)),
      onDone_(std::move(onDone)) {}

void StoreReviewDialog::Rate() {
    if (!IsOpen()) return;
    OpenStore();
    Finish(true);
}

void StoreReviewDialog::Later() {
    if (IsOpen()) Finish(false);
}

bool StoreReviewDialog::IsOpen() const {
    return !answered_ && !GetNode().IsDestroyRequested();
}

void StoreReviewDialog::Update() {
    if (GetScene().GetInput().BackKeyWentDown()) Later();
}

void StoreReviewDialog::OpenStore() const {
    if (!StoreReview::IsWebLink(storeUrl_)) {
        if (log_) log_("store review: no web link to open (\"" + storeUrl_ + "\")");
        return;
    }
    // An empty opener counts as a failed one, since calling an empty std::function would throw.
    const bool opened = opener_ && opener_(storeUrl_);
    if (!opened && log_) log_("store review: could not open " + storeUrl_);
}

// Destroys the dialog before telling the caller, so a new request from `onDone` is accepted.
void StoreReviewDialog::Finish(bool success) {
    answered_ = true;
    // Held in a local so that the call after Destroy touches no member of this component.
    auto onDone = std::move(onDone_);
    GetNode().SetActive(false);
    GetNode().Destroy();
    if (onDone) onDone(success);
}

}  // namespace host
