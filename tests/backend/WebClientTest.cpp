/*
 * Runs the client's request layer against a local backend with injected faults, and checks how
 * often it tries, how long it waits and how a failure reaches the caller. The fixture starts the
 * backend; a test then injects a fault, drives an operation frame by frame and reads what the
 * server recorded and the client logged. Taking requests or log lines empties the record, so each
 * check sees only what came after the last one.
 */
#include "backend/config/ConfigServerData.h"
#include "backend/content/BundleApiLocalServerHelper.h"
#include "backend/net/GZip.h"
#include "backend/net/WebRequestClient.h"
#include "support/BackendTest.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace moonvale::test {
namespace {

using namespace testing;

class WebClient : public BackendTest {
protected:
    WebClient() { StartBackend(); }

    Task<std::string> Get() { return ServerClient::Get().GetStringAsync(services().url() + "/remoteConfig", false); }

    Task<AssetBundleRequestResult> Download(const std::string& name) {
        const std::string hash = Await(BundleApiLocalServerHelper::GetLocalStreamingBundleHashAsync(name));
        const std::string path = "/Android/" + hash + "/" + name;
        return ServerClient::Get().GetAssetBundleAsync(name, services().url() + "/content" + path, {name, hash},
                                                       services().url() + "/content-alt" + path);
    }

    /// "P" for each download from the primary server, "A" for each from the alternative.
    std::string ServersAsked() {
        std::string servers;
        for (const auto& request : TakeRequests("/content"))
            servers += request.path.starts_with("/content-alt") ? 'A' : 'P';
        return servers;
    }

    /// The seconds between the attempts of an operation.
    std::vector<double> GapsOf(const Task<std::string>& operation) {
        // Requests are looked at once a frame. The first only sets the starting point, so five
        // attempts give four gaps. The loop takes the /remoteConfig requests as it goes, so a test
        // cannot count them afterwards.
        std::vector<double> gaps;
        std::optional<double> previous;
        while (!operation.done()) {
            StepFrame();
            if (TakeRequests("/remoteConfig").empty())
                continue;
            if (previous)
                gaps.push_back(FrameLoop::realTime() - *previous);
            previous = FrameLoop::realTime();
        }
        return gaps;
    }
};

TEST_F(WebClient, RetriesWhatMayPassAndNothingElse) {
    for (auto [fault, attempts] :
         {std::pair{"503", 5}, {"408", 5}, {"drop", 5}, {"cut", 5}, {"stall", 5}, {"404", 1}, {"400", 1}, {"600", 1}}) {
        SCOPED_TRACE(fault);
        services().faults().Clear();
        Inject(std::string(fault) + " /remoteConfig always");
        EXPECT_THAT([&] { Await(Get()); }, ThrowsMessage<WebRequestException>(StartsWith(
                                               "Request failed to complete successfully. Server error message:\n")));
        // The client's own attempts are counted by its warnings. When a connection closes before the head of its
        // answer has been read, the network layer may send that request once more by itself, so the server can see
        // one more of the faults that close the connection.
        const bool mayBeResent = std::string_view(fault) == "drop" || std::string_view(fault) == "cut";
        EXPECT_THAT(TakeRequests("/remoteConfig"), SizeIs(AllOf(Ge(attempts), Le(attempts + (mayBeResent ? 1 : 0)))));
        // Each failed attempt of a repeated request is logged, the fifth included; a fault that is
        // not repeated leaves no warning.
        EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(attempts == 1 ? 0 : 5));
    }
}

TEST_F(WebClient, BacksOffWhileTheProbeIsSilent) {
    // The probe's answer would cut the wait short, so the probe is made to stall and the plain
    // back-off shows.
    ServerClient::Configure({services().url() + "/probe"});
    Inject("stall /probe always");
    Inject("503 /remoteConfig times 2");
    // The jitter adds up to a tenth of a second.
    EXPECT_THAT(GapsOf(Get()), ElementsAre(DoubleNear(2.07, 0.07), DoubleNear(4.07, 0.07)));

    ExponentialRequestDelayManager delays;
    // The delays are in milliseconds and double from 2000 to 8000; the fourth is 10000 and not
    // 16000, so the growth is capped. The jitter stays below 100.
    for (auto [attemptsMade, least] : {std::pair{1, 2000}, {2, 4000}, {3, 8000}, {4, 10000}})
        EXPECT_THAT(delays.CalculateNextRetryDelayTime(attemptsMade), AllOf(Ge(least), Lt(least + 100)));
}

