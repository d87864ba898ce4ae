/*
 * Plays the ink scripts of the whole library with random choices and checks that what each line
 * names is listed by its chapter's manifest. The test looks for folders that hold numbered
 * chapters and walks each of them many times. A walk goes through the chapters in order and hands
 * the story variables from one to the next, while each parsed line is dispatched to the check for
 * its record type. The command names seen on the way are gathered, so that the test can also tell
 * whether the library uses each kind of line.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "frame/common/StringExtensions.h"
#include "ink/Story.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "platform/text/Markup.h"
#include "story/engine/CmdParsers.h"
#include "support/Folders.h"

namespace moonvale::test {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Contains;

Json ReadJson(const fs::path& file) { return ParseJson(ReadFile(file)); }

/// One chapter in one language, and what its manifest lets its script name.
class Chapter {
public:
    // For a folder like book/edition/3, the book is two levels up and the manifest is
    // book/chapters/3.json. Backgrounds are shared and lie beside the books. Lines name single
    // views, not backgrounds, so the views of all listed backgrounds are collected.
    explicit Chapter(const fs::path& folder)
        : script_(ReadFile(folder / "story.json")),
          book_(folder.parent_path().parent_path()),
          manifest_(ReadJson(book_ / "chapters" / (folder.filename().string() + ".json"))),
          speakers_(ReadJson(folder / "names.json").at("stageNameIds").get<std::set<std::string>>()) {
        for (const auto& name : Listed("backgrounds")) {
            const Json set = ReadJson(book_.parent_path() / "backgrounds" / name / "asset.json");
            for (const auto& view : set.at("views"))
                views_.insert(view.at("name").get<std::string>());
        }
        EXPECT_THAT(views_, Contains("Black_center")) << "every chapter ends by fading to it";
    }

    /// Plays to the end with random choices, from the variables that earlier chapters left. Returns the commands seen.
    std::set<std::string_view> Walk(std::mt19937& random, std::map<std::string, ink::Variable>& variables) const {
        // Each walk gets a story of its own, so the chapter stays unchanged and can be walked
        // again.
        ink::Story story(script_);
        for (const auto& [name, value] : variables)
            story.SetVariable(name, value);

        // These views outlive the commands and even the chapters, so command names have to be text
        // that lives as long as the program.
        std::set<std::string_view> seen;
        std::string_view last;
        // A script can loop through its choices for ever; the limit turns that into a failure
        // instead of a hang.
        for (int step = 0; step < 2000; ++step) {
            if (story.canContinue()) {
                const std::string line{Trim(story.Continue())};
                if (line.empty())
                    continue;
                SCOPED_TRACE(line);
                // The tags belong to the line that was just continued, so they have to be read
                // before the story moves on.
                const auto command = ParseStoryLine(line, story.currentTags());
                if (!command) {
                    ADD_FAILURE() << "no parser accepts the line";
                    return seen;
                }
                std::visit([this](const auto& record) { Check(record); }, command->record);
                seen.insert(last = command->cmdName());
            } else if (const auto choices = story.currentChoices(); !choices.empty()) {
                // Takes the last command and clears it. Two choices in a row without a line
                // between them therefore fail the check of the line before.
                CheckChoices(choices, std::exchange(last, {}));
                // The generator's numbers are fixed by the standard, so a seed gives the same walk
                // on other platforms; a standard distribution would not promise that.
                story.ChooseChoiceIndex(static_cast<int>(random() % choices.size()));
            } else {
                // Variables are handed on just when the chapter has really ended. The names come
                // from the story itself, so each has a value.
                for (const auto& name : story.variableNames())
                    variables[name] = *story.GetVariable(name);
                return seen;
            }
        }
        ADD_FAILURE() << "the chapter does not end";
        return seen;
    }

private:
    // A manifest without the list counts as listing nothing, so a line that needs an entry fails
    // its check instead of throwing.
    std::vector<std::string> Listed(const char* list) const {
        return manifest_.value(list, std::vector<std::string>{});
    }

    // Expects at least one choice, which the caller makes sure of.
    void CheckChoices(const std::vector<ink::Choice>& offered, std::string_view lineBefore) const {
        std::vector<std::string> texts;
        for (const auto& choice : offered)
            texts.push_back(choice.text);
        SCOPED_TRACE(texts.front());
        const auto choices = ParseChoices(texts, [](const std::string&) { return false; }).choices;

        EXPECT_THAT(lineBefore, AnyOf(DialogueLineCmdData::CmdName, StartChooseItemCmdDataVO::CmdName));
        EXPECT_LE(choices.size(), 3U);
        // This also fails if parsing leaves no choices, because the condition holds for an empty
        // list.
        EXPECT_FALSE(std::ranges::all_of(choices, &InkChoiceVO::isPremium)) << "no way on without paying";
        // After the command that starts choosing an item, each answer is the name of an item to
        // show, so it must be loaded too.
        if (lineBefore == StartChooseItemCmdDataVO::CmdName) {
            for (const auto& choice : choices)
                EXPECT_THAT(Listed("showItems"), Contains(choice.answer));
        }
    }

    /// A closet must open on an item of its set that the chapter loads, and offer something free.
    void CheckCloset(const char* kind, const char* rows, const std::string& set, const std::string& selected) const {
        const Json closet = ReadJson(book_ / kind / "manifest.json");
        const auto loaded = Listed(kind);
        // Holds the price tier of each item that is both loaded by the chapter and part of the
        // set. An item without a tier counts as 1, so just an explicit 0 is free. With items at 0
        // and 1, the closet may open on either.
        std::map<std::string, int> tiers;
        for (const auto& row : closet.at(rows)) {
            const auto id = row.at("id").get<std::string>();
            if (std::ranges::count(loaded, id) && row.at("belongsToSets").get<std::set<std::string>>().contains(set))
                tiers[id] = ReadJson(book_ / kind / id / "asset.json").value("priceTier", 1);
        }
        EXPECT_THAT(tiers, Contains(testing::Key(selected)));
        EXPECT_THAT(tiers, Contains(testing::Pair(testing::_, 0)));
    }

    void Check(const DialogueLineCmdData& line) const {
        EXPECT_THAT(speakers_, Contains(line.characterName));
        // The player speaks without being a listed character, since that name needs no entry of
        // its own in the manifest.
        if (line.characterName != "Player")
            EXPECT_THAT(Listed("characterStoryIdNames"), Contains(line.characterName));
        EXPECT_THAT(line.facialExpression, AnyOf("neutral", "happy", "angry"));
        // Known markup is stripped first, so an angle bracket that remains belongs to a tag the
        // game would not understand.
        EXPECT_EQ(StripMarkup(line.dialogueLine).find_first_of("<>"), std::string::npos) << "unknown markup";
    }
    void Check(const AudioCallCmdDataVO& call) const {
        EXPECT_THAT(Listed("characterStoryIdNames"), Contains(call.characterName));
        EXPECT_TRUE(std::ranges::any_of(manifest_.at("audioCalls"),
                                        [&](const Json& entry) { return entry.at("bundle") == call.bundleName; }));
    }
    void Check(const OpenClosetCmdDataVO& data) const {
        CheckCloset("outfits", "outfitSetMappings", data.setName, data.defaultSelectedOutfitName);
    }
    void Check(const OpenHairClosetCmdDataVO& data) const {
        CheckCloset("haircuts", "haircutSetMappings", data.setName, data.haircutName);
    }
    void Check(const FadeToBgCmdDataVO& data) const { EXPECT_THAT(views_, Contains(data.backgroundName)); }
    void Check(const PanToBgCmdDataVO& data) const { EXPECT_THAT(views_, Contains(data.backgroundName)); }
    void Check(const PlayMusicCmdDataVO& data) const { ExpectListed("musicTracks", data.trackName); }
    void Check(const ShowItemCmdDataVO& data) const { ExpectListed("showItems", data.itemName); }
    void Check(const ShowCardCmdDataVO& data) const { ExpectListed("cards", data.cardId); }
    void Check(const ForceWearOutfitCmdDataVO& data) const { ExpectListed("outfits", data.outfitName); }
    void Check(const ForceWearHaircutCmdDataVO& data) const { ExpectListed("haircuts", data.haircutName); }
    void Check(const ForceWearPhenotypeCmdDataVO& data) const { ExpectListed("phenotypes", data.phenotypeName); }
    void Check(const StatCmdDataVO& data) const { EXPECT_THAT(data.imageType, AnyOf("Heart", "Star", "Evil")); }
    // Takes the record types without a check of their own, as an exact overload is preferred to
    // this template. A new record type that names an asset compiles without its own overload, but
    // is then not checked.
    void Check(const auto& /*namesNoAsset*/) const {}

    void ExpectListed(const char* list, const std::string& name) const { EXPECT_THAT(Listed(list), Contains(name)); }

    std::string script_;
    // Has to stay declared before the manifest, because members are initialized in this order and
    // the manifest's path is built from it.
    fs::path book_;
    Json manifest_;
    std::set<std::string> speakers_;
    std::set<std::string> views_;
};

