/*
 * Sends requests to an HTTPS server on the local machine and checks the move, the log and the
 * posted fields that come of them. A test first tells the server how to answer, then gives its
 * address to a client and polls until the client is done; the client's move and the messages
 * gathered in log_ are the result. The client gets an answer only when it was built with the
 * server's certificate file.
 */
#include "room/RemoteEngineClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "base/xDebug.h"
#include "tests/support/HttpsTestServer.h"
#include "tests/support/PollUntil.h"
#include "tests/support/TempDirectory.h"

namespace {

using Level = Quorin::xDebug::Level;

constexpr const char* kFen =
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";

class RemoteEngineClientTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_GT(server_.Port(), 0) << "the test server did not start"; }

    // Sends one request and polls the client until it is done.
    static void SendAndWait(room::RemoteEngineClient& client, const std::string& url,
                            const std::string& ban = {}) {
        client.Send(url, kFen, ban);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
        // checks still run.
        ASSERT_TRUE(PollUntil([&client] { return client.Poll(); }, std::chrono::seconds(30)));
    }

    std::vector<std::string> Logged(Level level) const {
        std::vector<std::string> messages;
        for (const auto& [logged, message] : log_) {
            if (logged == level) messages.push_back(message);
        }
        return messages;
    }

    TempDirectory directory_;
    // Takes the directory's path, so it is declared after directory_ and destroyed before it.
    HttpsTestServer server_{directory_.Path()};
    std::vector<std::pair<Level, std::string>> log_;
    // Declared after log_, which the lambda fills, so the log outlives the installation.
    Quorin::xDebug::Installation logInstallation_{[this](Level level, std::string_view message) {
        log_.emplace_back(level, std::string(message));
    }};
};

// The server sends status and body; move and error are what must come of them. The name becomes
// part of the test's name, so it must be unique and made of letters and digits.
struct ReplyCase {
    const char* name;
    int status;
    std::string body;
    std::string move;
    // Part of the error logged; empty when no error is expected.
    std::string error;
};

class RemoteEngineClientReply : public RemoteEngineClientTest,
                                public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(RemoteEngineClientReply, AnswersTheMoveOrLogsWhyItHasNone) {
    const ReplyCase& reply = GetParam();
    server_.Answer(reply.status, reply.body);
    room::RemoteEngineClient client(server_.CertificateFile().string());
    SendAndWait(client, server_.Url());
    EXPECT_TRUE(client.IsDone());
    EXPECT_EQ(client.Move(), reply.move);
    const auto errors = Logged(Level::Error);
    if (reply.error.empty()) {
        EXPECT_TRUE(errors.empty()) << errors.front();
        return;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(reply.error), std::string::npos) << errors[0];
    // Whatever the reply held, the line logged is short and printable.
    EXPECT_LT(errors[0].size(), 160u) << errors[0];
    // Bytes from 0x80 up fail either way: as negative values where char is signed, by the upper
    // bound where it is not.
    EXPECT_TRUE(std::all_of(errors[0].begin(), errors[0].end(), [](char c) {
        return c >= 0x20 && c < 0x7f;
    })) << errors[0];
}