TEST_F(WebClient, AFailingServerIsWaitedForAndNotTakenForNoInternet) {
    // The probe asks the very document that fails, as it does by default.
    ServerClient::Configure({services().url() + "/remoteConfig"});
    Inject("503 /remoteConfig times 4");
    const auto operation = Get();
    // GapsOf sees every request to this path, so a probe sent between two attempts would split a
    // gap. After the four faults comes the fifth and last attempt, which brings the document.
    EXPECT_THAT(GapsOf(operation), ElementsAre(DoubleNear(2.07, 0.07), DoubleNear(4.07, 0.07), DoubleNear(8.07, 0.07),
                                               DoubleNear(10.07, 0.07)));
    EXPECT_EQ(operation.Result(), R"({"values":{}})");
}

TEST_F(WebClient, TimesOutAStallAndRetriesAsSoonAsTheProbeAnswers) {
    Inject("stall /remoteConfig");
    const auto operation = Get();
    // About 50 seconds are the time-out of the stalled attempt. With the first back-off of 2
    // seconds on top the gap would be near 52, outside the accepted 49.95 to 50.25.
    EXPECT_THAT(GapsOf(operation), ElementsAre(DoubleNear(50.1, 0.15)));
    EXPECT_EQ(operation.Result(), R"({"values":{}})");
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(HasSubstr("[Attempt 1] An error occurred when sending a web "
                                      "request Error: 'Request timeout' Response code: 0")));
}

TEST_F(WebClient, OperationsShareOneProbeAndEndWithNoInternet) {
    services().faults().SetDown(true);
    services().TakeRequests();
    // Both operations start while the list is built, before the first is awaited, so they overlap.
    // One request each and one probe make three; a probe for each would make four.
    for (const auto& operation : {Get(), Get()})
        EXPECT_THAT([&] { Await(operation); }, ThrowsMessage<std::runtime_error>(StrEq("No internet")));
    EXPECT_THAT(services().TakeRequests(), SizeIs(3));
}

