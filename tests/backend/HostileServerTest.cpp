/*
 * Puts the game's HTTP client in front of servers that send endless, dripping or falsely sized
 * answers, redirect forms elsewhere, or give an incomplete configuration. Requests run while
 * frames are stepped, and the servers' hit counters show what was really sent, including retries
 * and followed redirects.
 */
#include <httplib.h>

#include <thread>

#include "backend/config/BundleApiPublicServerHelper.h"
#include "backend/net/WebRequestClient.h"
#include "platform/http/HttpRequest.h"
#include "support/FrameTest.h"
#include "support/HostileServer.h"

namespace moonvale::test {
namespace {

using namespace testing;

/// The game's client against a server that means harm, with a reachability probe that always answers.
class HostileAnswers : public FrameTest {
protected:
    HostileAnswers() {
        // The probe has to answer, so that a failure below is put down to the request itself and
        // not to a lost connection.
        hostile.Answer("/probe", HostileServer::Text(""));
        ServerClient::Configure({hostile.url() + "/probe"});
    }

    Task<std::string> Get(const std::string& path) {
        return ServerClient::Get().GetStringAsync(hostile.url() + path, false);
    }

    HostileServer hostile;
};

TEST_F(HostileAnswers, ARefusedAnswerEndsAtOnceAndIsNotAskedForAgain) {
    hostile.Answer("/endless", HostileServer::Endless());
    hostile.Answer("/drip", HostileServer::Drip());
    hostile.Answer("/promise", [](const httplib::Request&, httplib::Response& response) {
        // Promises 100 GB but hands over one byte per call.
        response.set_header("Content-Length", "100000000000");
        response.set_content_provider(
            100'000'000'000, "application/json",
            [](std::size_t, std::size_t, httplib::DataSink& sink) { return sink.write("[", 1); });
    });
    for (const std::string path : {"/endless", "/drip", "/promise"}) {
        SCOPED_TRACE(path);
        const double start = FrameLoop::realTime();
        const auto answer = Get(path);
        // A virtual clock would otherwise run out before the first byte of the drip.
        for (int frame = 0; frame < 10; ++frame) {
            // Ten frames of 30 ms give the server about 0.3 s of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            StepFrame();
        }
        EXPECT_THROW(Await(answer), WebRequestException);
        // One hit means that the refused answer was not followed by a retry.
        EXPECT_EQ(hostile.Hits(path), 1);
        EXPECT_LE(FrameLoop::realTime() - start, WebRequestClient::RequestTimeout + 1);
    }
    EXPECT_THAT(TakeLog(LogLevel::Error), Each(StartsWith("Failed request url: ")));
}

TEST_F(HostileAnswers, AFormFollowsARedirectOnlyWithinTheTrustedServers) {
    HostileServer elsewhere;
    elsewhere.Answer("/take", HostileServer::Text("{}"));
    hostile.Answer("/away", HostileServer::RedirectTo(elsewhere.url() + "/take"));
    hostile.Answer("/moved", HostileServer::RedirectTo("/here", 308));
    hostile.Answer("/here", HostileServer::Text("{}"));
    const auto post = [&](const std::string& path) {
        // The form carries a token, so a redirect must not take it to a server that was not named
        // beforehand.
        const auto form = MultipartFormDataContent().TextParameter("orvToken", "secret");
        return Await(ServerClient::Get().PostFormDataAndReturnAsResult<VelOk>(hostile.url() + path, form));
    };

    EXPECT_EQ(post("/away").errorCode(), HttpState::Redirected);
    EXPECT_EQ(hostile.Hits("/away"), 1);
    EXPECT_EQ(elsewhere.Hits("/take"), 0);
    // Status 308 keeps the method and the body, and the target is on the same server, so the form
    // is sent on.
    EXPECT_TRUE(post("/moved").isSuccess());
    EXPECT_EQ(hostile.Hits("/here"), 1);

    // The path given here differs from "/take", yet the redirect is now followed: the server
    // counts, not the path.
    HttpRequest::TrustServers({elsewhere.url() + "/any/path"});
    EXPECT_TRUE(post("/away").isSuccess());
    EXPECT_EQ(elsewhere.Hits("/take"), 1);
}

TEST_F(HostileAnswers, AConfigurationThatNamesNoServersIsNotKept) {
    // Atomic because httplib runs its handlers on threads of its own while the test changes the
    // flag.
    std::atomic<bool> isMended = false;
    hostile.Answer("/mv/conf/.*", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            isMended ? R"({"bundleApiServer": "http://a", "bundleCloudRoot": "http://b"})" : R"({"countryCode": "NZ"})",
            "application/json");
    });
    BundleApiPublicServerHelper::Configure({hostile.url()});
    const auto config = facade.Register<ConfigServerDataProxy>("Android", "PROD", "Android|1.0.0");
    // The answer is valid JSON but lacks both server addresses, so it counts as a failed fetch.
    EXPECT_THROW(Await(config->GetServerData()), std::runtime_error);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("names no package service")));

    isMended = true;
    // The same proxy asks again, which shows that the incomplete answer was not stored.
    EXPECT_EQ(Await(config->GetServerData()).bundleCloudRoot, "http://b");
}

}  // namespace
}  // namespace moonvale::test
