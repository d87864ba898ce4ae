/*
 * Holds the server's JSON reader against nlohmann's ordered parser, for the values it reads and
 * the text it turns down. Limits on depth and number of values must end the reading with their own
 * fault, and Merge must keep the order of keys and stay quick on large objects.
 */
#include "server/JsonText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <tuple>
#include <vector>

namespace moonvale::test {
namespace {

using Json = nlohmann::ordered_json;

TEST(JsonText, ReadsAsTheLibraryDoes) {
    // Includes a key given twice and spaces around the text, where the reader must end with the
    // same value as the library.
    for (const char* text : {R"({"b":[1,-2,3.5,true,null,{"c":{}}],"a":"\u00e9\n","":[[]]})", "[]", "\"text\"", "7",
                             R"({"a":1,"b":2,"a":3})", " {\"x\" : [ {\"y\":[\"z\"]} ] } "})
        EXPECT_EQ(server::ParseJson(text), Json::parse(text)) << text;
    // Bad text gives no value instead of an exception, also when a second value follows a complete
    // one.
    for (const char* text : {"", "{", R"({"a":1,})", "[1 2]", "nul", "{\"a\"}", "1 2", "\"\\x\""})
        EXPECT_EQ(server::ParseJson(text), std::nullopt) << text;
}

TEST(JsonText, StopsWhereALimitIsPassed) {
    using server::JsonFault;
    // A million open brackets: a reader that went one call deeper for each could run out of stack,
    // so it has to stop at its limit.
    const std::string deep(1'000'000, '[');
    // Two nested arrays pass a depth of 1 and a single one does not. The small object needs a
    // limit of 5, which its object, two keys and two values add up to.
    const std::vector<std::tuple<std::string, server::JsonLimits, JsonFault>> cases{
        {deep, {}, JsonFault::TooDeep},
        {"[[\"a\"]]", {.depth = 1}, JsonFault::TooDeep},
        {"[\"a\"]", {.depth = 1}, JsonFault::None},
        {R"({"a":"1","b":"2"})", {.depth = 1, .values = 4}, JsonFault::TooMany},
        {R"({"a":"1","b":"2"})", {.depth = 1, .values = 5}, JsonFault::None},
        {"[1,2", {}, JsonFault::Malformed}};
    for (const auto& [text, limits, expected] : cases) {
        // Starts as a fault, so a successful reading must itself write None.
        JsonFault fault = JsonFault::Malformed;
        const std::optional<Json> value = server::ParseJson(text, limits, &fault);
        EXPECT_EQ(fault, expected) << text.substr(0, 20);
        EXPECT_EQ(value.has_value(), expected == JsonFault::None) << text.substr(0, 20);
    }
}

TEST(JsonText, MergesInPlace) {
    Json state = Json::parse(R"({"a":"1","b":"2"})");
    // The replaced key keeps its first place, and the new one goes to the end.
    server::Merge(state, Json::parse(R"({"c":"3","a":"4"})"));
    EXPECT_EQ(state.dump(), R"({"a":"4","b":"2","c":"3"})");
}

TEST(JsonText, AnObjectOfManyKeysCostsWhatItsSizeDoes) {
    constexpr int Keys = 300'000;
    std::string text = "{";
    for (int key = 0; key < Keys; ++key)
        text += "\"" + std::to_string(key) + "\":\"v\",";
    // Overwrites the comma after the last pair.
    text.back() = '}';
    Json changes = Json::object();
    // Half of the keys are replaced and ten are new: 150,000 to 299,999 exist already, 300,000 to
    // 300,009 do not. Appending straight to the underlying list avoids a search for each key.
    for (int key = Keys / 2; key < Keys + 10; ++key)
        changes.get_ref<Json::object_t&>().emplace_back(std::to_string(key), "w");

    // Looking each key up from the start would take minutes.
    const auto start = std::chrono::steady_clock::now();
    Json state = server::ParseJson(text).value();
    server::Merge(state, changes);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(state.size(), Keys + 10);
    // This key lies below the changed half and keeps its value.
    EXPECT_EQ(state["0"], "v");
    EXPECT_EQ(state.back(), "w");
}

}  // namespace
}  // namespace moonvale::test
