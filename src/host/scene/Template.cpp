/*
 * Runs a template's factory to get a detached tree, names its top node and hands ownership to the
 * parent; an empty result leaves the parent untouched.
 */
#include "host/scene/Template.h"

#include "host/scene/Node.h"

namespace host {

std::unique_ptr<Node> Template::Build() const {
    if (!factory_) return nullptr;
    std::unique_ptr<Node> built = factory_();
    if (built) built->SetName(name_);
    return built;
}

Node* Instantiate(const Template& from, Node& parent) {
    std::unique_ptr<Node> built = from.Build();
    if (!built) return nullptr;
    return &parent.AddChild(std::move(built));
}

}  // namespace host
