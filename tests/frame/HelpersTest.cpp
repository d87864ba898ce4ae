/*
 * Pins down helpers that work on plain values: version, timer and plural texts, a semaphore, a
 * lazy value, map lookups and case folding. The tests share no state and need neither hub nor
 * window. Where it matters how often a factory runs, a local counter feeds the value it makes, so
 * that a second run would change the result.
 */
#include <gmock/gmock.h>

#include "frame/common/CollectionExtensions.h"
#include "frame/common/CommonExtensions.h"
#include "frame/common/DictionaryExtensions.h"
#include "frame/common/Lazy.h"
#include "frame/common/SimpleSemaphore.h"
#include "frame/common/Version.h"
#include "platform/json/Json.h"

namespace moonvale::test {
namespace {

TEST(Version, IsReadLeniently) {
    // Missing parts become 0, and spaces and a leading plus are skipped. The x in the third text
    // does no harm because it is a fourth part, while the one in 1.x below stands in the second
    // and fails.
    for (auto [text, expected] : {std::pair{"1.2", "1.2.0"}, {"7", "7.0.0"}, {" +1 .2.3.x", "1.2.3"}})
        EXPECT_EQ(Version::FromString(text).value().ToString(), expected);
    for (const auto* text : {"", "1..3", "1.x", "1.99999999999"})
        EXPECT_EQ(Version::FromString(text), std::nullopt) << text;
}

TEST(SimpleSemaphore, LetsCallersInOneByOneInOrder) {
    SimpleSemaphore semaphore;
    const std::array waits{semaphore.WaitAsync(), semaphore.WaitAsync(), semaphore.WaitAsync()};
    for (std::size_t holder = 0; holder < waits.size(); ++holder) {
        // The first wait is done before any release. With holder 1, one release has happened, so
        // waits 0 and 1 are done and 2 is still pending.
        for (std::size_t caller = 0; caller < waits.size(); ++caller)
            EXPECT_EQ(waits[caller].done(), caller <= holder);
        semaphore.Release();
    }
    // The three waits have had their three releases, so a fourth has no holder to end.
    EXPECT_THROW(semaphore.Release(), std::logic_error);
}

TEST(Helpers, FormatTimersAndWords) {
    EXPECT_EQ(ConvertToShortTimerText(TimeSpan::FromHours(100)), "100:00:00");
    EXPECT_EQ(ConvertToExtendedTimerText(*TimeSpan::Parse("1.02:03:04")), "1 d 02 h 03 m 04 s");
    EXPECT_EQ(AddSpaces("añb", 1), "a ñ b");
    // The last digit picks the form, as 21 shows, except that 12 and 111 go with 5.
    for (auto [number, form] : {std::pair{1, "1"}, {21, "1"}, {4, "2"}, {22, "2"}, {5, "5"}, {12, "5"}, {111, "5"}})
        EXPECT_EQ(GetNumeralDeclensionForm(number, "1", "2", "5"), form) << number;
}

TEST(Lazy, MakesItsValueOnceWhenItIsFirstRead) {
    int made = 0;
    Lazy<int> lazy([&] { return ++made; });
    EXPECT_FALSE(lazy.IsValueCreated());
    EXPECT_EQ(lazy.Value() + lazy.Value(), 2);
}

TEST(Helpers, DictionariesAddAndRemoveOnlyWhatTheySay) {
    std::map<std::string, int, std::less<>> map{{"a", 1}};
    // Starts at 9 so that the failed removal can be seen to write 0.
    int removed = 9;
    EXPECT_FALSE(DictionaryExtensions::TryAdd(map, "a", 2));
    EXPECT_TRUE(DictionaryExtensions::TryAdd(map, "b", 2));
    EXPECT_FALSE(DictionaryExtensions::TryRemove(map, std::string_view("gone"), removed));
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(DictionaryExtensions::TryRemove(map, std::string_view("b"), removed));
    EXPECT_EQ(removed, 2);
    int made = 0;
    // The first call for cc gives 1 + 2 = 3; a second run would give 4.
    const auto make = [&](const std::string& key) { return ++made + static_cast<int>(key.size()); };
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(map, std::string("cc"), make), 3);
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(map, std::string("cc"), make), 3);
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(map, "a", 5), 1);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(DictionaryExtensions::TryRemove(map, "a"));
    EXPECT_FALSE(DictionaryExtensions::TryRemove(map, "a"));
}

TEST(Helpers, CaseIsFoldedInAnyScript) {
    EXPECT_EQ(ToLower("Ärmel ÇA Va"), "ärmel ça va");
    EXPECT_TRUE(EqualsIgnoreCase("ÖL", "öl"));
    EXPECT_FALSE(EqualsIgnoreCase("öl", "ol"));
    constexpr std::array<std::string_view, 2> codes{"ar", "he"};
    EXPECT_TRUE(Contains(codes, "AR"));
    EXPECT_FALSE(Contains(std::vector<std::string>{"ar"}, std::string("AR"))) << "only a fixed table ignores case";
}

TEST(Helpers, CompareWithGivesTheChanges) {
    const OrderedMap<int> origin{{"a", 1}, {"b", 2}, {"gone", 0}};
    // Only new and changed entries are given: a is equal in both, and gone, which only the origin
    // has, leaves no trace.
    EXPECT_EQ(ToJsonText(CompareWith(origin, {{"a", 1}, {"b", 3}, {"c", 4}})), R"({"b":3,"c":4})");
}

}  // namespace
}  // namespace moonvale::test
