/*
 * Runs the start of the program as one coroutine. OnCustomShow starts Sequence, which awaits
 * FadeInLogo and then takes the loading, language and sound steps one after another before it
 * opens the main screen. The handle kept in sequence_ tells a later show that the steps are still
 * under way.
 */
#include "screens/UISplashScreenPopup.h"

#include "config/GameManager.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "host/scene/Awaitables.h"
#include "host/tween/GraphicTweens.h"
#include "localization/StartupLanguage.h"
#include "sound/StartupSound.h"
#include "ui/UIManager.h"
#include "ui/UIViewConstanceId.h"

namespace screens {

using Quorin::MiniPopup::UIManager;

void UISplashScreenPopup::OnCustomShow(
    const Quorin::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    if (IsSequenceRunning()) return;
    // The fade only sets an end value of 1, so the logo has to be transparent before the sequence
    // starts.
    if (host::Image* logo = LogoImg()) logo->SetAlpha(0.0f);
    sequence_ = StartRoutine(Sequence());
}

host::Routine UISplashScreenPopup::FadeInLogo() {
    host::Image* logo = LogoImg();
    if (logo == nullptr) {
        // Without a logo the start keeps its pace.
        co_await host::WaitSeconds(kFadeSeconds);
        co_return;
    }
    co_await host::WaitTask(host::FadeTo(*logo, 1.0f, kFadeSeconds));
}

host::Routine UISplashScreenPopup::Sequence() {
    co_await FadeInLogo();
    if (GameManager* manager = GameManager::Instance()) manager->ConfigGame().OnLoadingDone();
    co_await host::WaitSeconds(kStepSeconds);
    Quorin::MiniLocalization::StartupLanguage::Choose();
    co_await host::WaitSeconds(kStepSeconds);
    const PlayerSettings& settings = PreferenceStores::Player();
    Quorin::MiniSound::StartupSound(settings.MusicValue(), settings.SoundValue());
    // Hiding comes first, since hiding all views after ShowView would take the main screen down
    // too.
    UIManager::HideAllView();
    UIManager::HideAllPopup();
    UIManager::ShowView(Quorin::MiniPopup::UIViewConstanceId::UIMainScreenView, {});
}

}  // namespace screens
