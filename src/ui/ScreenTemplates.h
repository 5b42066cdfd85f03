#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Template.h"

namespace Quorin::MiniPopup {

// The templates of one kind of screen (popups or views) by id. Its messages name the kind
// ("popup id 1 null when Awake!").
class ScreenTemplates {
  public:
    explicit ScreenTemplates(std::string_view kind) : kind_(kind) {}

    void Clear() { templates_.clear(); }
    // Adds each template under its name. One that is empty or unnamed is skipped, and so is a
    // second one of a name (it would be unreachable); both are logged with their index.
    void Register(const std::vector<host::Template>& templates);
    // Builds the template of `name` under `parent` and names the clone as its id; null, with a
    // message, when no template has that name or it builds nothing.
    host::Node* Clone(std::string_view name, host::Node& parent) const;
    // Logs that the template of `name` built no screen.
    static void ReportBuiltNothing(std::string_view name);

  private:
    std::string kind_;
    std::map<std::string, host::Template, std::less<>> templates_;
};

}  // namespace Quorin::MiniPopup
