#pragma once

#include <functional>
#include <string>

#include "host/core/MessageLog.h"
#include "host/device/UrlOpener.h"
#include "host/scene/Component.h"

namespace host {

// The behaviour of an open store-review dialog (StoreReview builds its widgets): it sits on the
// dialog's top node and holds what an answer needs, so the dialog does not depend on the
// service outliving it. An answer is taken once: the dialog is destroyed, then `onDone` runs
// (so it may ask for a new dialog). The back key (kBackKeyCode) answers "later".
class StoreReviewDialog : public Component {
  public:
    StoreReviewDialog(std::string storeUrl, UrlOpener opener, MessageLog log,
                      std::function<void(bool)> onDone);

    // Opens the store link when it is a web link (else logs one message) and completes with
    // true; a failed opener is logged too, the answer stays true (the player chose to rate).
    void Rate();
    // Completes with false.
    void Later();
    // Not yet answered and not being destroyed.
    bool IsOpen() const;

  protected:
    void Update() override;

  private:
    void OpenStore() const;
    void Finish(bool success);

    std::string storeUrl_;
    UrlOpener opener_;
    MessageLog log_;
    std::function<void(bool)> onDone_;
    bool answered_ = false;
};

}  // namespace host
