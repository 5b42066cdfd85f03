#pragma once

#include "host/core/Weak.h"
#include "host/scene/Routine.h"
#include "host/scene/RoutineHandle.h"
#include "host/widgets/Image.h"
#include "ui/core/UIPopupBase.h"
#include "ui/core/ViewArgument.h"

namespace screens {

// The splash shown at start. Each show fades the logo in and then runs the rest of the start:
// the configuration finishes loading (bot table, hard puzzles), the language is chosen, the
// stored volumes are applied with the menu music, and the main screen replaces the splash.
// The back key is ignored.
class UISplashScreenPopup : public Quorin::MiniPopup::Core::UIPopupBase {
  public:
    static constexpr float kFadeSeconds = 1.0f;
    // The pause after the loading step and after the language step.
    static constexpr float kStepSeconds = 0.5f;

    host::Image* LogoImg() const { return logoImg_.Get(); }
    void SetLogoImg(host::Image* logo) { logoImg_ = host::Weak<host::Image>(logo); }

    // Hides the logo and starts the sequence; a show while it still runs leaves it running,
    // so no step is done twice.
    void OnCustomShow(const Quorin::MiniPopup::Core::InstantiateData& instantiateData) override;

    bool IsSequenceRunning() const { return IsRoutineRunning(sequence_); }

  private:
    host::Routine Sequence();
    host::Routine FadeInLogo();

    host::Weak<host::Image> logoImg_;
    host::RoutineHandle sequence_;
};

}  // namespace screens
