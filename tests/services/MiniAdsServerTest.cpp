// The cross-promotion manager against an HTTPS server of the test on 127.0.0.1: the list and
// its expiry, the icon cache, and what a failing, slow or misbehaving server leaves behind.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "base/xDebug.h"
#include "helper/CustomDateTime.h"
#include "host/core/PictureShelf.h"
#include "host/scene/Scene.h"
#include "host/sdl/PngDecoder.h"
#include "host/sdl/Screenshot.h"
#include "services/MiniAds.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/PollUntil.h"
#include "tests/support/TempDirectory.h"

namespace {

using Quorin::MiniAds::GameItem;
using Quorin::MiniAds::MiniAds;

// Path under which the manager asks for its list; it has to match what the manager builds from the
// base address and key in Settings. The tests run a real manager in a scene against a local server
// whose answers come from Site. A test sets the answers, starts a manager, fetches, and runs
// frames until the callback or an icon arrives. The stored list, the icon folder and the picture
// shelf outlive a restart of the scene, so a second Start acts as the next run of the game.
constexpr char kListPath[] = "/mini-ads/xiangqi/ads.json";

// What the server answers per path, and how often each path was asked for. A held path keeps
// its requests until the test releases them.
class Site {
  public:
    // Replaces an earlier answer for the path but leaves its request count alone, so counts add up
    // over a whole test.
    void Set(const std::string& path, int status, std::string body) {
        const std::lock_guard lock(mutex_);
        replies_[path] = {status, std::move(body)};
    }
    // A path stays held until Release; a single path cannot be let go.
    void Hold(const std::string& path) {
        const std::lock_guard lock(mutex_);
        held_[path] = true;
    }
    // Works once for the whole site: the flag never goes back, so later requests to held paths
    // pass straight through. The lock is dropped before the notice, so woken handlers do not run
    // into it at once.
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }
    HttpsTestServer::Reply Handle(const HttpsTestServer::Exchange& exchange) {
        std::unique_lock lock(mutex_);
        // Counted before the wait, so a request that is still held already shows in Asked.
        ++asked_[exchange.path];
        // Waiting gives up the mutex, so other paths and Asked keep working meanwhile. The
        // condition also covers a release that came before the wait began.
        if (held_[exchange.path]) changed_.wait(lock, [this] { return released_; });
        // Looked up after the wait, so a held request gets the answer that is set when it is
        // released.
        const auto it = replies_.find(exchange.path);
        return it != replies_.end() ? it->second : HttpsTestServer::Reply{404, ""};
    }
    int Asked(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        const auto it = asked_.find(path);
        return it != asked_.end() ? it->second : 0;
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, HttpsTestServer::Reply> replies_;
    std::map<std::string, bool> held_;
    std::map<std::string, int> asked_;
    bool released_ = false;
};

// Declares server, stores, scene and message log in an order that matters: members are destroyed
// from last to first, so the scene with its manager ends before the shelf, the server, Site and
// the folder it works with.
class MiniAdsServerTest : public testing::Test {
  protected:
    // Used as both the connect and the total limit, so a held request fails by itself after 400
    // ms.
    static constexpr std::chrono::milliseconds kRequestLimit{400};

    // The body runs before any member is destroyed, so a handler still waiting in Site is let go
    // before the server and Site end.
    ~MiniAdsServerTest() override { site_.Release(); }

    // A fatal failure here keeps the test body from running without a server.
    void SetUp() override { ASSERT_GT(server_.Port(), 0) << "the test server did not start"; }

    // Serves `path` on the test server (the list or an icon).
    void Answer(const std::string& path, int status, std::string body) {
        // The answer is stored before the path is served, so a request cannot find the path
        // without its reply.
        site_.Set(path, status, std::move(body));
        server_.Serve(path, [this](const HttpsTestServer::Exchange& exchange) {
            return site_.Handle(exchange);
        });
    }

