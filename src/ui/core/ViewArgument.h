#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "ui/core/ButtonOption.h"

namespace Quorin::MiniPopup::Core {

// What a caller hands a view or popup when it is shown: an ordered list of values of mixed
// kinds. `std::monostate` stands for a null value (for example "no button options").
using ViewAction = std::function<void()>;
using ViewArgument = std::variant<std::monostate, std::string, int, bool, float, ViewAction,
                                  std::vector<ButtonOption>>;
using InstantiateData = std::vector<ViewArgument>;

// The element at `index` when it holds a T; null when the list is shorter or the element holds
// another kind, so a list of the wrong shape is never read past or miscast.
template <class T>
const T* ArgumentAt(const InstantiateData& data, std::size_t index) {
    return index < data.size() ? std::get_if<T>(&data[index]) : nullptr;
}

}  // namespace Quorin::MiniPopup::Core
