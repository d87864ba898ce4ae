/*
 * Checks how a line of the story's script becomes a typed record, and how choices get their ids
 * and prices. ParseStoryLine offers a line to parsers in a fixed order and returns the record of
 * the first to accept it, or nothing. An unknown line is refused silently, while a known command
 * with bad arguments is refused with a logged error. Choices are stricter and throw. Most checks
 * compare a record's text form or single fields.
 */
#include "story/engine/CmdParsers.h"

#include "story/economy/PriceConverter.h"
#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CmdParsers : public FrameTest {
protected:
    // std::get throws if the line was taken by a parser for another record type, so each use also
    // checks which parser accepted the line.
    template <class Record>
    static Record Parse(std::string_view line, const std::vector<std::string>& tags = {}) {
        return std::get<Record>(ParseStoryLine(line, tags).value().record);
    }
};

TEST_F(CmdParsers, EachLineGoesToTheFirstParserThatAcceptsIt) {
    // The rows show the order of the parsers. PanToBG is recognized even behind a speaker's name,
    // so it is tried before dialogue. OpenFaceCloset is tried after it: with a colon in the line
    // the dialogue wins, without one the command does. OpenCloset with a single argument is still
    // accepted, but its fields stay empty.
    const std::pair<const char*, const char*> cases[] = {
        {"CMD FadeToBG  beach", "CMD: FadeToBg, background view name: beach"},
        {"Anna: say PanToBG", "PanToBgCmdDataVO"},
        {"Anna: PlayMusic, OpenFaceCloset",
         "CMD: DialogueLine, character name: Anna (hidden:False), line: PlayMusic, Ope..., expression: neutral"},
        {"now OpenFaceCloset", "OpenFaceClosetCmdData"},
        {"CMD PlayMusic Waltz ", "CMD: PlayMusic, track: Waltz"},
        {"CMD ShowItem Golden Key", "ShowItem golden key"},
        {"CMD ShowItem Ärmel", "ShowItem ärmel"},
        {"CMD ShowCard  Kiss ", "ShowCard kiss"},
        {"CMD OpenClosetAllAvailable", "OpenClosetAllAvailableCmdDataVO"},
        {"CMD OpenCloset Casual Jeans_01 outfitVar",
         "CMD: OpenCloset, set: casual default: jeans_01. Save to variable: outfitVar"},
        {"CMD OpenCloset casual", "CMD: OpenCloset, set:  default: . Save to variable: "},
        {"CMD OpenHairCloset Ball Bun", "OpenHairCloset ball bun"},
        {"CMD LockCloset now", "LockClosetCmdDataVO"},
        {"CMD UnlockCloset", "UnlockClosetCmdDataVO"},
        {"CMD ForceWearFormerOutfit", "ForceWearFormerOutfitCmdDataVO"},
        {"CMD Achievement  Relationship   anna", "Achievement Relationship anna"},
        {"CMD Achievement Relationship", "Achievement Relationship "},
        {"CMD Feedback Note: well done", "Feedback text = Note: well done"},
        {"CMD FeedbackImportantChoice Careful", "FeedbackImportantChoice text = Careful"},
        {"CMD Stat Heart +1  love", "Stat imageType = Heart text = +1  love"},
        {"CMD AudioCall  PriceTier 2 Bundle  b1 CharacterName Mom",
         "CMD: AudioCall, Bundle: b1, CharacterName: Mom, PriceTier: 2"},
    };
    for (const auto& [line, text] : cases)
        EXPECT_EQ(ParseStoryLine(line).value().ToString(), text);
    // Neither a command nor dialogue. Names of commands depend on case, so FadeToBg is unknown
    // where FadeToBG is not, and a choice mark or a brace in front keeps a line with a colon from
    // being dialogue.
    for (const char* line : {"Narrator: CMD is a word", "+ Anna: hi", "* Anna: hi", "{x}: y", "CMD FadeToBg x", ""})
        EXPECT_FALSE(ParseStoryLine(line)) << line;
    // Refusing an unknown line is normal and must leave no error behind.
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre());
}

TEST_F(CmdParsers, ExtractsArguments) {
    EXPECT_EQ(Parse<PanToBgCmdDataVO>("CMD PanToBG Pier_left ").backgroundName, "Pier_left");
    // Outfit ids are put into lower case, while the haircut and phenotype below keep the case of
    // the script.
    EXPECT_EQ(Parse<ForceWearOutfitCmdDataVO>("CMD ForceWearOutfit Gown").outfitName, "gown");
    EXPECT_EQ(Parse<ForceWearHaircutCmdDataVO>("CMD ForceWearHaircut Bun").haircutName, "Bun");
    EXPECT_EQ(Parse<ForceWearPhenotypeCmdDataVO>("CMD ForceWearPhenotype Fair").phenotypeName, "Fair");
    EXPECT_EQ(Parse<StartChooseItemCmdDataVO>("CMD StartChooseItem Pick one").caption, "Pick one");
    EXPECT_EQ(Parse<BreadcrumbCmdDataVO>("CMD Breadcrumb 7").breadcrumbNumber, 7);
    // A number that cannot be read gives 0 here; the line is not refused.
    EXPECT_EQ(Parse<BreadcrumbCmdDataVO>("CMD Breadcrumb x7").breadcrumbNumber, 0);

    // The first word names the variable and all the rest is the caption, spaces included.
    const auto name = Parse<EnterNameCmdDataVO>("CMD EnterName player_name Who are you?");
    EXPECT_EQ(std::pair(name.targetVariableName, name.caption),
              (std::pair<std::string, std::string>("player_name", "Who are you?")));
    const auto timer = Parse<TimerStartCmdDataVO>("CMD TimerStart 10 2");
    EXPECT_EQ(std::pair(timer.duration, timer.defaultChoiceIndex), std::pair(10, 2));
    const auto reward = Parse<RandomRewardCmdDataVO>("CMD RandomReward gift1 Keys 5");
    EXPECT_EQ(std::tie(reward.id, reward.rewardType, reward.quantity), std::tuple("gift1", RandomRewardType::Keys, 5));
    // An unknown kind of reward is accepted as None, unlike an unreadable quantity, which refuses
    // the line.
    EXPECT_EQ(Parse<RandomRewardCmdDataVO>("CMD RandomReward gift1 Gems 5").rewardType, RandomRewardType::None);
}

