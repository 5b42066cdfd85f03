#pragma once

#include <functional>
#include <memory>
#include <string>

namespace host {

class Node;

// A named recipe for a node tree: a factory building a fresh detached tree each time (see
// Node.h), with its components added and set up. Instantiate puts one under a parent.
class Template {
  public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    Template() = default;
    Template(std::string name, Factory factory)
        : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& Name() const { return name_; }
    bool IsValid() const { return static_cast<bool>(factory_); }

    // A fresh detached tree whose top node carries the template's name; null when the
    // template is empty or its factory built nothing.
    std::unique_ptr<Node> Build() const;

  private:
    std::string name_;
    Factory factory_;
};

// Builds the template and adds it as the last child of `parent` (joining its scene, so Awake
// and OnEnable run as for AddChild); the new node keeps the active state it was built with.
// Null when nothing was built.
Node* Instantiate(const Template& from, Node& parent);

}  // namespace host
