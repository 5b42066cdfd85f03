#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Quorin::MiniLocalization::Core {

// One configured language: its code, the flag shown in the language list and the text of its
// language file. The online override text and its version live in the plain preference store
// under keys ending in the language's member name.
class LocalizationLanguageItem {
  public:
    static constexpr std::string_view kOnlineXmlStrKey = "LocalizationLanguageItem_OnlineXmlStr_";
    static constexpr std::string_view kVersionXmlKey = "LocalizationLanguageItem_VersionXml_";

    LocalizationLanguageItem() = default;
    LocalizationLanguageItem(int systemLanguage, std::string flagSpr, std::string xml)
        : systemLanguage_(systemLanguage), flagSpr_(std::move(flagSpr)), xml_(std::move(xml)) {}

    int SystemLanguage() const { return systemLanguage_; }
    const std::string& FlagSpr() const { return flagSpr_; }

    // The language file's text (bytes as shipped; a byte-order mark is allowed).
    const std::string& XML() const { return xml_; }
    void SetXML(std::string xml) { xml_ = std::move(xml); }

    // The stored online override; empty when never written.
    std::string OnlineXmlStr() const;
    bool SetOnlineXmlStr(std::string_view xml) const;
    // The stored version of the override; 0 when never written.
    int32_t VersionXml() const;
    bool SetVersionXml(int32_t version) const;

    std::string OnlineXmlStrKey() const;
    std::string VersionXmlKey() const;

  private:
    int systemLanguage_ = 42;
    std::string flagSpr_;
    std::string xml_;
};

}  // namespace Quorin::MiniLocalization::Core
