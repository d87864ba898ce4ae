/*
 * Feeds small packages built in memory to the code that merges book lists and reads chapter infos,
 * and checks which books and chapters remain and what is logged. Further tests need no package:
 * they call the functions that fit saved progress to the released chapters and that sort the
 * shelf. A book's full id is its bookId followed by its number in the series, so book "a" of
 * series place 1 appears as "a1".
 */
#include "lobby/books/LobbyLibrary.h"

#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LobbyLibrary = FrameTest;

PackedAsset TextAsset(std::string name, std::string text) {
    return {.name = std::move(name), .type = "text", .data = std::move(text)};
}

TEST_F(LobbyLibrary, MergesTheListsAndReadsReleasedAndAnnouncedChapters) {
    // The second list repeats a and adds c, which states no number of available chapters.
    std::vector assets{TextAsset("book_list.json", R"({"books":[{"bookId":"a","bookInSeries":1,"availableChapters":2},
            {"bookId":"b","bookInSeries":1,"availableChapters":2,"isFullyReleased":true}]})"),
                       TextAsset("de_exclusive.json",
                                 R"({"books":[{"bookId":"a","bookInSeries":1},{"bookId":"c","bookInSeries":1}]})")};
    // The package holds four chapters of each book, more than any list allows, so the result shows
    // the limits of the lists and not those of the package.
    for (const auto* book : {"a", "b", "c"})
        for (int chapter = 1; chapter <= 4; ++chapter)
            assets.push_back(TextAsset(fmt::format("{}_book1_chapter_info_{}", book, chapter), "null"));
    const AssetBundle package("lobby_book_lists/de", assets);

    std::vector<std::string> read;
    for (const auto& info : ReadLobbyChapters(package, MergeBookListManifestsFromLobbyBundle(package, "de")).infos)
        read.push_back(fmt::format("{}:{}", info.fullBookId, info.chapterNumber));
    // Book a has 2 released chapters and 1 announced one. Book b is fully released, so nothing is
    // announced after its 2. Book c has none released and gives only the announced chapter 1.
    EXPECT_THAT(read, ElementsAre("a1:1", "a1:2", "a1:3", "b1:1", "b1:2", "c1:1"));
    // The first entry wins: had the repeated one replaced it, a would have lost its two released
    // chapters.
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("[Tolva] Duplicated book manifest a1"));
}

TEST_F(LobbyLibrary, ReadsNoMoreChaptersThanABookCanHave) {
    // 2147483647 is the largest int, so adding the announced chapter to it would overflow if the
    // number were not capped first.
    const AssetBundle package("lobby_book_lists/en", {TextAsset("book_list.json", R"({"books":[
            {"bookId":"a","bookInSeries":1,"availableChapters":2147483647,"isFullyReleased":true},
            {"bookId":"b","bookInSeries":1,"availableChapters":2147483647}]})")});
    const auto list = MergeBookListManifestsFromLobbyBundle(package, "en");
    for (const auto& book : list.books)
        EXPECT_EQ(book.availableChapters, LocalizedBookManifest::MaxChapters);
    EXPECT_TRUE(ReadLobbyChapters(package, list).infos.empty());
    // One warning for each capped book makes 2, then come MaxChapters missing chapters for each of
    // the two, and a last one for the announced chapter of b, which is not fully released.
    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 2 + 2 * LocalizedBookManifest::MaxChapters + 1);
}

TEST_F(LobbyLibrary, LeavesOutABookWhoseChaptersAreNoSoundWholeNumber) {
    // The first two do not fit a signed 64-bit number either, whose limit is about 9.22e18. The
    // others are negative, fractional, or not a number at all.
    for (const auto* chapters : {"9.9e18", "9900000000000000000", "-3", "2.5", R"("2")", "[]"}) {
        SCOPED_TRACE(chapters);
        // Doubled braces come out of fmt::format as single ones; the lone {} takes the value under
        // test.
        const AssetBundle package("lobby_book_lists/en", {TextAsset("book_list.json", fmt::format(R"({{"books":[
                {{"bookId":"a","bookInSeries":1,"availableChapters":2}},
                {{"bookId":"b","bookInSeries":1,"availableChapters":{}}},
                {{"bookId":"c","bookInSeries":1}}]}})",
                                                                                                  chapters))});
        std::vector<std::string> shelf;
        for (const auto& book : MergeBookListManifestsFromLobbyBundle(package, "en").books)
            shelf.push_back(book.GetFullId());
        // Only the faulty entry is dropped. Its neighbours stay, and c shows that a missing number
        // is allowed where a wrong one is not.
        EXPECT_THAT(shelf, ElementsAre("a1", "c1"));
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(R"("bookId":"b")")));
    }
}

TEST_F(LobbyLibrary, BringsProgressOntoAReleasedChapter) {
    struct Case {
        int chapter;
        bool completed;
        int available;
        std::tuple<int, bool, bool> chapterCompletedAndWasBeyond;
    };
    // A completed chapter 2 of 5 moves on to 3, but a completed 5 of 5 has nowhere to go and
    // stays. Chapter 7 of 5 is pulled back to 5, marked completed and reported as beyond. With no
    // chapter released, the number still does not drop below 1.
    for (const auto& [chapter, completed, available, expected] : {Case{2, true, 5, {3, false, false}},
                                                                  {2, false, 5, {2, false, false}},
                                                                  {5, true, 5, {5, true, false}},
                                                                  {7, false, 5, {5, true, true}},
                                                                  {1, false, 0, {1, true, true}}}) {
        BookProgressCurrentChapterVO progress{.chapterNumber = chapter, .hasCompleted = completed};
        const bool wasBeyond = NormalizeProgress(progress, available);
        EXPECT_EQ(std::tuple(progress.chapterNumber, progress.hasCompleted, wasBeyond), expected);
    }
}

TEST_F(LobbyLibrary, PutsTheFirstBookInFrontOfTheWantedOrder) {
    std::vector<LobbyBook> books;
    // Books a and d share place 2, so the result also shows how a tie is settled.
    for (auto [id, place] : {std::pair{"a", 2}, {"b", 3}, {"c", 9}, {"d", 2}, {"e", 1}})
        books.emplace_back(std::make_shared<LobbyBookDataVO>(
            LobbyBookDataVO{.bookManifest = {.bookId = id, .bookInSeries = 1, .orderInGroups = {place}}}));
    const auto order = [&](const std::optional<std::vector<std::string>>& wanted) {
        std::string ids;
        for (const auto& book : OrderBooks(books, "c1", wanted))
            ids += book->bookManifest.bookId;
        return ids;
    };
    // Book c leads despite its place 9. The rest follow by place: e with 1, then a and d in their
    // given order, then b with 3.
    EXPECT_EQ(order(std::nullopt), "ceadb");
    // After c come the wanted b and a. The remaining d and e keep their given order, although e
    // has the lower place.
    EXPECT_EQ(order(std::vector<std::string>{"b1", "a1"}), "cbade");
}

}  // namespace
}  // namespace moonvale::test
