#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizationEntry.h"

namespace localization {

// Reads the text of a language file into its entries, in document order.
//
// The file is an XML document: the declaration, then the root element (any name). Each element
// child of the root is a group (any name); every child of a group must be an element with a
// non-empty "name" attribute, the key, whose text content is the value. Children of the root
// that are not elements are passed over. A leading byte-order mark selects the encoding. A
// document nested deeper than Helper::BoundedXml::kMaxDepth elements is refused.
class LocalizationReader {
  public:
    // The entries, or nothing with error set to the reason when the text is not a valid file.
    static std::optional<std::vector<LocalizationEntry>> Read(std::string_view text,
                                                              std::string& error);

    // Applies the value escapes in order: "\n" to a line break, then &lt; &gt; &#38; &#39; &#34;
    // to < > & ' ". Lets rich-text tags be written escaped twice. Works in one pass over the
    // text, with the result of applying the escapes one after the other.
    static std::string Unescape(std::string value);
};

}  // namespace localization
