/*
 * Decides whether a win leads to a store review, and runs that review. ShouldAsk only reads the
 * settings and the remote thresholds; Show does not repeat its conditions, so the caller has to
 * ask first.
 */
#include "screens/InroomReviewPrompt.h"

#include <charconv>
#include <string_view>

#include "base/xDebug.h"
#include "config/GameManager.h"
#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "host/device/StoreReview.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "services/AnalyticsManager.h"

namespace screens {

using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;

namespace {

// A remote value as an integer; the given default when it is missing or not a number.
long long RemoteInt(std::string_view key, long long defaultValue) {
    const std::string text = AnalyticsManager::GetValue(key);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "7" gives 7, while "7x", " 7" or a value too large for
    // long long gives the default.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return defaultValue;
    return value;
}

}  // namespace

bool InroomReviewPrompt::ShouldAsk(std::optional<int> hardLevel) {
    const PlayerSettings& settings = PreferenceStores::Player();
    // With the default of 5, the sixth game is the first that can pass.
    if (settings.TotalPlayCount() <= RemoteInt("TotalPlayCount_1", 5) || settings.ReviewAsked() ||
        settings.TotalPlayLose() == 0)
        return false;
    const int streak = settings.WinStreak();
    // Streaks have to match exactly, so 4 asks nothing by default. A streak of 3 is settled here:
    // Hard puzzle 2 is refused, puzzle 3 is accepted.
    if (streak == RemoteInt("WinLienTiep_0", 3))
        return !(hardLevel && *hardLevel < RemoteInt("LevelHard_0", 3));
    return streak == RemoteInt("WinLienTiep_1", 7) || streak == RemoteInt("WinLienTiep_2", 10);
}

void InroomReviewPrompt::Show(host::Scene& scene, const Services& services) {
    Quorin::xDebug::Log("requestFlowOperationRoutine");
    // The review information: refused while a review dialog is already waiting.
    if (host::StoreReview::IsOpen(scene)) {
        Quorin::xDebug::Log("review info error: RequestInProgress");
        return;
    }
    std::string storeLink = services.storeLink;
    if (storeLink.empty() && GameManager::IsExists())
        storeLink = GameManager::Instance()->ConfigGame().StoreLink();
    host::StoreReviewTexts texts = services.texts;
    // An empty title replaces the whole set, even if other texts were given.
    if (texts.title.empty()) {
        texts = {LocalizationManager::GetText(LocalizationConstanceId::review_title),
                 LocalizationManager::GetText(LocalizationConstanceId::review_message),
                 LocalizationManager::GetText(LocalizationConstanceId::review_rate_btn),
                 LocalizationManager::GetText(LocalizationConstanceId::review_later_btn)};
    }
    host::StoreReview review(services.openUrl,
                             [](const std::string& message) { Quorin::xDebug::Log(message); });
    // The callback captures nothing and fetches the settings itself, so it does not depend on this
    // call's locals.
    review.Request(scene, storeLink, texts, [](bool success) {
        if (!success) {
            Quorin::xDebug::Log("review launch error: Declined");
            return;
        }
        PreferenceStores::Player().SetIsReview(true);
    });
}

}  // namespace screens
