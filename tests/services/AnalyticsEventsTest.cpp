/*
 * Drives an AnalyticsManager in a bare scene and reads back what its static calls have recorded.
 * Each test has its own stores and scene; Add() creates the component, the static calls then reach
 * it, and the results are read through Events() and OutboxCount(). Calls made before Add() are
 * dropped, so it normally comes first. The user identifier and the opt-out also reach
 * CrashReporter, whose report file is static and therefore has to be reset by the test that sets
 * it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/scene/Scene.h"
#include "services/AnalyticsManager.h"
#include "services/CrashReporter.h"
#include "services/NoOpPushClient.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/TempDirectory.h"

namespace {

class AnalyticsEvents : public testing::Test {
  protected:
    AnalyticsManager& Add(AnalyticsSetup setup = {}) {
        return scene_.Root()
            .CreateChild("AnalyticsManager")
            .AddComponent<AnalyticsManager>(std::move(setup));
    }

    // Members are destroyed in reverse order, so the scene and the manager in it go before the
    // stores they use. Keep the stores declared first.
    xqtest::InstalledStores stores_;
    host::Scene scene_;
};

// LogCustom turns its last two arguments into the parameters Content and Error, in that order, and
// keeps Error even when it is empty.
TEST_F(AnalyticsEvents, LogCustomSendsContentAndErrorInOrder) {
    AnalyticsManager& manager = Add();
    AnalyticsManager::LogCustom("UIMainScreenView", "PressShare", "");
    AnalyticsManager::CustomEvent("UIInroomView", {{"Mode", std::string("Classic")}, {"Win", 1}});
    ASSERT_EQ(manager.Events().size(), 2u);
    EXPECT_EQ(manager.Events()[0],
              (AnalyticsEvent{"UIMainScreenView",
                              {{"Content", std::string("PressShare")}, {"Error", std::string()}}}));
    // The plain 1 passed in is held as int64_t. Asking the variant for another type would throw.
    EXPECT_EQ(std::get<int64_t>(manager.Events()[1].parameters[1].second), 1);
    EXPECT_EQ(manager.OutboxCount(), 2u);
}

// Two limits work independently. Events are numbered from 0 and five more than kMaxEvents are
// logged, so 0 to 4 fall out and "5" is the oldest left; the outbox holds only its own 10.
TEST_F(AnalyticsEvents, KeepTheNewestAndNeedAManager) {
    AnalyticsManager::LogCustom("UIMainScreenView", "PressClassic", "");  // no manager: dropped
    AnalyticsSetup setup;
    setup.outboxCapacity = 10;
    AnalyticsManager& manager = Add(std::move(setup));
    EXPECT_TRUE(manager.Events().empty());
    for (std::size_t i = 0; i < AnalyticsManager::kMaxEvents + 5; ++i)
        AnalyticsManager::LogCustom("UIMainScreenView", std::to_string(i), "");
    ASSERT_EQ(manager.Events().size(), AnalyticsManager::kMaxEvents);
    EXPECT_EQ(std::get<std::string>(manager.Events().front().parameters[0].second), "5");
    EXPECT_EQ(manager.OutboxCount(), 10u) << "the outbox keeps its capacity";
}

TEST_F(AnalyticsEvents, DefaultsServeBeforeAnyActivation) {
    Add();
    EXPECT_EQ(AnalyticsManager::GetValue("WinLienTiep_1"), "7");
    EXPECT_EQ(AnalyticsManager::GetValue("TotalPlayCount_1"), "5");
    EXPECT_EQ(AnalyticsManager::Instance()->ActivationCount(), 0);
    // One frame gives the manager its chance to fetch. Without an address the activation count has
    // to stay at 0.
    scene_.Frame(1.0f);
    EXPECT_EQ(AnalyticsManager::Instance()->ActivationCount(), 0) << "no address: no fetch";
}

// The parameters for the name and the mail address are still present but carry empty text. Flags
// travel as the words "True" and "False", not as numbers.
TEST_F(AnalyticsEvents, PersonalValuesOfTheFurtherEventsAreNotSent) {
    AnalyticsManager& manager = Add();
    AnalyticsManager::LogSignUp("ann", "ann@example.org", true, "");
    AnalyticsManager::LogLogin("mail", false, "ann", "e");
    AnalyticsManager::LogRating();
    ASSERT_EQ(manager.Events().size(), 3u);
    for (const AnalyticsEvent& event : manager.Events()) {
        for (const auto& [name, value] : event.parameters) {
            if (name == "Username" || name == "Email") {
                EXPECT_EQ(std::get<std::string>(value), "") << event.name;
            }
        }
    }
    EXPECT_EQ(manager.Events()[0].parameters[2].second, AnalyticsEvent::Value(std::string("True")));
    EXPECT_EQ(manager.Events()[1].parameters[1].second,
              AnalyticsEvent::Value(std::string("False")));
    EXPECT_TRUE(manager.Events()[2].parameters.empty());
}

TEST_F(AnalyticsEvents, UserIdentifierReachesEventsAndCrashReporterAndNullIsEmpty) {
    AnalyticsManager& manager = Add();
    AnalyticsManager::SetUserIdentifier("device-1");
    EXPECT_EQ(CrashReporter::UserIdentifier(), "device-1");
    // A null pointer is taken as no user and clears the identifier in both places.
    AnalyticsManager::SetUserIdentifier(nullptr);
    EXPECT_EQ(manager.UserIdentifier(), "");
    EXPECT_EQ(CrashReporter::UserIdentifier(), "");
}

TEST_F(AnalyticsEvents, RepeatedInitialisationSubscribesOnce) {
    AnalyticsSetup setup;
    setup.push = std::make_unique<NoOpPushClient>();
    AnalyticsManager& manager = Add(std::move(setup));
    // Init is repeated on a manager that is already in the scene. Each push event must still have
    // one handler, or every message would be handled more than once.
    manager.Init(true);
    manager.Init(true);
    EXPECT_EQ(manager.Push().TokenReceived.Count(), 1u);
    EXPECT_EQ(manager.Push().MessageReceived.Count(), 1u);
    EXPECT_TRUE(static_cast<NoOpPushClient&>(manager.Push()).TokenRegistrationOnInitEnabled());
    int notices = 0;
    manager.OnMessagingNotice().Add([&notices] { ++notices; });
    manager.Push().TokenReceived.Invoke("token");
    manager.Push().MessageReceived.Invoke("sender", "hello");
    // One token and one message make two notices; a doubled subscription would make four.
    EXPECT_EQ(notices, 2);
}

TEST_F(AnalyticsEvents, CrashReportIsALocalFileWithTheUserIdentifierUnlessOptedOut) {
    TempDirectory directory;
    const auto file = directory / std::string(CrashReporter::kReportFileName);
    CrashReporter::SetReportFile(file);
    Add();
    AnalyticsManager::SetUserIdentifier("device-9");
    AnalyticsManager::SetCOLLECTION_ISON(false);
    CrashReporter::WriteReport("test");
    // The opted-out report is tried first, while no file exists yet, so the absence of the file
    // proves that nothing was written.
    EXPECT_FALSE(std::filesystem::exists(file));
    AnalyticsManager::SetCOLLECTION_ISON(true);
    CrashReporter::WriteReport("SIGSEGV");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("reason: SIGSEGV\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("user: device-9\n"), std::string::npos) << text.str();
    // The path is static and would otherwise still point into this test's directory when later
    // tests run.
    CrashReporter::SetReportFile({});
}

}  // namespace
