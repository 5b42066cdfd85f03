#pragma once

namespace host {
class Node;
}

namespace Quorin::MiniPopup {

// Lines the active children of a row up side by side, centred, `spacing` apart, each as wide as
// `maxWidth` or narrower so that all of them fit in the row.
struct ButtonRow {
    static void Arrange(host::Node& row, float maxWidth, float spacing);
};

}  // namespace Quorin::MiniPopup