TEST_F(WebClient, AServerWithNothingAtItsRootIsStillOnline) {
    // A server of another make: nothing at its root, the configuration document, and one failure to retry.
    httplib::Server other;
    // Handlers run on the server's threads, hence the atomic. The first request reads 1 and gets
    // 503, the second reads 0 and gets 200, which leaves -1: exactly two requests.
    std::atomic<int> failures = 1;
    other.Get("/", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    other.Get("/mv/conf/.*", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    other.Get("/values", [&](const httplib::Request&, httplib::Response& response) {
        response.status = failures-- > 0 ? 503 : 200;
    });
    const std::string root = fmt::format("http://127.0.0.1:{}", other.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { other.listen_after_bind(); });
    // Declared after the thread and so destroyed before it: stop() ends listen_after_bind(),
    // without which the thread's joining destructor would wait for ever.
    const std::unique_ptr<httplib::Server, void (*)(httplib::Server*)> stopping(&other,
                                                                                [](auto* server) { server->stop(); });

    const Backend backend({.servers = {root}});
    EXPECT_EQ(Await(ServerClient::Get().GetStringAsync(root + "/values", false)), "");
    EXPECT_EQ(failures, -1);
}

TEST_F(WebClient, ReportsAHangingRequestOnce) {
    const auto& hanging = Record(RequestFreezeNotification);
    Inject("stall");
    const WebRequestPtr request = WebRequest::Get(services().url() + "/");
    request->timeout = 130;
    EXPECT_TRUE(
        Await(dynamic_cast<WebRequestClient&>(ServerClient::Get()).GetResponseResultAsync(request)).isNetworkError);
    EXPECT_THAT(hanging, ElementsAre(request->url()));
}

TEST_F(WebClient, AlternatesContentServersAndThenPrefersTheOneThatWorks) {
    Inject("503 /content times 5");
    EXPECT_THAT([&] { Await(Download("available_languages")); },
                ThrowsMessage<WebRequestException>(EndsWith(" Bundle failed to load")));
    // The second attempt stays with the primary server, then the two alternate: three failures for
    // the primary, two for the alternative.
    EXPECT_EQ(ServersAsked(), "PPAPA");

    // The closing slash keeps the fault off /content-alt/, so only the primary server drops its
    // connections.
    Inject("drop /content/ always");
    EXPECT_TRUE(Await(Download("available_languages")).IsSuccess);
    // The network layer may send a dropped request once more by itself.
    EXPECT_THAT(ServersAsked(), AnyOf("PPA", "PPPA"));
    EXPECT_TRUE(Await(Download("all_presented_books")).IsSuccess);
    EXPECT_EQ(ServersAsked(), "A");
    // Failures add up over downloads: 3 and then 2 of the primary make 5, and the alternative
    // keeps its 2. At 3 against 2 the next download still began with the primary, at 5 against 2
    // with the alternative.
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(HasSubstr("Defualt cdn fails = 5, alt cdn fails = 2")));
}

TEST_F(WebClient, ACancelledDownloadEndsQuietly) {
    Inject("stall /content");
    const auto download = Download("available_languages");
    // Lets the request reach the server first; the single P below shows that it did and that the
    // cancelled download was not tried again.
    Wait(1);
    ServerClient::Get().CancelBundleRequest("available_languages");
    EXPECT_FALSE(Await(download).IsSuccess);
    EXPECT_EQ(ServersAsked(), "P");
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
}

TEST_F(WebClient, NeverReadsLocalFiles) {
    EXPECT_THROW(Await(ServerClient::Get().GetStringAsync("file://" + (home / "live.json").string(), true)),
                 WebRequestException);
}

TEST_F(WebClient, AFormCallGivesItsRecordOrSaysWhatWentWrong) {
    const std::string url = services().url() + "/getBroadcasts";
    const auto form =
        MultipartFormDataContent().ClientVersion().TextParameter("note", "").TextParameter("word", "Grüße\r\n");
    const auto asResult = [&] { return Await(ServerClient::Get().PostFormDataAndReturnAsResult<VelOk>(url, form)); };

    EXPECT_TRUE(asResult().isSuccess());
    EXPECT_THAT(TakeRequests("/getBroadcasts").at(0).form.fields,
                ElementsAre(Pair("_clientVersion", "Android|1.0.0"), Pair("note", ""), Pair("word", "Grüße\r\n")));

    // The same failure comes back as an error code from one call and as an exception from the
    // other, so the fault has to last for both.
    for (auto [fault, code] : {std::pair{"empty", "Empty response"},
                               {"null", "Empty response"},
                               {"409", "FAULT"},
                               {"503", "FAULT"},
                               {"stall", "Request timeout"}}) {
        SCOPED_TRACE(fault);
        services().faults().Clear();
        Inject(std::string(fault) + " /getBroadcasts always");
        EXPECT_EQ(asResult().errorCode(), code);
        EXPECT_THROW(Await(ServerClient::Get().PostFormDataAndReturnAsData<VelOk>(url, form)), WebRequestException);
    }

    services().faults().Clear();
    Inject("html");
    EXPECT_EQ(asResult().errorCode(), "Parsing error");
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("The answer is not JSON: <html>")));
    // The html fault was spent on the call before, so this answer is JSON, but an object and not
    // the list of numbers asked for. Only the debug message tells the two failures apart.
    const auto misfit = Await(ServerClient::Get().PostFormDataAndReturnAsResult<std::vector<int>>(url, form));
    EXPECT_EQ(misfit.errorCode(), "Parsing error");
    EXPECT_THAT(misfit.error->debugMessage, StartsWith("Error when parsing response: {"));
}

// The text is far larger than its packed form, so Decompress cannot size its output by its input.
// The byte cut off belongs to the trailer, not to the packed data, and its loss must still be
// noticed.
TEST(GZip, RoundTripsAndRefusesABrokenStream) {
    const std::string text(100'000, 'a'), packed = GZip::Compress(text);
    EXPECT_THAT(packed, StartsWith("\x1f\x8b"));
    EXPECT_EQ(GZip::Decompress(packed), text);
    EXPECT_THROW(GZip::Decompress(packed.substr(0, packed.size() - 1)), std::runtime_error);
}

}  // namespace
}  // namespace moonvale::test
