#include "localization/LocalizationReader.h"

#include <array>
#include <string>
#include <utility>

#include <pugixml.hpp>

namespace localization {

namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration |
                                   pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// All character data below node, in document order, as the parser delivered it.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendInnerText(child, out);
        }
    }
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

std::string LocalizationReader::Unescape(std::string value) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kEscapes{{
        {"\\n", "\n"},
        {"&lt;", "<"},
        {"&gt;", ">"},
        {"&#38;", "&"},
        {"&#39;", "'"},
        {"&#34;", "\""},
    }};
    for (const auto& [from, to] : kEscapes)
        ReplaceAll(value, from, to);
    return value;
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
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), kParseOptions, EncodingOf(text));
    if (!parsed) {
        error = std::string("malformed XML: ") + parsed.description() + " at offset " +
                std::to_string(parsed.offset);
        return std::nullopt;
    }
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