// "xxxx" and an empty body mean no move and are not errors. The 500 reply carries a well-formed
// move that must not be used. z9z9 has the right length but names no square. Binary passes its
// length because its second byte is a null, which would end a plain literal. LongText is quoted up
// to its 40th character, and 5000 bytes exceed the 4096 named in the error.
INSTANTIATE_TEST_SUITE_P(
    Replies, RemoteEngineClientReply,
    ::testing::Values(ReplyCase{"Move", 200, "h2e2", "h2e2", ""},
                      ReplyCase{"MoveInWhitespace", 200, " h2e2\r\n", "h2e2", ""},
                      ReplyCase{"NoMove", 200, "xxxx", "", ""},
                      ReplyCase{"EmptyBody", 200, "", "", ""},
                      ReplyCase{"ServerError", 500, "h2e2", "", "HTTP status 500"},
                      ReplyCase{"Word", 200, "hello", "", "5 bytes instead of 4: \"hello\""},
                      ReplyCase{"OffTheBoard", 200, "z9z9", "", "square names: \"z9z9\""},
                      ReplyCase{"Binary", 200, std::string("a\0\x01\xff", 4), "",
                                "\"a\\x00\\x01\\xff\""},
                      ReplyCase{"LongText", 200, std::string(300, 'q'), "",
                                std::string(1, '"').append(40, 'q').append("\"...")},
                      ReplyCase{"OverTheLimit", 200, std::string(5000, 'h'), "", "4096 bytes"}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(RemoteEngineClientTest, LogsTheAddressAndPostsTheBanOnlyWhenGiven) {
    server_.Answer(200, "xxxx");
    room::RemoteEngineClient client(server_.CertificateFile().string());
    SendAndWait(client, server_.Url());
    SendAndWait(client, server_.Url(), "h2e2");

    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Without a ban the field is left out altogether, not sent empty.
    EXPECT_EQ(requests[0], (HttpsTestServer::Fields{{"FEN", kFen}}));
    EXPECT_EQ(requests[1], (HttpsTestServer::Fields{{"FEN", kFen}, {"Ban", "move:h2e2"}}));
    const std::string sent =
        "Send HTTP REQUEST to https://127.0.0.1:" + std::to_string(server_.Port()) + "/engine";
    EXPECT_EQ(std::count(log_.begin(), log_.end(), std::pair{Level::Info, sent}), 2);
}

TEST_F(RemoteEngineClientTest, AServerThatNeverAnswersEndsWithNoMove) {
    server_.NeverAnswer();
    auto options = room::RemoteEngineClient::DefaultOptions(server_.CertificateFile().string());
    // The server stays silent, so this limit is what ends the request, well inside the 30 seconds
    // SendAndWait polls.
    options.totalTimeout = std::chrono::seconds(1);
    room::RemoteEngineClient client(options);
    SendAndWait(client, server_.Url());
    EXPECT_EQ(client.Move(), "");
    EXPECT_EQ(Logged(Level::Error).size(), 1u);
}

TEST_F(RemoteEngineClientTest, AnUntrustedCertificateIsAnErrorWithNoMove) {
    server_.Answer(200, "h2e2");
    // Built without the server's certificate file, so the connection fails before a request gets
    // through, as the empty request list confirms.
    room::RemoteEngineClient client;
    SendAndWait(client, server_.Url());
    EXPECT_EQ(client.Move(), "");
    EXPECT_EQ(Logged(Level::Error).size(), 1u);
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(RemoteEngineClientTest, SendReplacesTheRunningRequestAndCancelDropsIt) {
    room::RemoteEngineClient client(server_.CertificateFile().string());
    EXPECT_TRUE(client.IsDone()) << "done before any request";
    server_.NeverAnswer();
    client.Send(server_.Url(), "first", "");
    // Waits until the server has the first request, so that the next Send replaces one truly in
    // flight.
    ASSERT_TRUE(
        PollUntil([this] { return server_.Requests().size() == 1; }, std::chrono::seconds(30)));
    EXPECT_FALSE(client.Poll());

    server_.Answer(200, "h2e2");
    SendAndWait(client, server_.Url());
    EXPECT_EQ(client.Move(), "h2e2");
    ASSERT_EQ(server_.Requests().size(), 2u);
    EXPECT_EQ(server_.Requests()[1].at("FEN"), kFen);

    server_.NeverAnswer();
    client.Send(server_.Url(), kFen, "");
    ASSERT_TRUE(
        PollUntil([this] { return server_.Requests().size() == 3; }, std::chrono::seconds(30)));
    client.Cancel();
    EXPECT_TRUE(client.IsDone());
    EXPECT_EQ(client.Move(), "");
    EXPECT_TRUE(client.Poll());
    // Neither the replaced request nor the cancelled one is logged as an error.
    EXPECT_TRUE(Logged(Level::Error).empty());
}

TEST_F(RemoteEngineClientTest, DestroyingTheClientWithARequestInFlightIsSafe) {
    server_.NeverAnswer();
    {
        room::RemoteEngineClient client(server_.CertificateFile().string());
        client.Send(server_.Url(), kFen, "");
        // Once the server has the request, the end of this block destroys the client with the
        // answer still pending.
        ASSERT_TRUE(
            PollUntil([this] { return server_.Requests().size() == 1; }, std::chrono::seconds(30)));
    }
    EXPECT_TRUE(Logged(Level::Error).empty());
}

}  // namespace
