/*
 * Checks the HTTP client against small servers on the local machine, some of which answer badly on
 * purpose. A request runs in the background after it is started, but its callback is held until
 * the client is polled, and then runs on the polling thread. Tests therefore start a request, poll
 * until the recorded outcome shows a call, and inspect the response. Errors arrive through the
 * same callback as good replies, with a text and, if one was received, the HTTP status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "LocalHttpServer.h"
#include "TlsTestServer.h"
#include "host/net/Http.h"
#include "tests/support/TempDirectory.h"

using host::Http;
using host::HttpOptions;
using host::HttpResponse;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Mode = LocalHttpServer::Mode;

namespace {

// What a request's callback received.
struct Outcome {
    int calls = 0;
    HttpResponse response;
    std::thread::id thread;
};

// The callback keeps a reference, so the outcome must outlive the request or the client that holds
// it. Calls are counted instead of flagged, so that a second delivery would be noticed.
Http::Callback Record(Outcome& outcome) {
    return [&outcome](const HttpResponse& response) {
        ++outcome.calls;
        outcome.response = response;
        outcome.thread = std::this_thread::get_id();
    };
}

// Repeats the step until the condition holds. The bound only keeps a broken client from
// hanging the test run; no result depends on how long anything takes.
bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step = {}) {
    // The step runs before the condition is tested, so the condition sees its effect at once. With
    // a millisecond of sleep in each round, giving up takes at least a minute.
    for (int i = 0; i < 60000; ++i) {
        if (step) step();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

bool PollUntilDone(Http& http, const Outcome& outcome) {
    // Callbacks run only inside the poll, so waiting without polling would never end in success.
    return Eventually([&] { return outcome.calls > 0; }, [&] { http.Poll(); });
}

std::string Chunked(const std::string& body) {
    char size[32];
    // The chunk size is written in hexadecimal without a prefix: 1000 bytes become 3e8. A chunk of
    // size zero then ends the body.
    std::snprintf(size, sizeof size, "%zx", body.size());
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
           std::string(size) + "\r\n" + body + "\r\n0\r\n\r\n";
}

TEST(Http, GetDeliversTheReplyOnlyInsidePoll) {
    LocalHttpServer server(LocalHttpServer::Response("200 OK", "hello"));
    Http http;
    Outcome outcome;
    http.Get(server.Url("/mini-ads/key/ads.json"), Record(outcome));
    EXPECT_EQ(http.PendingCount(), 1u);
    // This waits without polling. The server has the request by then, so the transfer moves on by
    // itself while the callback is still held back.
    ASSERT_TRUE(Eventually([&] { return !server.Requests().empty(); }));
    EXPECT_EQ(outcome.calls, 0);

    ASSERT_TRUE(PollUntilDone(http, outcome));
    EXPECT_EQ(outcome.calls, 1);
    // The callback ran on the thread that polled, so code in it can use that thread's data without
    // locking.
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_TRUE(outcome.response.IsOk()) << outcome.response.error;
    EXPECT_EQ(outcome.response.status, 200);
    EXPECT_EQ(outcome.response.body, "hello");
    EXPECT_THAT(server.Requests()[0],
                testing::StartsWith("GET /mini-ads/key/ads.json HTTP/1.1\r\n"));
    EXPECT_EQ(http.PendingCount(), 0u);
    // A poll returns the number of callbacks it ran. A finished request is gone, so it cannot be
    // delivered twice.
    EXPECT_EQ(http.Poll(), 0u);
    EXPECT_EQ(outcome.calls, 1);
}

// Checks the whole path from field pairs to the bytes on the wire. The slashes and the colon are
// escaped and the space becomes a plus.
TEST(Http, PostFormSendsEscapedFields) {
    LocalHttpServer server(LocalHttpServer::Response("200 OK", "b2e2"));
    Http http;
    Outcome outcome;
    http.PostForm(server.Url("/engine"), {{"FEN", "rnbakabnr/9/1c5c1 b"}, {"Ban", "move:h9g7"}},
                  Record(outcome));
    ASSERT_TRUE(PollUntilDone(http, outcome));
    EXPECT_EQ(outcome.response.body, "b2e2");
    const std::string request = server.Requests().at(0);
    EXPECT_THAT(request, testing::StartsWith("POST /engine HTTP/1.1\r\n"));
    EXPECT_THAT(request, HasSubstr("Content-Type: application/x-www-form-urlencoded\r\n"));
    // The blank line that ends the headers is part of the expected ending, so the body must be
    // exactly these fields with nothing before them.
    EXPECT_THAT(request, testing::EndsWith("\r\n\r\nFEN=rnbakabnr%2F9%2F1c5c1+b&Ban=move%3Ah9g7"));
}

// Replies that are not a usable answer reach the callback as errors.
struct FailureCase {
    const char* name;
    std::string reply;
    Mode mode;
    // Zero if the connection failed before an HTTP status was read. A status of 200 can still come
    // with an error, as when the body ends early.
    long status;
    const char* errorPart;
    const char* body;
};

class HttpFailure : public testing::TestWithParam<FailureCase> {};

// Polling must bring the failure to the callback just like a success; the client does not throw or
// drop the request. The error is compared by a part of its text only.
TEST_P(HttpFailure, ReachesTheCallbackAsAnError) {
    const FailureCase& c = GetParam();
    LocalHttpServer server(c.reply, c.mode);
    HttpOptions options;
    // Only the server that never answers needs the client to give up soon; every other reply
    // keeps the default limit, so a slow machine cannot turn its error into a timeout.
    if (c.mode == Mode::Hang) options.totalTimeout = std::chrono::milliseconds(300);
    Http http(options);
    Outcome outcome;
    http.Get(server.Url(), Record(outcome));
    ASSERT_TRUE(PollUntilDone(http, outcome));
    EXPECT_FALSE(outcome.response.IsOk());
    EXPECT_THAT(outcome.response.error, HasSubstr(c.errorPart));
    EXPECT_EQ(outcome.response.status, c.status);
    EXPECT_EQ(outcome.response.body, c.body);
}

// The 404 row keeps the server's body next to the error, so a caller can read an explanation sent
// with it. The row with the cut body announces 100 bytes and sends 5, which must not pass as a
// complete reply although its status is 200.
INSTANTIATE_TEST_SUITE_P(
    Replies, HttpFailure,
    testing::Values(
        FailureCase{"NotFound", LocalHttpServer::Response("404 Not Found", "nope"), Mode::Reply,
                    404, "HTTP status 404", "nope"},
        FailureCase{"ServerError", LocalHttpServer::Response("500 Internal Server Error", ""),
                    Mode::Reply, 500, "HTTP status 500", ""},
        FailureCase{"ClosedWithoutReply", "", Mode::Reply, 0, "Empty reply", ""},
        FailureCase{"NotHttp", "HELLO THERE\r\n\r\n", Mode::Reply, 0, "", ""},
        FailureCase{"TruncatedBody", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
                    Mode::Reply, 200, "partial", ""},
        FailureCase{"BrokenChunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nZZ\r\n",
                    Mode::Reply, 200, "", ""},
        FailureCase{"NoReplyInTime", "", Mode::Hang, 0, "Timeout", ""}),
    [](const auto& info) { return info.param.name; });

// The reply size limit holds whether or not the server announces the length.
struct SizeCase {
    const char* name;
    bool chunked;
    std::size_t bodyBytes;
    bool accepted;
};

class ReplySize : public testing::TestWithParam<SizeCase> {};

// The limit is inclusive: 1000 bytes pass and 1001 are refused. With chunks, only the decoded body
// counts and not the size lines around it, or the chunked reply of exactly 1000 bytes would fail.
// A refused reply delivers no part of its body.
TEST_P(ReplySize, LongerThanTheLimitIsAnError) {
    const SizeCase& c = GetParam();
    const std::string body(c.bodyBytes, 'z');
    LocalHttpServer server(c.chunked ? Chunked(body) : LocalHttpServer::Response("200 OK", body));
    HttpOptions options;
    options.maxReplyBytes = 1000;
    Http http(options);
    Outcome outcome;
    http.Get(server.Url(), Record(outcome));
    ASSERT_TRUE(PollUntilDone(http, outcome));
    if (c.accepted) {
        EXPECT_TRUE(outcome.response.IsOk()) << outcome.response.error;
        EXPECT_EQ(outcome.response.body, body);
    } else {
        EXPECT_EQ(outcome.response.error, "reply larger than 1000 bytes");
        EXPECT_THAT(outcome.response.body, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, ReplySize,
                         testing::Values(SizeCase{"LengthAtLimit", false, 1000, true},
                                         SizeCase{"LengthOverLimit", false, 1001, false},
                                         SizeCase{"ChunkedAtLimit", true, 1000, true},
                                         SizeCase{"ChunkedOverLimit", true, 1001, false}),
                         [](const auto& info) { return info.param.name; });

TEST(Http, ClosedPortIsAConnectionError) {
    int port = 0;
    {
        // The server is started only to obtain a port number and is gone at the end of the block,
        // which leaves a port that nothing should be listening on.
        LocalHttpServer closed("");
        port = closed.Port();
    }
    Http http;
    Outcome outcome;
    http.Get("http://127.0.0.1:" + std::to_string(port) + "/", Record(outcome));
    ASSERT_TRUE(PollUntilDone(http, outcome));
    EXPECT_THAT(outcome.response.error, HasSubstr("connect"));
    EXPECT_EQ(outcome.response.status, 0);
}

class UnsupportedUrl : public testing::TestWithParam<std::string> {};

// Even an address that is refused without any network use does not call back from inside the
// request. The error waits for the next poll, so callers can rely on one order of events: the
// request returns first, and the callback follows.
TEST_P(UnsupportedUrl, IsRefusedAtTheNextPoll) {
    Http http;
    Outcome outcome;
    http.Get(GetParam(), Record(outcome));
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(http.Poll(), 1u);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_THAT(outcome.response.error, HasSubstr("not an http or https address"));
    EXPECT_FALSE(Http::IsSupportedUrl(GetParam()));
}

// The rows fail in different ways: another scheme, no scheme, a space in the host, or a line
// break, which would end the request line early. The last one shows that the scheme must match as
// a whole and not just begin with http.
INSTANTIATE_TEST_SUITE_P(Urls, UnsupportedUrl,
                         testing::Values("", "ftp://127.0.0.1/", "file:///etc/passwd",
                                         "127.0.0.1/engine", "http://bad host/",
                                         "https://host/\r\nX-Injected: 1", "httpx://host/"));

TEST(Http, SupportedUrlsIgnoreSchemeCase) {
    EXPECT_TRUE(Http::IsSupportedUrl("https://example.com/engine"));
    EXPECT_TRUE(Http::IsSupportedUrl("HTTP://127.0.0.1:8080/"));
}

TEST(Http, CancelledRequestNeverCallsBack) {
    LocalHttpServer server(LocalHttpServer::Response("200 OK", "x"));
    Http http;
    Outcome cancelled;
    Outcome later;
    const Http::RequestId id = http.Get(server.Url("/first"), Record(cancelled));
    // Cancelling only after the server has received the request makes sure a transfer under way is
    // dropped, not one still waiting to start.
    ASSERT_TRUE(Eventually([&] { return !server.Requests().empty(); }));
    http.Cancel(id);
    // Cancelling the same request again, or a number that was not handed out here, does nothing.
    http.Cancel(id);
    http.Cancel(12345);
    EXPECT_EQ(http.PendingCount(), 0u);
    http.Get(server.Url("/second"), Record(later));
    // The later request is polled to its end, which gives a reply to the cancelled one every
    // chance to be delivered by mistake.
    ASSERT_TRUE(PollUntilDone(http, later));
    EXPECT_EQ(cancelled.calls, 0);
}

// The server never answers, so both requests are still open when the client goes. The outcomes are
// declared outside the block because the callbacks refer to them, and destruction must end the
// requests without calling back or waiting for a reply.
TEST(Http, DestroyingTheClientDropsOutstandingRequests) {
    LocalHttpServer server("", Mode::Hang);
    Outcome first;
    Outcome second;
    {
        Http http;
        http.Get(server.Url("/a"), Record(first));
        http.PostForm(server.Url("/b"), {{"k", "v"}}, Record(second));
        ASSERT_TRUE(Eventually([&] { return !server.Requests().empty(); }));
        http.Poll();
    }
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 0);
}

// The first callback runs in the middle of a poll and adds a request to the same client, so the
// poll must cope with its set of requests changing while it delivers. The second reply comes
// through the same polling loop.
TEST(Http, CallbackMayStartAnotherRequest) {
    LocalHttpServer server(LocalHttpServer::Response("200 OK", "again"));
    Http http;
    Outcome second;
    http.Get(server.Url("/one"),
             [&](const HttpResponse&) { http.Get(server.Url("/two"), Record(second)); });
    ASSERT_TRUE(PollUntilDone(http, second));
    EXPECT_EQ(second.response.body, "again");
}

// The client expects a TLS handshake and gets plain text. The request must end in an error with
// status 0, and the text the server sent must not show up as a body.
TEST(Http, HttpsToAPlainServerFailsTheHandshake) {
    LocalHttpServer server(LocalHttpServer::Response("200 OK", "plain text"), Mode::ReplyAtOnce);
    Http http;
    Outcome outcome;
    http.Get(server.HttpsUrl(), Record(outcome));
    ASSERT_TRUE(PollUntilDone(http, outcome));
    EXPECT_FALSE(outcome.response.IsOk());
    EXPECT_THAT(outcome.response.error, Not(IsEmpty()));
    EXPECT_EQ(outcome.response.status, 0);
    EXPECT_THAT(outcome.response.body, IsEmpty());
}

// Certificates are checked for their issuer and for the host name.
enum class Trust { OwnCertificate, SystemOnly, MissingFile };

struct CertificateCase {
    const char* name;
    // The name or address the server's certificate is issued for; the client connects to the local
    // address, so only a matching entry can pass.
    const char* subjectAltName;
    Trust trust;
    bool accepted;
};

class Certificate : public testing::TestWithParam<CertificateCase> {};

// Acceptance needs both a known issuer and a matching name, and the rows break one of them at a
// time. A refused certificate ends the connection before any HTTP is exchanged, hence the status
// 0.
TEST_P(Certificate, IsVerified) {
    // The server is run by the openssl command, so without it the test is skipped and not failed.
    if (!TlsTestServer::IsAvailable()) GTEST_SKIP() << "the openssl command is not installed";
    const CertificateCase& c = GetParam();
    // The directory is declared before the server and so is removed after it.
    TempDirectory dir;
    TlsTestServer server(dir.Path(), c.subjectAltName);
    ASSERT_NE(server.Port(), 0) << "openssl s_server did not start";
    HttpOptions options;
    // For the system-only case neither line applies and the option keeps its default, so the
    // server's own certificate has an issuer the client does not know.
    if (c.trust == Trust::OwnCertificate) options.caFile = server.CertificateFile().string();
    if (c.trust == Trust::MissingFile) options.caFile = (dir / "missing.pem").string();
    Http http(options);
    Outcome outcome;
    http.Get(server.Url(), Record(outcome));
    ASSERT_TRUE(PollUntilDone(http, outcome));
    if (c.accepted) {
        EXPECT_TRUE(outcome.response.IsOk()) << outcome.response.error;
        EXPECT_EQ(outcome.response.status, 200);
    } else {
        EXPECT_FALSE(outcome.response.IsOk());
        EXPECT_THAT(outcome.response.error, HasSubstr("certificate"));
        EXPECT_EQ(outcome.response.status, 0);
    }
}

// The third row trusts the certificate itself but finds another host name in it, so trust in the
// issuer alone is not enough. The last row names a file that does not exist: the request must fail
// instead of going on without the check.
INSTANTIATE_TEST_SUITE_P(
    Checks, Certificate,
    testing::Values(
        CertificateCase{"TrustedAndMatching", "IP:127.0.0.1", Trust::OwnCertificate, true},
        CertificateCase{"UnknownIssuer", "IP:127.0.0.1", Trust::SystemOnly, false},
        CertificateCase{"OtherHostName", "DNS:other.invalid", Trust::OwnCertificate, false},
        CertificateCase{"MissingCaFile", "IP:127.0.0.1", Trust::MissingFile, false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
