/*
 * Keeps screen templates in a map by name and builds named clones from them. Register has to run
 * before Clone can find anything; problems are logged and do not stop the caller.
 */
#include "ui/ScreenTemplates.h"

#include "base/xDebug.h"
#include "host/scene/Node.h"

namespace Quorin::MiniPopup {

void ScreenTemplates::Register(const std::vector<host::Template>& templates) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const host::Template& entry = templates[i];
        const std::string id = kind_ + " id " + std::to_string(i);
        if (!entry.IsValid() || entry.Name().empty()) {
            // The index counts within this one call, so a second Register starts again at 0.
            xDebug::Log(id + " null when Awake!");
        } else if (!templates_.emplace(entry.Name(), entry).second) {
            // The first template of a name wins.
            xDebug::Log(id + " " + entry.Name() + " already registered!");
        }
    }
}

host::Node* ScreenTemplates::Clone(std::string_view name, host::Node& parent) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = templates_.find(name);
    if (found == templates_.end()) {
        xDebug::Log(std::string(name) + " doest not exits!");
        return nullptr;
    }
    host::Node* node = host::Instantiate(found->second, parent);
    if (node == nullptr) {
        ReportBuiltNothing(name);
        return nullptr;
    }
    // ScreenRegistry::Find matches on the node name, so without this a clone could not be found
    // again for reuse.
    node->SetName(std::string(name));
    return node;
}

void ScreenTemplates::ReportBuiltNothing(std::string_view name) {
    xDebug::Log(std::string(name) + " instantiate is null!");
}

}  // namespace Quorin::MiniPopup
