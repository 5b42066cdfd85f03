#pragma once

namespace host {
class Input;
}

// The device keys the screens react to, read from the input of the scene that holds the view
// and popup manager (false while there is none).
class BackKey {
  public:
    // The back key (Escape, code 27) went down in this frame.
    static bool IsPressBackKey();
    // Any key went down in this frame.
    static bool IsPressAnyKey();

    // The same questions about a given scene input.
    static bool IsPressBackKey(const host::Input& input);
    static bool IsPressAnyKey(const host::Input& input);
};