/// Reads one language of a book from its first chapter to its last, many times over. Returns the commands seen.
std::set<std::string_view> WalkBook(const fs::path& edition) {
    std::vector<Chapter> chapters;
    // Chapters count from 1 without gaps: with folders 1, 2 and 4, just the first two are read.
    while (fs::exists(edition / std::to_string(chapters.size() + 1) / "story.json"))
        chapters.emplace_back(edition / std::to_string(chapters.size() + 1));

    std::set<std::string_view> seen;
    // Stops at the first failure of the running test, so one mistake is not reported sixty times.
    // Books that come later are then not walked either.
    for (unsigned seed = 1; seed <= 60 && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(edition.string() + ", seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // Starts empty for each seed and lasts for the whole book, so later chapters meet the
        // choices made in earlier ones.
        std::map<std::string, ink::Variable> variables;
        for (const auto& chapter : chapters)
            seen.merge(chapter.Walk(random, variables));
    }
    return seen;
}

TEST(Library, EveryBookPlaysToItsEndWithWhatItsManifestsLoad) {
    std::set<std::string_view> seen;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder() / "content/series")) {
        if (fs::exists(entry.path() / "1/story.json"))
            seen.merge(WalkBook(entry.path()));
    }
    // The library is the authors' example of every kind of line; choices are the one record that is not a line.
    EXPECT_EQ(seen.size(), std::variant_size_v<AnyCmdRecord> - 1) << testing::PrintToString(seen);
}

}  // namespace
}  // namespace moonvale::test
