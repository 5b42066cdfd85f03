#include <gtest/gtest.h>

#include <string>

#include "host/scene/Scene.h"
#include "services/AnalyticsManager.h"

namespace {

TEST(AnalyticsEvents, LogCustomSendsContentAndErrorInOrder) {
    host::Scene scene;
    auto& manager = scene.Root().CreateChild("AnalyticsManager").AddComponent<AnalyticsManager>();
    AnalyticsManager::LogCustom("UIMainScreenView", "PressShare", "");
    AnalyticsManager::CustomEvent("UIInroomView", {{"Mode", std::string("Classic")}, {"Win", 1}});
    ASSERT_EQ(manager.Events().size(), 2u);
    EXPECT_EQ(manager.Events()[0],
              (AnalyticsEvent{"UIMainScreenView",
                              {{"Content", std::string("PressShare")}, {"Error", std::string()}}}));
    EXPECT_EQ(std::get<int64_t>(manager.Events()[1].parameters[1].second), 1);
}

TEST(AnalyticsEvents, KeepTheNewestAndNeedAManager) {
    AnalyticsManager::LogCustom("UIMainScreenView", "PressClassic", "");  // no manager: dropped
    host::Scene scene;
    auto& manager = scene.Root().CreateChild("AnalyticsManager").AddComponent<AnalyticsManager>();
    EXPECT_TRUE(manager.Events().empty());
    for (std::size_t i = 0; i < AnalyticsManager::kMaxEvents + 5; ++i)
        AnalyticsManager::LogCustom("UIMainScreenView", std::to_string(i), "");
    ASSERT_EQ(manager.Events().size(), AnalyticsManager::kMaxEvents);
    EXPECT_EQ(std::get<std::string>(manager.Events().front().parameters[0].second), "5");
}

}  // namespace
