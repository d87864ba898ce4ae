/*
 * Checks how records and loose values become JSON text and come back, and which errors bad input
 * raises. Sample's one field list feeds both written forms, the reader and the text access through
 * RecordRef, so changing a mark there shifts the expected strings of several tests. The remaining
 * tests work on the parsed Json itself: order, duplicates, look-up and depth.
 */
#include "platform/json/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>

#include "frame/common/Version.h"
#include "platform/json/RecordRef.h"

namespace moonvale::test {
namespace {

enum class Mood { Calm, Wild };

struct Sample {
    int keys = 2;
    float rate = 0.1F;
    std::optional<std::string> book;
    Mood mood = Mood::Wild;
    Version version{1, 2, 3};
    DateTime saved{2024, 5, 1};
    OrderedMap<int> uses;
    std::vector<bool> flags;
    int scratch = 7;
};
// The marks act on different outputs. JsonKey renames mood to "enum" in both JSON forms, the two
// InFile marks change only the file form, and "__version" is the key for text access while JSON
// keeps "version".
MOONVALE_RECORD(Sample, (keys, SaveStatePropertyAttribute(), AddToGDPRAttribute()), rate,
                (book, SaveStatePropertyAttribute()), (mood, JsonKey("enum")),
                (version, SaveStatePropertyAttribute("__version")),
                (saved, SaveStatePropertyAttribute(), InFileAsTicks("_ticks")),
                (uses, SaveStatePropertyAttribute(), InFileAsLists("Keys", "Values")), flags, (scratch, NotInFile()))

TEST(Json, OneFieldListGivesTheFileFormAndThePlainForm) {
    const Sample sample{.uses = {{"z", 1}, {"a", 2}}, .flags = {true}};
    const std::string start = R"({"keys":2,"rate":0.1,"book":null,"enum":1,"version":{"major":1,"minor":2,"patch":3},)";

    // The file form counts ticks of 100 ns from the start of year 1: 739006 days of 864000000000
    // ticks give the number here. It also splits the map into two parallel lists and leaves out
    // scratch.
    for (auto [form, rest] :
         {std::pair{JsonForm::File, R"("_ticks":638501184000000000,"Keys":["z","a"],"Values":[1,2],"flags":[true]})"},
          {JsonForm::Plain,
           R"("saved":"2024-05-01T00:00:00.0000000","uses":{"z":1,"a":2},"flags":[true],"scratch":7})"}}) {
        EXPECT_EQ(DumpJson(ToJson(sample, form)), start + rest);
        // The saved date is cleared so that it can only come from the text. The file form has no
        // scratch, which still compares equal because read keeps the default 7.
        Sample read{.saved = {}};
        ReadJson(ParseJson(start + rest), read, form);
        EXPECT_EQ(ToJson(read), ToJson(sample));
    }
}

TEST(Json, IgnoresUnknownKeysAndTellsBadTextFromBadShape) {
    // A null for a plain int leaves the default in place instead of failing.
    EXPECT_EQ(FromJsonText<Sample>(R"({"other":1,"keys":null})").keys, 2);
    for (const auto* text : {"", "<html>", R"({"keys":1)"})
        EXPECT_THROW(FromJsonText<Sample>(text), JsonSyntaxError) << text;
    // These parse, but do not fit the record: 1.5 is not cut to 1, and 3000000000 is above the
    // 2147483647 that a 32-bit int holds.
    for (const auto* text : {"[]", R"({"keys":"abc"})", R"({"keys":1.5})", R"({"keys":3000000000})", R"({"flags":{}})"})
        EXPECT_THROW(FromJsonText<Sample>(text), JsonShapeError) << text;
}

TEST(Json, AnObjectOfManyKeysKeepsItsOrderAndFindsEachKey) {
    std::string text = "{";
    constexpr int Keys = 200'000;
    for (int key = Keys; key > 0; --key)
        text += fmt::format(R"("k{}":{},)", key, key);
    // The repeated key closes the list after its trailing comma. It replaces the value of k7 where
    // that stands, so the size stays at 200000.
    text += R"("k7":"again"})";
    const auto started = std::chrono::steady_clock::now();
    Json json = ParseJson(text);
    // Only against a hang: a look-up that grew with the object took minutes here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));

    ASSERT_EQ(json.size(), Keys);
    EXPECT_EQ(json.begin().key(), "k200000");
    EXPECT_EQ(json["k7"], "again");
    EXPECT_EQ(json.at("k123456"), 123456);
    EXPECT_FALSE(json.contains("k0"));
    // Removing the first entry moves all others up, and look-ups must still find them afterwards.
    json.erase("k200000");
    json["k0"] = 0;
    EXPECT_EQ(json.begin().key(), "k199999");
    EXPECT_EQ((--json.end()).key(), "k0");
    EXPECT_EQ(json.at("k199999"), 199999);
    EXPECT_EQ(DumpJson(ParseJson(R"({"b":1,"a":2,"b":3})")), R"({"b":3,"a":2})");
}

TEST(Json, RefusesNestingDeeperThanAnyRecord) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(ParseJson(nested(MaxJsonDepth)).size(), 1);
    // Brackets inside strings are no nesting, even behind an escaped quote.
    EXPECT_EQ(ParseJson(R"(["[[[[", "\"[[["])").size(), 2);
    for (const std::string& text : {nested(MaxJsonDepth + 1), std::string(10 << 20, '[')})
        EXPECT_THROW(ParseJson(text), JsonSyntaxError);
}

TEST(RecordRef, ReadsAndWritesMarkedFieldsAsText) {
    Sample sample;
    std::map<std::string_view, RecordField> fields;
    for (const auto& field : RecordRef(sample).fields())
        if (field.marks.saveState)
            fields[field.stateKey()] = field;
    EXPECT_EQ(fields["book"].GetText(), std::nullopt);

    for (auto [key, text] : {std::pair{"keys", "9"},
                             {"book", "hs1"},
                             {"__version", "4.5.6"},
                             {"saved", "2025-01-02T03:04:05.0000006Z"},
                             {"uses", R"({"a":1})"}}) {
        fields.at(key).SetText(text);
        EXPECT_EQ(fields.at(key).GetText(), text);
    }
    // A refused text leaves the field at the 9 written in the loop.
    EXPECT_THROW(fields["keys"].SetText("abc"), JsonError);
    EXPECT_EQ(sample.keys, 9);
}

}  // namespace
}  // namespace moonvale::test