TEST_F(CmdParsers, DialogueSplitsAtTheFirstColonAndReadsMarkupAndTags) {
    const auto line = Parse<DialogueLineCmdData>("Anna: She said: [color=%ff0000]wait[/color]",
                                                 {"fe_happy", "hidden_name", "fe_safe_x"});
    EXPECT_EQ(line.characterName, "Anna");
    EXPECT_EQ(line.dialogueLine, "She said: <color=#ff0000>wait</color>");
    // The last expression tag wins over fe_happy, and fe_ is removed wherever it occurs: fe_safe_x
    // loses it at the start and again in the middle, which leaves sax.
    EXPECT_EQ(line.facialExpression, "sax");
    EXPECT_TRUE(line.isNameHidden);
    // The no-break space after the colon is trimmed like a plain one, without harming the first
    // bytes of the accented letter.
    EXPECT_EQ(Parse<DialogueLineCmdData>("Zoé:\u00a0Été").dialogueLine, "Été");
}

TEST_F(CmdParsers, AnOverlongLineIsCutAfterAWholeCharacter) {
    std::string text;
    // The letter takes two bytes, so the text ends at exactly 1048576. The name, colon and space
    // add 6, which gives the 1048582 in the warning.
    while (text.size() < 1 << 20)
        text += "é";
    const auto line = Parse<DialogueLineCmdData>("Zoé: " + text);
    EXPECT_EQ(line.characterName, "Zoé");
    EXPECT_LE(line.dialogueLine.size(), MaxStoryLineBytes);
    // The 6 bytes in front count towards the 4096, so about 4090 are left for the text; the margin
    // of 8 allows for them.
    EXPECT_GT(line.dialogueLine.size(), MaxStoryLineBytes - 8);
    EXPECT_TRUE(line.dialogueLine.ends_with("é"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("A story line of 1048582 bytes is cut to 4096")));
}

TEST_F(CmdParsers, ALineThatLacksItsArgumentsIsLoggedAndRefused) {
    for (const char* line :
         {"CMD TimerStart 10", "CMD TimerStart ten 1", "CMD Stat heart", "CMD EnterName", "CMD EnterName player_name",
          "CMD RandomReward gift1 Keys", "CMD RandomReward gift1 Keys many", "PanToBG", "CMD PlayMusic",
          "Anna:", "CMD OpenHairCloset ball", "CMD AudioCall Bundle b1 CharacterName Mom",
          "CMD AudioCall Bundle b1 Caller Mom PriceTier 2", "CMD AudioCall Bundle b1 CharacterName Mom PriceTier x"}) {
        EXPECT_FALSE(ParseStoryLine(line)) << line;
        // The log is taken in each round, so every line must cause exactly one error of its own,
        // quoting the line in full.
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(std::string(" in command: «") + line + "»")));
    }
}

TEST_F(CmdParsers, ChoicesCarryTheirIdsAndPrices) {
    const auto isBought = [](const std::string& id) { return id == "kiss"; };
    const auto data = ParseChoices(
        {"ID left Take the left road", "PRICE_TIER 3 ID kiss Kiss him", "PRICE_TIER 0 ID c_3 Maybe", "Go home"},
        isBought);
    // Tier 3 costs 21 diamonds, and the price stays filled in although the kiss is already bought.
    // Tier 0 means free here, while the converter below turns 0 into 15, so a free choice cannot
    // take its price from there. The last number is the choice's position in the list.
    EXPECT_THAT(data.choices,
                ElementsAre(InkChoiceVO{"Take the left road", 0, 0, "left", false, 0},
                            InkChoiceVO{"Kiss him", 21, 3, "kiss", true, 1},
                            InkChoiceVO{"Maybe", 0, 0, "c_3", false, 2}, InkChoiceVO{"Go home", 0, 0, "", false, 3}));
    // An unreadable tier throws instead of dropping the choice, which would shift the positions of
    // those after it.
    EXPECT_THAT([&] { ParseChoices({"PRICE_TIER three ID kiss Kiss"}, isBought); },
                testing::ThrowsMessage<std::runtime_error>("Cannot parse choice PRICE_TIER three ID kiss Kiss"));
}

TEST(PriceConverter, TurnsTiersIntoDiamonds) {
    // Tiers 0, 11 and 298 have no price of their own and fall back to 15, the price of tier 1,
    // while 349 stands for itself.
    for (auto [tier, diamonds] : {std::pair{1, 15}, {10, 55}, {0, 15}, {11, 15}, {298, 15}, {349, 349}})
        EXPECT_EQ(PriceConverter::ConvertTierToActualPrice(tier), diamonds) << "tier " << tier;
}

}  // namespace
}  // namespace moonvale::test
