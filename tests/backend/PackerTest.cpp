/*
 * Runs the packer program on a small library written for each test and reads its output back with
 * the game's own loaders. Pack starts the program and keeps what it prints in `said`; Output turns
 * an output folder into a map of hashes, so that two runs can be compared as a whole. The tests
 * cover the content of the packages, equal output for equal input, and what a failed run leaves
 * behind.
 */
#include <fmt/format.h>

#include "backend/content/Assets.h"
#include "backend/content/Manifests.h"
#include "platform/device/Files.h"
#include "platform/packages/AssetBundle.h"
#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

using namespace testing;
using Files = std::map<std::string, std::string>;

// The unequal sides, 40 by 20, let the tests tell width from height.
const std::string Drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><circle r="9"/></svg>)";

class Packer : public FrameTest {
protected:
    Packer() {
        // Leaves gaps on purpose: the book has no German texts, the character has no hair, and the
        // names list "a" twice.
        const Files library{
            {"library.json", R"({"shipped": ["localization/en"]})"},
            {"texts/en/a.json", R"({"#a": "A"})"},
            {"texts/de/a.json", R"({"#a": "Ä"})"},
            {"series/s/characters/Ann/asset.json",
             R"({"bodySprite": "body.svg", "facialExpressionSprites": ["happy.svg"],
                "bodyPosition": {"x": 1, "y": 2, "width": 3, "height": 4}})"},
            {"series/s/characters/Ann/body.svg", Drawing},
            {"series/s/characters/Ann/happy.svg", Drawing},
            {"series/s/book1/book.json", R"({"availableChapters": 1, "orderInGroups": [1]})"},
            {"series/s/book1/covers/horizontal.svg", Drawing},
            {"series/s/book1/covers/loading.svg", Drawing},
            {"series/s/book1/cards/ace/asset.json", R"({"backSprite": "../../covers/loading.svg"})"},
            {"series/s/book1/chapters/1.json", R"({"characterStoryIdNames": ["Ann"], "cards": ["ace"]})"},
            {"series/s/book1/en/1/story.json", R"({"inkVersion": 21, "root": []})"},
            {"series/s/book1/en/1/names.json", R"({"stageNameIds": ["a", "a"], "displayNames": ["X", "Y"]})"}};
        for (const auto& [name, text] : library)
            WriteFileAtomically(content / name, text);
    }

    bool Pack(const std::string& output = "packed", const std::string& zone = "UTC") {
        // Both output streams go to one file, so that complaints and the summary can be checked
        // together. The time zone is set for this one process.
        const int status = std::system(fmt::format("TZ={} '{}' '{}' '{}' >'{}' 2>&1", zone,
                                                   (BuildFolder() / "bin/moonvale-pack").string(), content.string(),
                                                   (home / output).string(), (home / "said").string())
                                           .c_str());
        said = ReadFile(home / "said");
        return status == 0;
    }

    Files Output(const std::string& output = "packed") {
        Files hashes;
        // The keys are paths relative to the output folder, so a missing, an extra and a changed
        // file all make two maps differ.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home / output))
            if (entry.is_regular_file())
                hashes[relative(entry, home / output)] = PackageArchive::Hash(ReadFile(entry));
        return hashes;
    }

    // Reads from the default output folder, so a run with another output name is not seen here.
    AssetBundle Open(const std::string& name) { return {name, PackageArchive::Read(ReadFile(packages / name))}; }

    const std::filesystem::path content = home / "content", packages = home / "packed/assetbundles/android";
    std::string said;
};

TEST_F(Packer, MakesPackagesThatTheGameReads) {
    ASSERT_TRUE(Pack()) << said;

    const auto ann = Await(Open("s/characters/Ann.hd").LoadAssetAsync<NpcAsset>());
    EXPECT_EQ(ann->storyNameId, "Ann");
    EXPECT_EQ(ann->bodyPosition.size, (Vec2{3, 4}));
    EXPECT_EQ(ann->bodySprite.width(), 40);
    EXPECT_EQ(ann->bodyAlphaSprite, ann->bodySprite) << "the pair arrives joined";
    // The expression takes its name from the picture file "happy.svg", without the ending.
    EXPECT_EQ(ann->GetAlphaSpriteForFacialExpression("happy").height(), 20);
    EXPECT_FALSE(ann->hairSprite);

    const AssetBundle card = Open("s/book1/cards/ace.sd");
    // The card's description names just a back picture, so the blurred one was made by the packer.
    EXPECT_TRUE(card.LoadAsset<CardAsset>()->blurredSprite);
    // Asking for an asset of another type gives null.
    EXPECT_FALSE(card.LoadAsset<NpcAsset>());
    // The German package holds the English names, because the book has none in German. Of the two
    // entries for "a", the later one, "Y", wins.
    EXPECT_EQ(ChapterDisplayNames::Parse(Open("s/book1/localized/de/names/1").LoadFirstText()).names.at("a"), "Y");
    EXPECT_EQ(FromJsonText<ChapterManifest>(Open("lobby_book_lists/de").LoadText("s_book1_manifest_1")).GetFullId(),
              "s1");
    // The list names just what library.json marks as shipped.
    EXPECT_EQ(ReadFile(packages / "bundleshashmap"),
              "localization/en:" + PackageArchive::Hash(ReadFile(packages / "localization/en")) + "\n");
}

TEST_F(Packer, GivesACallTheCaptionsOfEachLanguageAndTheEnglishRecordingWhereOneLacksItsOwn) {
    // A real recording is needed, because the packer refuses a sound it cannot read.
    copy_file(SourceFolder() / "content/series/hs/book1/en/2/elias_call.ogg", content / "series/s/book1/en/1/hi.ogg");
    WriteFileAtomically(
        content / "series/s/book1/chapters/1.json",
        R"({"characterStoryIdNames": ["Ann"], "audioCalls": [{"bundle": "hi", "languages": ["en", "de"]}]})");
    WriteFileAtomically(content / "series/s/book1/de/1/hi.json", R"({"captions": [{"start": 0.5, "text": "Hallo?"}]})");
    ASSERT_TRUE(Pack()) << said;

    const AssetBundle german = Open("s/book1/chapter1/de/hi");
    // The recording came from the English folder and the captions from the German one.
    EXPECT_THAT(german.GetAllAssetNames(), ElementsAre("hi", "captions"));
    const auto captions = FromJsonText<CallCaptions>(german.LoadText("captions"));
    // The caption starts at 0.5 s, so there is none at 0.2 s. As the last one, it still stands at
    // 3 s.
    EXPECT_EQ(captions.At(0.2f), "");
    EXPECT_EQ(captions.At(3), "Hallo?");
    EXPECT_EQ(Open("s/book1/chapter1/en/hi").LoadTextOrNull("captions"), std::nullopt);
}

TEST_F(Packer, EqualInputGivesEqualOutputAndOnlyChangesArePackedAgain) {
    // Another folder and another time zone must not leave a trace in the packages.
    ASSERT_TRUE(Pack() && Pack("elsewhere", "Asia/Tokyo")) << said;
    EXPECT_EQ(Output(), Output("elsewhere"));

    // The added line break changes the bytes of the source but not the picture, and that is enough
    // to pack the character again.
    WriteFileAtomically(content / "series/s/characters/Ann/body.svg", Drawing + "\n");
    // Damages an output whose source is unchanged, so the packer has to look at its earlier output
    // as well.
    WriteFileAtomically(packages / "localization/en", "damaged");
    remove_all(content / "texts/de");
    ASSERT_TRUE(Pack()) << said;
    EXPECT_THAT(said, AllOf(HasSubstr("Ann.hd"), HasSubstr("localization/en"), EndsWith(" 3 packed anew\n")));
    ASSERT_TRUE(Pack("afresh")) << said;
    // A comparison with a fresh run also shows that packages of the removed German texts are gone.
    EXPECT_EQ(Output(), Output("afresh"));
}

TEST_F(Packer, NamesTheFaultyFileAndKeepsTheEarlierOutput) {
    ASSERT_TRUE(Pack()) << said;
    const Files earlier = Output();
    // A valid change that a successful run would write. As it stays in place for the cases below,
    // equal output proves that a failing run writes nothing at all.
    WriteFileAtomically(content / "texts/en/a.json", R"({"#a": "changed"})");
    // This picture exists and is readable, so the case that points to it can fail for its place
    // alone.
    WriteFileAtomically(home / "outside.svg", Drawing);

    const std::vector<std::array<std::string, 3>> cases{
        {"series/s/book1/book.json", "{", "invalid JSON"},
        {"series/s/book1/book.json", R"({"availableChapters": "two"})", "must be a JSON whole number"},
        {"texts/en/b.json", R"({"#a": "again"})", "already defined"},
        {"series/s/characters/Ann/happy.svg", "<svg", "unreadable picture"},
        {"series/s/characters/Ann/asset.json", R"({"bodySprite": "gone.svg"})", "is missing"},
        {"series/s/characters/Ann/asset.json", R"({"bodySprite": "../../../../../outside.svg"})", "outside"},
        {"series/s/music/theme.ogg", "noise", "unreadable sound"},
        {"series/s/music/two words.ogg", "noise", "cannot be a package name"},
        {"series/s/book1/chapters/1.json", R"({"backgrounds": ["Moon"]})", R"("Moon", which the library lacks)"},
        {"series/s/book1/chapters/1.json", R"({"audioCalls": [{"bundle": "hi", "languages": ["en"]}]})", "lacks"},
        {"series/s/book1/en/1/names.json", R"({"stageNameIds": ["a"]})", "fewer"}};
    for (const auto& [name, text, complaint] : cases) {
        const auto file = content / name;
        // Empty stands for a file that the case adds. It is removed afterwards, while others get
        // their text back, so that each case meets just its own fault.
        const std::string original = exists(file) ? ReadFile(file) : "";
        WriteFileAtomically(file, text);
        EXPECT_FALSE(Pack()) << complaint;
        EXPECT_THAT(said, AllOf(HasSubstr(name), HasSubstr(complaint)));
        EXPECT_EQ(Output(), earlier);
        original.empty() ? void(remove(file)) : WriteFileAtomically(file, original);
    }
}

}  // namespace
}  // namespace moonvale::test
