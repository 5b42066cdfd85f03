// The start-up refresh of the cross-promotion list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/xDebug.h"
#include "host/scene/Scene.h"
#include "services/MiniAds.h"
#include "tests/support/InstalledStores.h"

using Quorin::MiniAds::MiniAds;

namespace {

// Runs the static MiniAds::Fetch against managers built without settings, so no server is
// involved. Each test prepares the stored expiry time and a scene with or without a manager, then
// looks at two records: how often the caller's callback ran, and which debug messages were
// written.
class MiniAdsFetchTest : public testing::Test {
  protected:
    xqtest::InstalledStores stores_;
    std::vector<std::string> messages_;
    // Declared after messages_, so it is destroyed first and its callback never writes to a vector
    // that is gone.
    Quorin::xDebug::Capture capture_{[this](std::string_view m) { messages_.emplace_back(m); }};
    int calls_ = 0;
    MiniAds::FetchDone count_ = [this](const MiniAds::GameItemList&) { ++calls_; };
};

TEST_F(MiniAdsFetchTest, WithoutTheManagerOnlyAnErrorIsWritten) {
    MiniAds::Fetch(count_, 1000);
    // Without a manager the callback is not run at all, so a caller must not wait for it.
    EXPECT_EQ(calls_, 0);
    EXPECT_EQ(messages_, std::vector<std::string>{"MiniAds gameobject does not exists."});
}

TEST_F(MiniAdsFetchTest, WithTheManagerTheCallerGetsTheList) {
    host::Scene scene;
    scene.Root().CreateChild("MiniAds").AddComponent<MiniAds>();
    MiniAds::Fetch(count_, 1000);  // due: nothing fetched yet
    // The entry holds the moment the list falls due, in milliseconds, as text. This value is far
    // in the future and still fits a signed 64-bit number.
    stores_.Plain().SetString("MiniAds_TsLastUpdate", "9000000000000000000");
    MiniAds::Fetch(count_, 1000);  // not due: the stored list
    stores_.Plain().SetString("MiniAds_TsLastUpdate", "9223372036854775807");
    MiniAds::Fetch(count_, 1000);  // the largest stored time is never due, without overflow
    // No frame was run, so all three lists were handed over inside the Fetch calls themselves.
    EXPECT_EQ(calls_, 3);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(MiniAdsFetchTest, DamagedStoredTimeDoesNotBlockTheRefresh) {
    host::Scene scene;
    scene.Root().CreateChild("MiniAds").AddComponent<MiniAds>();
    stores_.Plain().SetString("MiniAds_TsLastUpdate", "yesterday");
    MiniAds::Fetch(count_, 1000);
    EXPECT_EQ(calls_, 1);
    // Has to hold before the first message is read below.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("MiniAds_TsLastUpdate"), std::string::npos);
}

}  // namespace
