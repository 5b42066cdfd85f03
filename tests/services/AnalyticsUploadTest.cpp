// The analytics outbox and its upload to a collector on 127.0.0.1 that deduplicates by event
// id: nothing lost, nothing counted twice, nothing blocking the frames.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/storage/EventOutbox.h"
#include "host/storage/SqliteDatabase.h"
#include "services/AnalyticsUploader.h"
#include "tests/services/ServiceServerFixture.h"
#include "tests/support/FaultVfs.h"

using servicetest::EventCollector;
using Mode = servicetest::EventCollector::Mode;

namespace {

// Both helpers run scene frames until their condition holds and return false if it never does, so
// callers assert on the result. Neither starts an upload itself.
class AnalyticsUploadTest : public servicetest::ServiceServerTest {
  protected:
    // Uploads until the outbox is empty.
    bool UploadAll(AnalyticsManager& manager) {
        // An idle uploader is not enough: nothing is in flight before the first upload starts
        // either, so the outbox must be empty as well.
        return FramesUntil([&] { return !manager.UploadInFlight() && manager.OutboxCount() == 0; });
    }
    // Tells only that the request ended, by an answer or by the 800 ms limit of the setup, not
    // that it succeeded. Call it after UploadNow, or it holds at the first frame.
    bool WaitForAnswer(AnalyticsManager& manager) {
        return FramesUntil([&] { return !manager.UploadInFlight(); });
    }
};

TEST_F(AnalyticsUploadTest, EventsArriveOnceAsGzipJsonLinesWithIdsAndTheDeviceIdOnly) {
    AnalyticsManager& manager = Start(MakeSetup());
    AnalyticsManager::SetUserIdentifier("device-7");
    AnalyticsManager::LogCustom("UIMainScreenView", "PressShare", "");
    AnalyticsManager::CustomEvent("UIInroomView", {{"Mode", std::string("Classic")}, {"Win", 1}});
    ASSERT_EQ(manager.OutboxCount(), 2u);
    ASSERT_TRUE(UploadAll(manager));

    const auto events = collector_.Unique();
    ASSERT_EQ(events.size(), 2u);
    // The collector counts here each request whose Content-Encoding is not gzip.
    EXPECT_EQ(collector_.PlainBodies(), 0);
    EXPECT_EQ(collector_.BadLines(), 0);
    EXPECT_EQ(events[0]["name"], "UIMainScreenView");
    // Parameters travel as an array of [key, value] pairs, which keeps their order; LogCustom's
    // last two arguments arrive as Content and Error, the empty one included.
    EXPECT_EQ(events[0]["parameters"],
              nlohmann::json::parse(R"([["Content","PressShare"],["Error",""]])"));
    // The second pair is ["Win", 1], so [1][1] is its value, still a number and not a string.
    EXPECT_EQ(events[1]["parameters"][1][1], 1);
    EXPECT_NE(events[0]["eventId"], events[1]["eventId"]);
    for (const auto& event : events) {
        EXPECT_EQ(event["userId"], "device-7");
        // The exact size makes a field added to the events fail here, so nothing more about the
        // device or user slips into them unnoticed.
        EXPECT_EQ(event.size(), 5u) << event.dump();
    }
}

TEST_F(AnalyticsUploadTest, KillDuringUploadThenRetryLosesNothingAndCountsNothingTwice) {
    Start(MakeSetup());
    LogEvents(5);
    // The collector takes the batch but its answer never comes back; the process then dies
    // with the upload in flight.
    collector_.SetMode(Mode::CountThenHold);
    ASSERT_TRUE(AnalyticsManager::Instance()->UploadNow());
    // Polls without running frames, so the manager gets no frame in which to handle the end of the
    // request before the scene is destroyed.
    ASSERT_TRUE(PollUntil([&] { return collector_.Unique().size() == 5u; }));
    scene_.reset();

    // The request already held stays held, as it waits for Release and not for a change of mode;
    // only later requests are accepted.
    collector_.SetMode(Mode::Accept);
    // The new manager opens the same outbox file, since MakeSetup names it in the directory of the
    // test.
    AnalyticsManager& restarted = Start(MakeSetup());
    EXPECT_EQ(restarted.OutboxCount(), 5u) << "the batch survives the kill";
    LogEvents(2, "After");
    ASSERT_TRUE(UploadAll(restarted));
    // Five ids from before the kill and two new ones; the five sent again add to Repeats instead.
    EXPECT_EQ(collector_.Unique().size(), 7u);
    EXPECT_EQ(collector_.Repeats(), 5) << "the lost batch was sent again and dropped by id";
}

TEST_F(AnalyticsUploadTest, LostAnswerKeepsTheBatchUntilARetrySucceeds) {
    AnalyticsManager& manager = Start(MakeSetup());
    LogEvents(3);
    collector_.SetMode(Mode::CountThenHold);
    ASSERT_TRUE(manager.UploadNow());
    // The collector never answers, so the request ends when its total time runs out.
    ASSERT_TRUE(WaitForAnswer(manager));
    EXPECT_EQ(manager.OutboxCount(), 3u);
    collector_.SetMode(Mode::Accept);
    // An explicit call starts at once, without the delay that automatic retries wait for.
    ASSERT_TRUE(manager.UploadNow());
    ASSERT_TRUE(UploadAll(manager));
    EXPECT_EQ(collector_.Unique().size(), 3u);
    EXPECT_EQ(collector_.Repeats(), 3);
}

TEST_F(AnalyticsUploadTest, FailingOrSlowServerKeepsTheBatchWhileFramesRun) {
    for (const Mode mode : {Mode::Fail, Mode::Hold}) {
        SCOPED_TRACE(static_cast<int>(mode));
        collector_.SetMode(mode);
        AnalyticsManager& manager = Start(MakeSetup());
        LogEvents(4);
        // The collector lives through both rounds, so its counts are compared with their values at
        // the start of the round: the second begins at 2 requests and 4 events and ends at 4 and
        // 8.
        const int before = collector_.Requests();
        const std::size_t received = collector_.Unique().size();
        ASSERT_TRUE(manager.UploadNow());
        // Frames keep running while the request is out.
        int frames = 0;
        ASSERT_TRUE(FramesUntil([&] {
            ++frames;
            return !manager.UploadInFlight();
        }));
        EXPECT_GT(frames, 1);
        EXPECT_EQ(manager.OutboxCount(), 4u);
        // The next try waits for the retry delay, then comes by itself.
        scene_->Frame(1.0f);
        EXPECT_FALSE(manager.UploadInFlight());
        collector_.SetMode(Mode::Accept);
        // One frame is given the whole delay as its length, so the retry falls due without real
        // waiting.
        scene_->Frame(static_cast<float>(AnalyticsManager::kRetrySeconds));
        ASSERT_TRUE(UploadAll(manager));
        // One request failed and one retry succeeded; a higher count would mean that the manager
        // retried too early.
        EXPECT_EQ(collector_.Requests(), before + 2);
        EXPECT_EQ(collector_.Unique().size(), received + 4);
    }
}

TEST_F(AnalyticsUploadTest, NoUploadWithoutAddressOrNetwork) {
    AnalyticsManager& local = Start(MakeSetup(false));
    LogEvents(2);
    EXPECT_FALSE(local.UploadNow());
    // The setup's isReachable reads this flag at each call, so it can change between managers.
    reachable_ = false;
    AnalyticsManager& offline = Start(MakeSetup());
    // These are the two events logged by the manager before, read back from the shared outbox
    // file.
    EXPECT_EQ(offline.OutboxCount(), 2u);
    EXPECT_FALSE(offline.UploadNow());
    scene_->Frame(static_cast<float>(AnalyticsManager::kRetrySeconds));
    EXPECT_EQ(collector_.Requests(), 0);
    EXPECT_EQ(offline.OutboxCount(), 2u);
}

TEST_F(AnalyticsUploadTest, OptOutStopsCollectionAndClearsTheOutbox) {
    AnalyticsManager& manager = Start(MakeSetup());
    LogEvents(3);
    collector_.SetMode(Mode::Hold);
    ASSERT_TRUE(manager.UploadNow());
    // Opting out while the request is held shows that it needs no answer to take effect.
    AnalyticsManager::SetCOLLECTION_ISON(false);
    EXPECT_FALSE(manager.UploadInFlight()) << "the upload in flight is dropped";
    EXPECT_EQ(manager.OutboxCount(), 0u);
    EXPECT_TRUE(manager.Events().empty());
    LogEvents(2);
    EXPECT_EQ(manager.OutboxCount(), 0u);
    EXPECT_FALSE(AnalyticsManager::COLLECTION_ISON());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(stores_.Plain().GetInt(AnalyticsManager::kCollectionIsOnKey, -1), 0);

    AnalyticsManager::SetCOLLECTION_ISON(true);
    LogEvents(1);
    // Only the new event counts: the two logged while collection was off are not brought back.
    EXPECT_EQ(manager.OutboxCount(), 1u);
}

TEST(EventOutbox, BoundedOldestFirstAndDurableAcrossReopen) {
    TempDirectory directory;
    const std::string file = (directory / "outbox.sqlite").string();
    {
        host::EventOutbox outbox(file, 3);
        for (const char* text : {"a", "b", "c"})
            EXPECT_EQ(outbox.Append(text), 0u);
        // Append returns how many old records it dropped to stay within the bound of 3: "d" pushes
        // out "a".
        EXPECT_EQ(outbox.Append("d"), 1u);
        // Removes up to and including the oldest record, now "b", which leaves "c" and "d" for the
        // reopened queue.
        outbox.RemoveThrough(outbox.Oldest(1)[0].sequence);
    }
    host::EventOutbox reopened(file, 3);
    const auto records = reopened.Oldest(10);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].text, "c");
    EXPECT_EQ(records[1].text, "d");
    EXPECT_TRUE(reopened.OpenProblem().empty());
}