    Quorin::MiniAds::MiniAdsSettings Settings() const {
        Quorin::MiniAds::MiniAdsSettings settings;
        settings.baseUrl = server_.Url() + "/";
        settings.apiKey = "xiangqi";
        // The test server brings its own certificate, so the client is told to accept that one.
        settings.http.caFile = server_.CertificateFile().string();
        settings.http.connectTimeout = kRequestLimit;
        settings.http.totalTimeout = kRequestLimit;
        // Reads the member at each call, so a test can switch the network off or on after the
        // manager was built.
        settings.isReachable = [this] { return reachable_; };
        settings.iconFolder = host::DataDirectory(IconFolder());
        settings.decodeIcon = [](std::string_view bytes) {
            return host::sdl::PngDecoder::Decode(bytes);
        };
        settings.pictures = shelf_;
        return settings;
    }
    std::filesystem::path IconFolder() const { return directory_.Path() / "icons"; }

    // A fresh scene (the one before ends first, as at the end of a run) with a manager.
    MiniAds& Start() {
        // Assigning alone would build the new scene while the old one still lives, and two
        // managers would overlap.
        scene_.reset();
        scene_ = std::make_unique<host::Scene>();
        return scene_->Root().CreateChild("MiniAds").AddComponent<MiniAds>(Settings());
    }
    // Runs frames until `done` holds (a guard against a hang, never a measure of speed).
    bool FramesUntil(const std::function<bool()>& done) {
        return PollUntil([&] {
            // Stands for one frame at about 60 per second.
            scene_->Frame(0.016f);
            ++frames_;
            return done();
        });
    }
    // Fetches (forced or not) and runs frames until the list is handed over.
    MiniAds::GameItemList FetchAndWait(bool force, int expireMs) {
        bool done = false;
        MiniAds::GameItemList received;
        // May run inside the fetch call, when the stored list is still good, or in a later frame;
        // the flag covers both.
        const MiniAds::FetchDone onDone = [&](const MiniAds::GameItemList& list) {
            received = list;
            done = true;
        };
        force ? MiniAds::ForceFetch(onDone, expireMs) : MiniAds::Fetch(onDone, expireMs);
        EXPECT_TRUE(FramesUntil([&] { return done; }));
        return received;
    }
    bool Logged(std::string_view part) const {
        for (const std::string& message : messages_)
            if (message.find(part) != std::string::npos) return true;
        return false;
    }
    std::string IconUrl(const std::string& name) const { return server_.Url() + "/icons/" + name; }

    // A small PNG picture as its file bytes.
    std::string Png(int side = 8) const {
        host::PixelImage image(side, side);
        for (auto& pixel : image.Pixels())
            pixel = {200, 30, 30, 255};
        // Written beside the icon folder and not in it, so it cannot be mistaken for a cached
        // icon.
        const std::filesystem::path file = directory_.Path() / "made.png";
        // SavePng returns an error text on failure, so an empty result means the file was written.
        EXPECT_FALSE(host::sdl::Screenshot::SavePng(image, file).has_value());
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Inserts both texts as they are, without JSON escaping, so they must not contain quotes or
    // backslashes.
    static std::string Item(const std::string& bundleId, const std::string& iconUrl) {
        return R"({"BundleId": ")" + bundleId + R"(", "AppleId": "", "IconUrl": ")" + iconUrl +
               R"(", "Name": {"English": "Game )" + bundleId + R"("}})";
    }
    // An empty vector gives a valid document without items, which the failing-server test uses as
    // an answer that would be noticed if it were accepted.
    static std::string List(const std::vector<std::string>& items) {
        std::string text = R"({"Items": [)";
        for (std::size_t i = 0; i < items.size(); ++i)
            text.append(i == 0 ? "" : ",").append(items[i]);
        return text.append("]}");
    }

    xqtest::InstalledStores stores_;
    TempDirectory directory_;
    Site site_;
    // Takes the folder's path when it is built, so directory_ has to be declared above it.
    HttpsTestServer server_{directory_.Path()};
    std::shared_ptr<host::PictureShelf> shelf_ = host::PictureShelf::Create();
    std::unique_ptr<host::Scene> scene_;
    bool reachable_ = true;
    int frames_ = 0;
    std::vector<std::string> messages_;
    Quorin::xDebug::Capture capture_{[this](std::string_view m) { messages_.emplace_back(m); }};
};

