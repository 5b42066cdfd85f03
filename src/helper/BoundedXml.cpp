#include "helper/BoundedXml.h"

namespace Helper {

namespace {

// Stops at the first element deeper than the limit; pugixml's traversal keeps its own place
// in the tree instead of recursing.
class DepthWalker final : public pugi::xml_tree_walker {
  public:
    explicit DepthWalker(int limit) : limit_(limit) {}

    bool for_each(pugi::xml_node& node) override {
        // depth() is 0 for the children of the walked node: an element there is at level 1.
        if (node.type() == pugi::node_element && depth() + 1 > limit_) tooDeep_ = true;
        return !tooDeep_;
    }
    bool TooDeep() const { return tooDeep_; }

  private:
    int limit_;
    bool tooDeep_ = false;
};

}  // namespace

bool BoundedXml::Load(pugi::xml_document& document, std::string_view text, unsigned options,
                      pugi::xml_encoding encoding, std::string& error) {
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), options, encoding);
    if (!parsed) {
        error = std::string("malformed XML: ") + parsed.description() + " at offset " +
                std::to_string(parsed.offset);
        document.reset();
        return false;
    }
    if (NestsDeeperThan(document, kMaxDepth)) {
        error = TooDeepProblem();
        document.reset();
        return false;
    }
    error.clear();
    return true;
}

bool BoundedXml::NestsDeeperThan(const pugi::xml_node& node, int limit) {
    DepthWalker walker(limit);
    pugi::xml_node walked = node;
    walked.traverse(walker);
    return walker.TooDeep();
}

std::string BoundedXml::TooDeepProblem() {
    return "XML nested deeper than " + std::to_string(kMaxDepth) + " levels of elements";
}

}  // namespace Helper
