#include "localization/LocalizationReader.h"

#include <array>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "helper/BoundedXml.h"

namespace localization {

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration |
                                   pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;

// Gathers all character data below a node, in document order, as the parser delivered it.
// pugixml's traversal keeps its own place in the tree, so no nesting can exhaust the stack.
class InnerText final : public pugi::xml_tree_walker {
  public:
    explicit InnerText(std::string& out) : out_(out) {}

    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            out_ += node.value();
        return true;
    }

  private:
    std::string& out_;
};

void AppendInnerText(pugi::xml_node node, std::string& out) {
    InnerText walker(out);
    node.traverse(walker);
}

std::string_view NodeKindName(pugi::xml_node_type type) {
    switch (type) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return "loose text";
        case pugi::node_comment:
            return "a comment";
        case pugi::node_pi:
            return "a processing instruction";
        default:
            return "a non-element node";
    }
}

// Reports what is wrong with a group child as an entry, or an empty text when it is fine.
std::string EntryProblem(const pugi::xml_node& group, const pugi::xml_node& child) {
    const std::string where = std::string("in group <") + group.name() + ">: ";
    if (child.type() != pugi::node_element) return where + std::string(NodeKindName(child.type()));
    const pugi::xml_attribute name = child.attribute("name");
    if (!name) return where + "element <" + child.name() + "> without a \"name\" attribute";
    return {};
}

// Adds the entries of one group, or sets error and answers false.
bool ReadGroup(const pugi::xml_node& group, std::vector<LocalizationEntry>& entries,
               std::string& error) {
    for (const pugi::xml_node& child : group.children()) {
        error = EntryProblem(group, child);
        if (!error.empty()) return false;
        std::string value;
        AppendInnerText(child, value);
        entries.push_back(
            {child.attribute("name").value(), LocalizationReader::Unescape(std::move(value))});
    }
    return true;
}

// The root element, or an empty node with error set when the document layout is wrong.
pugi::xml_node FindRoot(const pugi::xml_document& document, std::string& error) {
    const pugi::xml_node declaration = document.first_child();
    if (declaration.type() != pugi::node_declaration) {
        error = "missing XML declaration as the first node";
        return {};
    }
    const pugi::xml_node root = declaration.next_sibling();
    if (root.type() != pugi::node_element) {
        error = "no root element right after the XML declaration";
        return {};
    }
    // The parser accepts a second top-level element; a well-formed document has one root.
    for (pugi::xml_node after = root.next_sibling(); after; after = after.next_sibling()) {
        if (after.type() == pugi::node_element) {
            error = "malformed XML: a second root element <" + std::string(after.name()) + ">";
            return {};
        }
    }
    return root;
}

}  // namespace

namespace {

struct Escape {
    std::string_view from;
    char to;
};

// Each escape with the character it stands for. The rules apply "\n", &lt; &gt; &#38; &#39;
// &#34; one after the other, so an ampersand written "&#38;" that is followed by "#39;" or
// "#34;" becomes the quote too (while "&#38;lt;" stays "&lt;"): those two come first.
constexpr std::array<Escape, 8> kEscapes{{
    {"&#38;#39;", '\''},
    {"&#38;#34;", '"'},
    {"\\n", '\n'},
    {"&lt;", '<'},
    {"&gt;", '>'},
    {"&#38;", '&'},
    {"&#39;", '\''},
    {"&#34;", '"'},
}};

// The escape that starts at value[at], or null.
const Escape* EscapeAt(std::string_view value, size_t at) {
    for (const Escape& escape : kEscapes) {
        if (value.substr(at, escape.from.size()) == escape.from) return &escape;
    }
    return nullptr;
}

}  // namespace

std::string LocalizationReader::Unescape(std::string value) {
    // One pass from the front, each escape decided where it starts: the text is copied once.
    std::string result;
    result.reserve(value.size());
    for (size_t at = 0; at < value.size();) {
        const Escape* escape =
            value[at] == '\\' || value[at] == '&' ? EscapeAt(value, at) : nullptr;
        if (escape == nullptr) {
            result += value[at++];
        } else {
            result += escape->to;
            at += escape->from.size();
        }
    }
    return result;
}

namespace {

// A byte-order mark selects the encoding; without one the text is UTF-8, whatever the
// declaration says.
pugi::xml_encoding EncodingOf(std::string_view text) {
    constexpr std::string_view kMarks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF",
                                           std::string_view("\0\0\xFE\xFF", 4)};
    for (std::string_view mark : kMarks) {
        if (text.substr(0, mark.size()) == mark) return pugi::encoding_auto;
    }
    return pugi::encoding_utf8;
}

}  // namespace

std::optional<std::vector<LocalizationEntry>> LocalizationReader::Read(std::string_view text,
                                                                       std::string& error) {
    pugi::xml_document document;
    if (!Helper::BoundedXml::Load(document, text, kParseOptions, EncodingOf(text), error))
        return std::nullopt;
    const pugi::xml_node root = FindRoot(document, error);
    if (!root) return std::nullopt;
    std::vector<LocalizationEntry> entries;
    for (const pugi::xml_node& group : root.children()) {
        if (group.type() != pugi::node_element) continue;  // only elements are groups
        if (!ReadGroup(group, entries, error)) return std::nullopt;
    }
    error.clear();
    return entries;
}

}  // namespace localization