TEST_F(MiniAdsServerTest, FetchStoresTheListWithItsExpiryAndTheIconIsCachedForTheNextRun) {
    // The second item has only an AppleId, so it needs neither a name nor an icon.
    const std::string list =
        List({Item("com.quorin.gomoku", IconUrl("gomoku.png")), R"({"AppleId": "77"})"});
    Answer(kListPath, 200, list);
    Answer("/icons/gomoku.png", 200, Png());
    MiniAds& manager = Start();
    EXPECT_EQ(manager.ListUrl(), server_.Url() + kListPath);

    const int64_t before = Helper::CustomDateTime::CurrentMillitime();
    const MiniAds::GameItemList fetched = FetchAndWait(false, 1000);
    const int64_t after = Helper::CustomDateTime::CurrentMillitime();
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched[0]->GetName("English"), "Game com.quorin.gomoku");
    EXPECT_FALSE(fetched[1]->SupportIOS() && fetched[1]->SupportAndroid());
    EXPECT_EQ(MiniAds::lastGameJson(), list);
    // The stored time is the moment of the fetch plus the expiry. If the fetch ran from 5000 to
    // 5040, the value has to lie between 6000 and 6040.
    EXPECT_GE(MiniAds::tsLastUpdate(), before + 1000);
    EXPECT_LE(MiniAds::tsLastUpdate(), after + 1000);

    // The list is handed over before its icons are loaded, so more frames are needed here.
    ASSERT_TRUE(FramesUntil([&] { return fetched[0]->IconSpr() != nullptr; }));
    EXPECT_NE(shelf_->Get(fetched[0]->IconSpr()->Name()), nullptr);
    EXPECT_TRUE(MiniAds::isDownloadIcon(IconUrl("gomoku.png")));
    EXPECT_TRUE(std::filesystem::exists(IconFolder() / "com.quorin.gomoku.png"));

    // The popup's expiry: not due yet, so the stored list without a request.
    EXPECT_EQ(FetchAndWait(false, 180000), fetched);
    EXPECT_EQ(site_.Asked(kListPath), 1);

    // The next run shows the stored list with the stored icon at once, without a download.
    const MiniAds& next = Start();
    ASSERT_EQ(next.LastGameItems().size(), 2u);
    // No frame has run since Start, so the icon was already read from its file while the manager
    // was being created.
    EXPECT_NE(next.LastGameItems()[0]->IconSpr(), nullptr);
    EXPECT_EQ(site_.Asked("/icons/gomoku.png"), 1);
}

TEST_F(MiniAdsServerTest, AFailingOrSlowServerHandsOverTheListItHadAndChangesNothing) {
    const std::string stored = List({Item("com.quorin.gomoku", "")});
    // Stored before Start, because a manager takes its first list from here.
    MiniAds::setLastGameJson(stored);
    struct Case {
        const char* name;
        bool hold;
        int status;
    };
    // The held case has to come last: the hold stays on the list path until the fixture ends.
    for (const Case c : {Case{"error status", false, 500}, Case{"no answer", true, 200}}) {
        // The answer is an empty list, so accepting it by mistake would change the item count from
        // 1 to 0.
        Answer(kListPath, c.status, List({}));
        if (c.hold) site_.Hold(kListPath);
        messages_.clear();
        const MiniAds& manager = Start();
        // Kept as an address, to show below that the same object came back and not an equal copy.
        const GameItem* before = manager.LastGameItems().at(0).get();
        // The counter runs on through the whole test, so it starts again for each case.
        frames_ = 0;
        const MiniAds::GameItemList received = FetchAndWait(true, 1000);
        ASSERT_EQ(received.size(), 1u) << c.name;
        EXPECT_EQ(received[0].get(), before) << c.name;
        EXPECT_EQ(MiniAds::lastGameJson(), stored) << c.name;
        // The expiry is not moved by a failure, so the next ordinary fetch is still due.
        EXPECT_EQ(MiniAds::tsLastUpdate(), 0) << c.name;
        EXPECT_TRUE(Logged("Has an error when Fetch. Details: ")) << c.name;
        // Frames ran on while the request was under way.
        EXPECT_GT(frames_, 1) << c.name;
    }
}

