/*
 * Calls the save service with plain form posts and pins down its contract: whom a token reaches,
 * how a repeated request is answered, when a write is refused and how large a state may grow.
 * Install yields a token, Send writes under the state number that the device last saw, and StateOf
 * reads back what is stored. An accepted write raises that number by one, from 0 for a new player,
 * and the tests count on it.
 */
#include <fmt/format.h>

#include "platform/device/Random.h"
#include "platform/http/HttpRequest.h"
#include "support/BackendTest.h"

namespace moonvale::test {
namespace {

using namespace testing;
using Fields = std::map<std::string, std::string>;

class SaveService : public BackendTest {
protected:
    SaveService() { StartBackend(); }

    Json Call(const std::string& name, Fields fields) {
        // merge() adds only missing keys, so a test may set its own _reqId; otherwise a fresh one
        // keeps two equal calls from passing for a repeat.
        fields.merge(Fields{{"_clientVersion", "Android|1.0.0"}, {"_reqId", NewGuid()}});
        std::vector<FormSection> form;
        for (const auto& [field, value] : fields)
            form.push_back({field, value});
        HttpRequest request(HttpRequest::Method::Post, services().url() + "/sync/" + name, form);
        Await(request.Send(10));
        return ParseJson(request.state().body);
    }

    std::string Install(const std::string& deviceId) { return Call("install", {{"deviceId", deviceId}})["token"]; }
    Json Send(const std::string& name, const std::string& token, int lastStateId, const std::string& state) {
        return Call(name, {{"orvToken", token}, {"lastStateId", std::to_string(lastStateId)}, {"state", state}});
    }
    std::string StateOf(const std::string& token) {
        return Call("getState", {{"orvToken", token}})["playerState"]["playerState"].dump();
    }
};

TEST_F(SaveService, ATokenReachesOnlyItsOwnPlayer) {
    const std::string ann = Install("ann"), bob = Install("ann' OR '1'='1");
    Send("setState", ann, 0, R"({"a":"1"})");
    EXPECT_EQ(StateOf(bob), "{}");
    for (const std::string token : {"", "' OR 1=1 --", "0123"})
        for (const char* name : {"getState", "setState", "setPartialState", "resolveStateConflict", "archiveMe"})
            EXPECT_EQ(Send(name, token, 1, R"({"a":"2"})")["code"], "WRONG_TOKEN") << name;
    // Installing again gives the same player a new token; the state shows that none of the calls
    // above, archiveMe included, touched it.
    EXPECT_EQ(StateOf(Install("ann")), R"({"a":"1"})");
}

TEST_F(SaveService, ARepeatedRequestIsAnsweredAsTheFirstTime) {
    const Fields install{{"deviceId", "ann"}, {"_reqId", "1"}};
    const Json installed = Call("install", install);
    const Fields upload{{"orvToken", installed["token"]}, {"_reqId", "2"}, {"lastStateId", "0"}, {"state", "{}"}};
    const Json uploaded = Call("setState", upload);
    EXPECT_EQ(uploaded["ifBindOk"]["stateId"], 1);
    // Carried out a second time, the upload would meet state 1 with lastStateId 0, a conflict; the
    // first answer comes back instead.
    EXPECT_EQ(Call("setState", upload), uploaded);
    EXPECT_EQ(Call("install", install), installed);
    EXPECT_EQ(Call("setState", {{"orvToken", "other"}, {"_reqId", "2"}})["code"], "WRONG_TOKEN");

    const Fields deletion{{"orvToken", installed["token"]}, {"_reqId", "3"}};
    EXPECT_EQ(Call("archiveMe", deletion), Json::object());
    // The token is gone after the first deletion, yet the repeat gets its first answer, while the
    // upload's answer is forgotten with the player.
    EXPECT_EQ(Call("archiveMe", deletion), Json::object());
    EXPECT_EQ(Call("setState", upload)["code"], "WRONG_TOKEN");
}

TEST_F(SaveService, AWriteFromAStaleDeviceChangesNothingUntilItIsChosen) {
    const std::string phone = Install("ann");
    const auto resolve = [&](const char* choice) {
        return Call("resolveStateConflict", {{"orvToken", phone}, {"selectedStateId", choice}});
    };
    EXPECT_EQ(Send("setPartialState", phone, 0, "{}")["code"], "WRONG_STATE_VERSION");
    EXPECT_EQ(Send("setState", phone, 0, R"({"a":1})")["code"], "BAD_REQUEST");
    Send("setState", phone, 0, R"({"a":"1","b":"1"})");
    Send("setPartialState", phone, 1, R"({"a":"2"})");
    EXPECT_EQ(Send("setPartialState", phone, 1, R"({"a":"3"})")["code"], "STATE_CONFLICT");
    // A refused partial write leaves nothing to choose from; the full one below opens a conflict.
    EXPECT_EQ(resolve("device")["code"], "NO_CONFLICT");

    EXPECT_THAT(Send("setState", phone, 1, R"({"a":"3"})")["ifConflict"]["conflictChoices"], SizeIs(2));
    EXPECT_EQ(resolve("service")["stateId"], 2);
    Send("setState", phone, 1, R"({"a":"3"})");
    // Raises the state to 3 while the conflict is open, so the device's choice, offered against 2,
    // no longer holds.
    Send("setPartialState", phone, 2, R"({"b":"2"})");
    EXPECT_EQ(resolve("device")["code"], "STATE_CONFLICT");
    EXPECT_EQ(StateOf(phone), R"({"a":"2","b":"2"})");

    Send("setState", phone, 1, R"({"a":"3"})");
    EXPECT_EQ(resolve("device")["stateId"], 4);
    // A full state replaces and does not merge: b is gone.
    EXPECT_EQ(StateOf(phone), R"({"a":"3"})");
}

TEST_F(SaveService, ANewInstallIsThePlayersOnlyOne) {
    const std::string phone = Install("ann");
    Send("setState", phone, 0, R"({"a":"1"})");
    EXPECT_THAT(Send("setState", phone, 1, R"({"a":"2"})")["ifConflict"], IsNull());
    const std::string tablet = Install("ann");
    EXPECT_EQ(Call("getState", {{"orvToken", phone}})["code"], "WRONG_TOKEN");
    EXPECT_EQ(Call("resolveStateConflict", {{"orvToken", tablet}, {"selectedStateId", "device"}})["code"],
              "NO_CONFLICT");
    EXPECT_EQ(StateOf(tablet), R"({"a":"2"})");
}

TEST_F(SaveService, AStateIsBoundedAndCostsTheSameForEachKey) {
    const std::string token = Install("ann");
    const auto state = [](int keys, std::size_t valueSize = 1) {
        Json object = Json::object();
        for (int key = 0; key < keys; ++key)
            object[fmt::format("{:08}", key)] = std::string(valueSize, 'v');
        return object.dump();
    };
    EXPECT_EQ(Send("setState", token, 0, state(10'001))["code"], "TOO_LARGE");
    EXPECT_EQ(Send("setState", token, 0, state(10, 1 << 20))["code"], "TOO_LARGE");
    EXPECT_EQ(Call("install", {{"deviceId", std::string(300, 'd')}})["code"], "TOO_LARGE");

    EXPECT_THAT(Send("setState", token, 0, state(9'000))["ifBindOk"]["stateId"], 1);
    EXPECT_EQ(Send("setPartialState", token, 1, R"({"new":"1","more":"2"})")["stateId"], 2);
    Json added = Json::object();
    for (int key = 0; key < 1'001; ++key)
        added[fmt::format("x{}", key)] = "v";
    // What counts is the sum: 9,002 keys and 1,001 new ones make 10,003. Nothing of a refused
    // write is kept, so 9,002 remain.
    EXPECT_EQ(Send("setPartialState", token, 2, added.dump())["code"], "TOO_LARGE");
    const Json kept = ParseJson(StateOf(token));
    EXPECT_EQ(kept.size(), 9'002);
    EXPECT_EQ(kept.begin().key(), "00000000");
    // New keys go to the end in the order sent. Sorted, "new" with its "1" would come last.
    EXPECT_EQ(kept.back(), "2");
}

}  // namespace
}  // namespace moonvale::test