TEST(EventOutbox, AFileOfAnotherKindIsMovedAsideForAFreshQueue) {
    TempDirectory directory;
    const std::string file = (directory / "outbox.sqlite").string();
    {
        std::FILE* junk = std::fopen(file.c_str(), "w");
        ASSERT_NE(junk, nullptr);
        std::fputs("not a database at all, just text that is long enough to look like one", junk);
        std::fclose(junk);
    }
    host::EventOutbox outbox(file, 10);
    // The constructor does not throw for a damaged file; it reports the problem and goes on with
    // an empty queue.
    EXPECT_FALSE(outbox.OpenProblem().empty());
    EXPECT_EQ(outbox.Append("a"), 0u);
    EXPECT_EQ(outbox.Count(), 1u);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
        aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    EXPECT_EQ(aside, 1);
}

// A full disk, a failing one or a lock is no damage: the queue's file and its events stay.
TEST(EventOutbox, AFileThatCannotBeWrittenIsKeptAsItIs) {
    for (const int code : {SQLITE_FULL, SQLITE_IOERR_WRITE, SQLITE_READONLY}) {
        SCOPED_TRACE(code);
        TempDirectory directory;
        const std::string file = (directory / "outbox.sqlite").string();
        { host::EventOutbox(file, 10).Append("kept"); }
        {
            // Installed after the record is stored and gone before the reopening below, so only
            // the open in between meets the fault.
            const FaultVfs fault(FaultVfs::Kind::WritesFail, code);
            EXPECT_THROW(host::EventOutbox(file, 10), host::SqliteError);
        }
        int aside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
            aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
        // No file moved aside means the error was not taken for damage, in contrast to the test
        // above.
        EXPECT_EQ(aside, 0);
        host::EventOutbox reopened(file, 10);
        ASSERT_EQ(reopened.Count(), 1u);
        EXPECT_EQ(reopened.Oldest(1)[0].text, "kept");
        EXPECT_TRUE(reopened.OpenProblem().empty());
    }
}

}  // namespace