TEST_F(MiniAdsServerTest, ABadDocumentIsLoggedAndTheLastGoodListStays) {
    const std::string stored = List({Item("com.quorin.gomoku", "")});
    MiniAds::setLastGameJson(stored);
    // All three arrive with status 200, so only the document check can refuse them: a field of the
    // wrong kind, a text that is not JSON, and JSON of the wrong shape.
    for (const char* bad : {R"({"Items": [{"BundleId": 7}]})", "<html>busy</html>", "[]"}) {
        Answer(kListPath, 200, bad);
        // Otherwise the message from the case before would satisfy the check below.
        messages_.clear();
        const MiniAds& manager = Start();
        const GameItem* before = manager.LastGameItems().at(0).get();
        const MiniAds::GameItemList received = FetchAndWait(true, 1000);
        ASSERT_EQ(received.size(), 1u) << bad;
        EXPECT_EQ(received[0].get(), before) << bad;
        EXPECT_EQ(MiniAds::lastGameJson(), stored) << bad;
        EXPECT_TRUE(Logged("Fetch error!")) << bad;
    }
}

TEST_F(MiniAdsServerTest, BundleIdsThatCannotNameAFileGetNoIconAndTheRestDo) {
    const std::string tooLong(129, 'a');
    // The usable identifier has to stay last: the checks below wait for index 5 and expect nothing
    // for the ones before it.
    const std::vector<std::string> bundleIds = {".", "..", "a/b", "../../x", tooLong, "ok.game"};
    std::vector<std::string> items;
    for (std::size_t i = 0; i < bundleIds.size(); ++i) {
        const std::string name = std::to_string(i) + ".png";
        Answer("/icons/" + name, 200, Png());
        items.push_back(Item(bundleIds[i], IconUrl(name)));
    }
    // An icon address that is not https is never asked for.
    items.push_back(Item("plain.http", "http://127.0.0.1:1/icon.png"));
    Answer(kListPath, 200, List(items));
    Start();
    const MiniAds::GameItemList list = FetchAndWait(true, 1000);
    ASSERT_EQ(list.size(), bundleIds.size() + 1);
    // Once the good icon has arrived, the missing ones can be checked.
    ASSERT_TRUE(FramesUntil([&] { return list[5]->IconSpr() != nullptr; }));
    for (std::size_t i = 0; i < bundleIds.size() - 1; ++i) {
        // The server would have answered these addresses, so a count of 0 shows that the
        // identifier is checked before any request is made.
        EXPECT_EQ(site_.Asked("/icons/" + std::to_string(i) + ".png"), 0) << bundleIds[i];
        EXPECT_EQ(list[i]->IconSpr(), nullptr) << bundleIds[i];
    }
    EXPECT_EQ(list[6]->IconSpr(), nullptr);
    EXPECT_TRUE(Logged("it cannot name an icon file"));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(IconFolder()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"ok.game.png"});
    EXPECT_FALSE(std::filesystem::exists(directory_.Path() / "x.png"));
}

