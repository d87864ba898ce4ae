#include <httplib.h>

#include "platform/device/Files.h"
#include "platform/http/HttpRequest.h"
#include "support/BackendTest.h"

namespace moonvale::test {
namespace {

using namespace testing;
using Method = HttpRequest::Method;

class Services : public BackendTest {
protected:
    Services() { StartBackend(); }

    HttpState Ask(Method method, const std::string& path, std::vector<FormSection> form = {}) {
        HttpRequest request(method, services().url() + path, std::move(form));
        Await(request.Send(10));
        return request.state();
    }
};

TEST_F(Services, RefuseAMalformedRequestWithAReason) {
    const FormSection version{"_clientVersion", "Android|1.0.0"};
    const std::string listing = "/public/getChangedPublishedBundles", hash(32, '0');
    const std::vector<std::tuple<Method, std::string, std::vector<FormSection>, int>> cases{
        {Method::Get, "/nothing", {}, 404},
        {Method::Get, listing, {}, 405},
        {Method::Post, "/getBroadcasts", {{"other", "1"}}, 400},
        {Method::Post, listing, {version}, 400},
        {Method::Post, listing, {version, {"clientBundles", "{"}}, 400},
        {Method::Post, listing, {version, {"clientBundles", R"({"bundles": [7]})"}}, 400},
        {Method::Post, "/consumeMessageOrBroadcastId", {version, {"orvToken", "t"}, {"consumedIds", "[1]"}}, 400},
        {Method::Get, "/content/Android/" + hash + "/available_languages", {}, 404},
        {Method::Get, "/content/Android/" + hash + "/..%2F..%2Fresources%2Fexcluded_languages", {}, 400},
        {Method::Get, "/content-alt/Android/" + hash + "//etc/passwd", {}, 400}};
    for (const auto& [method, path, form, status] : cases) {
        const HttpState answer = Ask(method, path, form);
        EXPECT_EQ(answer.responseCode, status) << path;
        EXPECT_NE(ParseJson(answer.body).value("debugMessage", ""), "") << path;
    }

    // The game never sends another method, but other clients may.
    httplib::Client client(services().url());
    for (const auto& refused : {client.Delete("/"), client.Put("/sync/install", "", "text/plain")}) {
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 405);
        EXPECT_EQ(ParseJson(refused->body).value("code", ""), "METHOD_NOT_ALLOWED");
    }
}

TEST_F(Services, AFaultStrikesTheRequestsItNames) {
    Inject("503 after 1 times 2");
    std::vector<std::int64_t> statuses(4);
    std::ranges::generate(statuses, [&] { return Ask(Method::Get, "/").responseCode; });
    EXPECT_THAT(statuses, ElementsAre(200, 503, 503, 200));
    for (const char* description : {"", "explode", "200", "drop times", "drop /a /b"})
        EXPECT_THROW(Inject(description), std::invalid_argument) << description;
}

TEST_F(Services, AnswerOnlyForTheirOwnHostAndNameItInTheConfiguration) {
    server::LocalServices proxied({.folder = home / "proxied", .publicUrl = "https://saves.example.com/"});
    httplib::Client client(proxied.url());
    const std::string configuration = "/mv/conf/Android/1.0.0/PROD";
    const std::vector<std::pair<httplib::Headers, int>> cases{{{}, 200},
                                                              {{{"Host", "saves.example.com"}}, 200},
                                                              {{{"Host", "LOCALHOST:8350"}}, 200},
                                                              {{{"Host", "[::1]:80"}}, 200},
                                                              {{{"Host", "evil.example"}}, 421},
                                                              {{{"Host", "127.0.0.1.evil.example:8350"}}, 421},
                                                              {{{"Host", "0.0.0.0"}}, 421},
                                                              {{{"Origin", "http://evil.example"}}, 403}};
    for (const auto& [headers, status] : cases) {
        const auto answer = client.Get(configuration, headers);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, status) << headers.begin()->second;
        if (status == 200)
            EXPECT_EQ(ParseJson(answer->body)["syncApiServer"], "https://saves.example.com");
    }
    const auto post = client.Post("/sync/install", {{"Host", "evil.example"}}, "", "multipart/form-data");
    ASSERT_TRUE(post);
    EXPECT_EQ(ParseJson(post->body)["code"], "WRONG_HOST");

    // Without an address of its own, the services name the one they listen on, whatever a request says.
    const auto own = httplib::Client(services().url()).Get(configuration, {{"Host", "localhost:1"}});
    ASSERT_TRUE(own);
    EXPECT_EQ(ParseJson(own->body)["bundleApiServer"], services().url());
}

TEST_F(Services, TellTheirLogAndNotTheClientWhatFailedInside) {
    WriteFileAtomically(home / "live.json", "{}");
    std::vector<std::string> log;
    std::mutex logMutex;
    server::LocalServices failing(
        {.folder = home / "failing", .live = home / "live.json", .log = [&](const std::string& line) {
             const std::scoped_lock lock(logMutex);
             log.push_back(line);
         }});
    WriteFileAtomically(home / "live.json", "{\"remoteConfig\": [");
    const auto answer = httplib::Client(failing.url()).Get("/remoteConfig");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 500);
    EXPECT_EQ(ParseJson(answer->body)["code"], "INTERNAL_ERROR");
    EXPECT_THAT(answer->body, Not(AnyOf(HasSubstr("live.json"), HasSubstr("parse"), HasSubstr(home.path().string()))));
    EXPECT_FALSE(answer->has_header("EXCEPTION_WHAT"));
    const std::scoped_lock lock(logMutex);
    EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("/remoteConfig"), HasSubstr("live.json"))));
}

TEST_F(Services, RememberOnlyTheMessagesThatExistAsConsumed) {
    WriteFileAtomically(home / "messages.json", R"({"personalizedMessages": [{"id": "a"}, {"id": "b"}]})");
    server::LocalServices messages({.folder = home / "messages", .live = home / "messages.json"});
    httplib::Client client(messages.url());
    const auto post = [&](const std::string& path, httplib::MultipartFormDataItems form) {
        form.push_back({"_clientVersion", "Android|1.0.0", "", ""});
        const auto answer = client.Post(path, form);
        return answer ? ParseJson(answer->body) : Json();
    };
    const auto shown = [&](const std::string& token) {
        std::vector<std::string> ids;
        const Json answer = post("/getPersonalizedMessages", {{"orvToken", token, "", ""}});
        for (const Json& message : answer["broadcasts"])
            ids.push_back(message["id"]);
        return ids;
    };
    const auto consume = [&](const std::string& token, const std::string& ids) {
        return post("/consumeMessageOrBroadcastId", {{"orvToken", token, "", ""}, {"consumedIds", ids, "", ""}});
    };

    EXPECT_EQ(consume("ann", R"(["a", "unknown"])"), Json::object());
    EXPECT_THAT(shown("ann"), ElementsAre("b"));
    EXPECT_THAT(shown("bob"), ElementsAre("a", "b"));
    EXPECT_EQ(consume(std::string(300, 't'), R"(["a"])")["code"], "TOO_LARGE");
}

TEST_F(Services, DoNotStartOnATakenPortOrWithBrokenSettings) {
    EXPECT_THROW(server::LocalServices({.folder = home / "other", .port = services().port()}), std::runtime_error);
    WriteFileAtomically(home / "broken.json", "{");
    EXPECT_THAT([&] { server::LocalServices({.folder = home / "other", .live = home / "broken.json"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("broken.json")));
}

}  // namespace
}  // namespace moonvale::test
