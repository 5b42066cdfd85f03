#pragma once

#include <string>

namespace host {

// The localised captions of the store-review dialog (StoreReview), shown as plain text.
struct StoreReviewTexts {
    std::string title;
    std::string message;
    std::string rate;
    std::string later;
};

}  // namespace host
