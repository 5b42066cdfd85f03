#pragma once

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/scene/Template.h"

namespace screens {

// The splash's look: the drawn logo centred on a dark background covering the screen, which
// also keeps taps from reaching anything below.
struct SplashLayout {
    static constexpr host::Color kBackground = host::Color::FromBytes(40, 26, 18);
    static constexpr host::Vector2 kLogoSize{256.0f, 256.0f};

    // Named "UISplashScreenPopup": a UISplashScreenPopup with its logo image as child "Logo".
    static host::Template Make();
};

}  // namespace screens
