#pragma once

#include <string_view>

namespace Quorin::MiniLocalization {

// How the game picks its language when it starts: the stored choice, else the device's
// language, else English.
class StartupLanguage {
  public:
    // Where the player's choice is stored (int code; Unknown, 42, when none was made).
    static constexpr std::string_view kLanguageIdKey = "UIMainScreenView_LanguageId";

    // The stored code, or the given device code when none was stored.
    static int Preferred(int deviceLanguage);

    // Chooses Preferred(device language); when that language is not configured or its file
    // cannot be read, English. False when no language could be chosen (the texts then stay
    // as they were); a file that cannot be read is reported to the debug log.
    static bool Choose();
    static bool Choose(int deviceLanguage);
};

}  // namespace Quorin::MiniLocalization
