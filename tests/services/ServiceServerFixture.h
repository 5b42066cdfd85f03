#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "helper/BoundedJson.h"
#include "host/scene/Scene.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsSetup.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/PollUntil.h"
#include "tests/support/TempDirectory.h"

namespace servicetest {

// The analytics collector of the tests on the HTTPS test server: POST /events takes gzip JSON
// lines and counts each event id once, as a real collector deduplicates. How it answers is
// set by the test.
class EventCollector {
  public:
    enum class Mode {
        Accept,         // counts the events, answers 200
        Fail,           // answers 503 without counting
        CountThenHold,  // counts the events, then never answers: the answer is lost
        Hold,           // never answers
    };

    void SetMode(Mode mode) {
        const std::lock_guard lock(mutex_);
        mode_ = mode;
    }
    // Frees held requests (before the server stops).
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

    HttpsTestServer::Reply Handle(const HttpsTestServer::Exchange& exchange) {
        std::unique_lock lock(mutex_);
        ++requests_;
        if (exchange.headers.count("Content-Encoding") == 0 ||
            exchange.headers.at("Content-Encoding") != "gzip")
            ++plainBodies_;
        if (mode_ == Mode::Accept || mode_ == Mode::CountThenHold) Count(exchange.body);
        if (mode_ == Mode::Fail) return {503, "busy"};
        if (mode_ != Mode::Accept) {
            changed_.wait(lock, [this] { return released_; });
            return {503, "released"};
        }
        return {200, "ok"};
    }

    int Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }
    int PlainBodies() const {
        const std::lock_guard lock(mutex_);
        return plainBodies_;
    }
    // Events received, each id once, and how many arrived again.
    std::vector<nlohmann::json> Unique() const {
        const std::lock_guard lock(mutex_);
        return unique_;
    }
    int Repeats() const {
        const std::lock_guard lock(mutex_);
        return repeats_;
    }
    int BadLines() const {
        const std::lock_guard lock(mutex_);
        return badLines_;
    }

  private:
    void Count(const std::string& body) {
        std::istringstream lines(body);
        std::string line;
        while (std::getline(lines, line)) {
            std::string error;
            const std::optional<nlohmann::json> event =
                Helper::BoundedJson::Parse(line, "event", error);
            if (!event || !event->is_object() || !event->contains("eventId")) {
                ++badLines_;
                continue;
            }
            if (ids_.insert(event->at("eventId").get<std::string>()).second) {
                unique_.push_back(*event);
            } else {
                ++repeats_;
            }
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Mode mode_ = Mode::Accept;
    bool released_ = false;
    int requests_ = 0;
    int plainBodies_ = 0;
    int repeats_ = 0;
    int badLines_ = 0;
    std::set<std::string> ids_;
    std::vector<nlohmann::json> unique_;
};

// A scene with one AnalyticsManager talking to the test server (events to /events, remote
// values from /config), its outbox in a file of the test's directory. Requests give up after
// a short total time, so a held request fails soon.
class ServiceServerTest : public testing::Test {
  protected:
    static constexpr std::chrono::milliseconds kRequestLimit{800};

    ServiceServerTest() {
        server_.Serve("/events", [this](const HttpsTestServer::Exchange& exchange) {
            return collector_.Handle(exchange);
        });
        server_.Serve("/config", [this](const HttpsTestServer::Exchange&) {
            const std::lock_guard lock(configMutex_);
            return config_;
        });
    }
    ~ServiceServerTest() override { collector_.Release(); }

    void SetUp() override { ASSERT_GT(server_.Port(), 0) << "the test server did not start"; }

    AnalyticsSetup MakeSetup(bool withUpload = true, bool withConfig = false) const {
        AnalyticsSetup setup;
        if (withUpload) setup.uploadUrl = server_.Url() + "/events";
        if (withConfig) setup.remoteConfigUrl = server_.Url() + "/config";
        setup.outboxFile = (directory_ / "outbox.sqlite").string();
        setup.http.caFile = server_.CertificateFile().string();
        setup.http.connectTimeout = kRequestLimit;
        setup.http.totalTimeout = kRequestLimit;
        setup.isReachable = [this] { return reachable_; };
        return setup;
    }

    // A fresh scene (the one before, if any, ends first, as a killed process would) holding
    // a manager made with `setup`.
    AnalyticsManager& Start(AnalyticsSetup setup) {
        scene_.reset();
        scene_ = std::make_unique<host::Scene>();
        return scene_->Root()
            .CreateChild("AnalyticsManager")
            .AddComponent<AnalyticsManager>(std::move(setup));
    }

    // Runs frames until `done` holds (a guard against a hang, never a measure of speed).
    bool FramesUntil(const std::function<bool()>& done, float frameSeconds = 0.016f) {
        return PollUntil([&] {
            scene_->Frame(frameSeconds);
            return done();
        });
    }

    void AnswerConfig(int status, std::string body) {
        const std::lock_guard lock(configMutex_);
        config_ = {status, std::move(body)};
    }

    static void LogEvents(int count, const std::string& prefix = "Press") {
        for (int i = 0; i < count; ++i)
            AnalyticsManager::LogCustom("UIMainScreenView", prefix + std::to_string(i), "");
    }

    xqtest::InstalledStores stores_;
    TempDirectory directory_;
    EventCollector collector_;
    HttpsTestServer server_{directory_.Path()};
    std::unique_ptr<host::Scene> scene_;
    bool reachable_ = true;

  private:
    std::mutex configMutex_;
    HttpsTestServer::Reply config_{200, "{}"};
};

}  // namespace servicetest
