#pragma once

#include <string_view>

// The main screen. Its stored value: the chosen language.
class UIMainScreenView {
  public:
    static constexpr std::string_view kLanguageIdKey = "UIMainScreenView_LanguageId";
    // The language id meaning that no language has been chosen yet.
    static constexpr int kNoLanguage = 42;

    static int LANGUAGE_ID();
    static void SetLANGUAGE_ID(int languageId);
};
