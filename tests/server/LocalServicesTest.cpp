/*
 * Sends real HTTP requests to the local services over loopback and checks which they answer, which
 * they refuse, and with what status and code. The fixture starts one backend for each test, and
 * tests that need other settings build a further LocalServices with its own folder beneath home.
 * Requests go out in three ways: through HttpRequest, through httplib's client where other methods
 * or headers are needed, and through RawClient where a request must stay unfinished. Servers are
 * declared before the clients and threads that use them, so they go last.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/device/Files.h"
#include "platform/http/HttpRequest.h"
#include "support/BackendTest.h"

namespace moonvale::test {
namespace {

using namespace testing;
using Method = HttpRequest::Method;

// googletest makes a new fixture for every test, so files, faults and consumed messages do not
// carry over from one to the next.
class Services : public BackendTest {
protected:
    Services() { StartBackend(); }

    HttpState Ask(Method method, const std::string& path, std::vector<FormSection> form = {}) {
        HttpRequest request(method, services().url() + path, std::move(form));
        // Waits for the request to end, so calls made one after another reach the services in that
        // order.
        Await(request.Send(10));
        return request.state();
    }
};

TEST_F(Services, RefuseAMalformedRequestWithAReason) {
    const FormSection version{"_clientVersion", "Android|1.0.0"};
    const std::string listing = "/public/getChangedPublishedBundles", hash(32, '0'), deep(30'000, '[');
    // The status tells the kinds of refusal apart: 404 for what does not exist, 405 for a wrong
    // method, 400 for a missing, broken or too deeply nested field, and 413 for one that is too
    // long. The largest field is 2 << 20 = 2,097,152 spaces. In a path, %2F is an encoded slash,
    // so ..%2F.. climbs out of the folder only once decoded, and has to be refused all the same.
    const std::vector<std::tuple<Method, std::string, std::vector<FormSection>, int>> cases{
        {Method::Get, "/nothing", {}, 404},
        {Method::Get, listing, {}, 405},
        {Method::Post, "/getBroadcasts", {{"other", "1"}}, 400},
        {Method::Post, listing, {version}, 400},
        {Method::Post, listing, {version, {"clientBundles", "{"}}, 400},
        {Method::Post, listing, {version, {"clientBundles", R"({"bundles": [7]})"}}, 400},
        {Method::Post, "/consumeMessageOrBroadcastId", {version, {"orvToken", "t"}, {"consumedIds", "[1]"}}, 400},
        // Each field is bounded as it is read, in its size and in how deep it nests.
        {Method::Post, "/consumeMessageOrBroadcastId", {version, {"orvToken", "t"}, {"consumedIds", deep}}, 400},
        {Method::Post, "/consumePromoCode", {version, {"_reqId", std::string(257, 'r')}, {"promoCode", "A"}}, 413},
        {Method::Post, "/getBroadcasts", {version, {"other", std::string(300, 'o')}}, 413},
        {Method::Post, listing, {version, {"clientBundles", std::string(2 << 20, ' ')}}, 413},
        {Method::Get, "/content/Android/" + hash + "/available_languages", {}, 404},
        {Method::Get, "/content/Android/" + hash + "/..%2F..%2Fresources%2Fexcluded_languages", {}, 400},
        {Method::Get, "/content-alt/Android/" + hash + "//etc/passwd", {}, 400}};
    for (const auto& [method, path, form, status] : cases) {
        const HttpState answer = Ask(method, path, form);
        EXPECT_EQ(answer.responseCode, status) << path;
        // A missing reason reads as an empty one, so both fail here.
        EXPECT_NE(ParseJson(answer.body).value("debugMessage", ""), "") << path;
    }

    // The game never sends another method, but other clients may.
    httplib::Client client(services().url());
    for (const auto& refused : {client.Delete("/"), client.Put("/sync/install", "", "text/plain")}) {
        // The result is empty when no answer came at all, so this must hold before its status is
        // read.
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 405);
        EXPECT_EQ(ParseJson(refused->body).value("code", ""), "METHOD_NOT_ALLOWED");
    }
}

/// A connection of a client that sends what it likes.
class RawClient {
public:
    explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // Port and address go into the structure in network byte order, hence htons and htonl.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // A read that gets nothing for 20 seconds fails, so a connection that is never closed ends
        // the test instead of hanging it.
        const timeval patience{.tv_sec = 20};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    // A copy would close the same socket a second time.
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(socket_); }

    bool Send(std::string_view data) const {
        // Without MSG_NOSIGNAL, writing to a connection that the other side has closed would raise
        // SIGPIPE and end the whole test program. Here it returns false, as does a send that takes
        // only part of the data.
        return send(socket_, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size());
    }
    /// What comes until the services close the connection.
    std::string Answer() const {
        std::string answer;
        char buffer[4096];
        // The loop ends at 0, when the connection is closed, and at -1, on an error or when the
        // patience runs out. What came before is returned in each case.
        for (ssize_t part; (part = recv(socket_, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(part));
        return answer;
    }

private:
    int socket_;
};

TEST_F(Services, RefuseARequestBeyondItsBoundBeforeItsBodyArrives) {
    const std::string post = "POST /consumeMessageOrBroadcastId HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string form = "Content-Type: multipart/form-data; boundary=b\r\n";
    // Three ways to go beyond a bound with little sent: a length of 8 MiB announced without any
    // body, a chunk announced as hexadecimal 6000000, about 100 million bytes, of which four
    // follow, and a header of 20,000 characters. An answer to the first two shows that the
    // services do not wait for the rest.
    for (const std::string& head : {post + form + "Content-Length: 8388608\r\n\r\n",
                                    post + form + "Transfer-Encoding: chunked\r\n\r\n6000000\r\n[[[[",
                                    post + "X-Long: " + std::string(20'000, 'x') + "\r\n\r\n"}) {
        // Each request needs a connection of its own, as the answer is read until the services
        // close it.
        const RawClient client(services().port());
        ASSERT_TRUE(client.Send(head));
        const std::string answer = client.Answer();
        EXPECT_THAT(answer, AllOf(StartsWith("HTTP/1.1 413"), HasSubstr("TOO_LARGE"))) << head.substr(0, 200);
    }
}

TEST_F(Services, ServeOthersWhileSlowClientsSendAndCloseThoseTooSlow) {
    // A head must be complete within 3 seconds; the clients below never send the blank line that
    // would end theirs.
    server::LocalServices patient({.folder = home / "patient", .headTime = std::chrono::seconds(3)});
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 200; ++i) {
        // All 200 stay open together, so services that gave each connection a thread from a small
        // pool would have none left for the honest client.
        slow.push_back(std::make_unique<RawClient>(patient.port()));
        slow.back()->Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }
    std::atomic<bool> dripping = true;
    std::thread drip([&] {
        while (dripping) {
            // One more byte about every 300 milliseconds keeps the connections busy while the
            // honest client asks. The results of Send are ignored, since a client may already have
            // been closed. The list must not change while this thread walks it.
            for (const auto& client : slow)
                client->Send("a");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });

    httplib::Client honest(patient.url());
    // Shorter than the 3 seconds given to a head, so the answer cannot simply come from waiting
    // until the slow clients are thrown out.
    honest.set_read_timeout(2);
    const auto answer = honest.Get("/");
    dripping = false;
    // Joined before the first assertion that can leave the test: destroying a thread that is still
    // joinable ends the program.
    drip.join();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // Those that never finish their head are told so, and closed.
    EXPECT_THAT(slow.front()->Answer(), AllOf(StartsWith("HTTP/1.1 408"), HasSubstr("TOO_SLOW")));
    EXPECT_THAT(slow.back()->Answer(), StartsWith("HTTP/1.1 408"));
}

TEST_F(Services, AFaultStrikesTheRequestsItNames) {
    // Lets one request pass and strikes the next two, so four requests in a row give 200, 503,
    // 503, 200.
    Inject("503 after 1 times 2");
    std::vector<std::int64_t> statuses(4);
    std::ranges::generate(statuses, [&] { return Ask(Method::Get, "/").responseCode; });
    EXPECT_THAT(statuses, ElementsAre(200, 503, 503, 200));
    // Descriptions that cannot be read whole are turned down with an exception: an empty one, an
    // unknown word, a status that is no fault, times without a number, and two paths.
    for (const char* description : {"", "explode", "200", "drop times", "drop /a /b"})
        EXPECT_THROW(Inject(description), std::invalid_argument) << description;
}

TEST_F(Services, AnswerOnlyForTheirOwnHostAndNameItInTheConfiguration) {
    // The address is given with a slash at its end and is expected without one in the
    // configuration.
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
    // The host is checked for a POST as well, and the refusal carries its own code.
    const auto post = client.Post("/sync/install", {{"Host", "evil.example"}}, "", "multipart/form-data");
    ASSERT_TRUE(post);
    EXPECT_EQ(ParseJson(post->body)["code"], "WRONG_HOST");

    // Without an address of its own, the services name the one they listen on, whatever a request says.
    const auto own = httplib::Client(services().url()).Get(configuration, {{"Host", "localhost:1"}});
    ASSERT_TRUE(own);
    EXPECT_EQ(ParseJson(own->body)["bundleApiServer"], services().url());
}

TEST_F(Services, TellTheirLogAndNotTheClientWhatFailedInside) {
    // The file is sound while the services start, because broken settings would keep them from
    // starting at all. It is broken further down, so that the failure happens while a request is
    // being answered.
    WriteFileAtomically(home / "live.json", "{}");
    std::vector<std::string> log;
    // The log and its mutex are declared before the services that write to them, so they outlive
    // them.
    std::mutex logMutex;
    server::LocalServices failing(
        {.folder = home / "failing", .live = home / "live.json", .log = [&](const std::string& line) {
             // The services may call this from a thread of their own while the test reads the
             // list, so both sides take the lock.
             const std::scoped_lock lock(logMutex);
             log.push_back(line);
         }});
    WriteFileAtomically(home / "live.json", "{\"remoteConfig\": [");
    const auto answer = httplib::Client(failing.url()).Get("/remoteConfig");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 500);
    EXPECT_EQ(ParseJson(answer->body)["code"], "INTERNAL_ERROR");
    // Neither the file's name, nor the parser's words, nor the folder may reach the client.
    EXPECT_THAT(answer->body, Not(AnyOf(HasSubstr("live.json"), HasSubstr("parse"), HasSubstr(home.path().string()))));
    // httplib can put the text of an exception into this header on its own, so a clean body alone
    // would not be enough.
    EXPECT_FALSE(answer->has_header("EXCEPTION_WHAT"));
    const std::scoped_lock lock(logMutex);
    // Exactly one line, which names both the request and the file at fault.
    EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("/remoteConfig"), HasSubstr("live.json"))));
}

TEST_F(Services, RememberOnlyTheMessagesThatExistAsConsumed) {
    WriteFileAtomically(home / "messages.json", R"({"personalizedMessages": [{"id": "a"}, {"id": "b"}]})");
    server::LocalServices messages({.folder = home / "messages", .live = home / "messages.json"});
    httplib::Client client(messages.url());
    const auto post = [&](const std::string& path, httplib::MultipartFormDataItems form) {
        // Added to every form, since the services refuse a request without it, as the first test
        // shows. The form is taken by value, so the caller's stays as it was.
        form.push_back({"_clientVersion", "Android|1.0.0", "", ""});
        const auto answer = client.Post(path, form);
        return answer ? ParseJson(answer->body) : Json();
    };
    // Lists the ids in the order in which the services send them, which the comparisons below rely
    // on.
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

    // An unknown id among the known ones is no error: the answer is an empty object, and the known
    // one is still consumed.
    EXPECT_EQ(consume("ann", R"(["a", "unknown"])"), Json::object());
    EXPECT_THAT(shown("ann"), ElementsAre("b"));
    // What one token has consumed stays visible to another.
    EXPECT_THAT(shown("bob"), ElementsAre("a", "b"));
    // The token is bounded too, and 300 characters are refused before the message counts for
    // anything.
    EXPECT_EQ(consume(std::string(300, 't'), R"(["a"])")["code"], "TOO_LARGE");
}

TEST_F(Services, DoNotStartOnATakenPortOrWithBrokenSettings) {
    // The fixture's backend already holds this port, so the second start must fail instead of
    // moving to another one.
    EXPECT_THROW(server::LocalServices({.folder = home / "other", .port = services().port()}), std::runtime_error);
    WriteFileAtomically(home / "broken.json", "{");
    // The error has to name the file, so that whoever starts the services knows which one to mend.
    EXPECT_THAT([&] { server::LocalServices({.folder = home / "other", .live = home / "broken.json"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("broken.json")));
}

}  // namespace
}  // namespace moonvale::test