TEST_F(MiniAdsServerTest, OversizedOrBrokenIconsAreSkippedAndNotCached) {
    const std::string png = Png();
    std::string huge = png;
    // The header claims 5000 x 5000 pixels.
    huge[16] = 0, huge[17] = 0, huge[18] = 0x13, huge[19] = static_cast<char>(0x88);
    // The first 33 bytes of a PNG file are its signature (8) and the whole header chunk (25), so
    // the garbage case has a valid header followed by junk, and the truncated one ends 7 bytes
    // after it.
    const std::map<std::string, std::string> icons = {
        {"big.png", std::string(600 * 1024, 'x')},
        {"truncated.png", png.substr(0, 40)},
        {"garbage.png", png.substr(0, 33) + std::string(200, '\x7f')},
        {"huge.png", huge},
        {"text.png", "not a picture"},
    };
    std::vector<std::string> items;
    for (const auto& [name, bytes] : icons) {
        Answer("/icons/" + name, 200, bytes);
        // Cutting the 4 characters of the extension turns big.png into game.big, a usable file
        // name, so only the picture itself can be the reason for a refusal.
        items.push_back(Item("game." + name.substr(0, name.size() - 4), IconUrl(name)));
    }
    Answer(kListPath, 200, List(items));
    MiniAds& manager = Start();
    const MiniAds::GameItemList list = FetchAndWait(true, 1000);
    ASSERT_EQ(list.size(), icons.size());
    // No icon will ever appear, so the end of the requests is the only thing to wait for.
    ASSERT_TRUE(FramesUntil([&] { return manager.PendingRequests() == 0; }));
    for (const auto& [name, bytes] : icons) {
        EXPECT_FALSE(MiniAds::isDownloadIcon(IconUrl(name))) << name;
        // Exactly one request each: a refused icon is not asked for again in the same run.
        EXPECT_EQ(site_.Asked("/icons/" + name), 1) << name;
    }
    for (const auto& item : list)
        EXPECT_EQ(item->IconSpr(), nullptr) << item->BundleId();
    // Either no folder at all or an empty one is right, as nothing has to create it when no icon
    // is stored.
    EXPECT_FALSE(std::filesystem::exists(IconFolder()) && !std::filesystem::is_empty(IconFolder()));
    EXPECT_EQ(shelf_->Count(), 0u);
}

TEST_F(MiniAdsServerTest, AStoredIconFileThatIsGoneOrBrokenIsDownloadedAgain) {
    Answer("/icons/g.png", 200, Png());
    MiniAds::setLastGameJson(List({Item("com.quorin.gomoku", IconUrl("g.png"))}));
    // Marks the icon as already downloaded, so the manager has to notice by itself that the file
    // does not decode.
    MiniAds::setDownloadIcon(IconUrl("g.png"), true);
    std::filesystem::create_directories(IconFolder());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // manager reads it.
    std::ofstream(IconFolder() / "com.quorin.gomoku.png") << "broken";
    // No fetch is made: the manager starts the icon download from the stored list alone.
    const MiniAds& manager = Start();
    ASSERT_TRUE(FramesUntil([&] { return manager.LastGameItems()[0]->IconSpr() != nullptr; }));
    EXPECT_EQ(site_.Asked("/icons/g.png"), 1);
}

TEST_F(MiniAdsServerTest, WithoutNetworkOrServerTheListIsHandedOverAtOnce) {
    Answer(kListPath, 200, List({}));
    reachable_ = false;
    Start();
    int calls = 0;
    MiniAds::ForceFetch([&calls](const MiniAds::GameItemList&) { ++calls; }, 1000);
    // No frame has run, so the callback was called inside ForceFetch.
    EXPECT_EQ(calls, 1);
    reachable_ = true;
    scene_.reset();
    scene_ = std::make_unique<host::Scene>();
    // Built by hand, since Start would fill in the test server's address; these default settings
    // name no server.
    scene_->Root().CreateChild("MiniAds").AddComponent<MiniAds>(Quorin::MiniAds::MiniAdsSettings{});
    MiniAds::ForceFetch([&calls](const MiniAds::GameItemList&) { ++calls; }, 1000);
    EXPECT_EQ(calls, 2);
    // The list was being served throughout, so the count of 0 shows that both fetches were decided
    // without a request.
    EXPECT_EQ(site_.Asked(kListPath), 0);
}

}  // namespace
