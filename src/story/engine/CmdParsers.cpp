/*
 * Turns the text of a chapter script into records. ParseStoryLine offers a line to a fixed table
 * of parsers, and the first one that both accepts the line and can read its arguments supplies the
 * result. A parser is a matching rule, a keyword and an extracting function, which gets the whole
 * line, the part after the keyword and the tags. Extractors report bad input by logging it and
 * returning nothing. Choices take a path of their own through ParseChoices, where a priced choice
 * that can't be read throws instead.
 */
#include "story/engine/CmdParsers.h"

#include <iterator>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "story/economy/PriceConverter.h"
#include "story/engine/TypedText.h"

namespace moonvale {
namespace {

using enum ICmdParser::Match;
using Parsed = std::optional<AnyCmdRecord>;
using Line = const ScriptLine&;

// Its length is what Accepts cuts from a keyword in order to search for the bare command word.
constexpr std::string_view CommandMark = "CMD ";

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Makes ids comparable however the author typed them: " Red_Dress " becomes "red_dress".
std::string Id(std::string_view text) { return ToLower(Trim(text)); }

// Logs and returns the empty result in one go, so that an extractor can end with it. The loop in
// ParseStoryLine then tries the remaining parsers.
Parsed Refuse(std::string_view line, std::string_view reason = "Incorrect number of parameters") {
    Tolva::LogError(fmt::format("{} in command: «{}»", reason, line));
    return std::nullopt;
}

Parsed RefuseNumber(std::string_view line) { return Refuse(line, "Incorrect number"); }

template <class Record>
Parsed WithoutArguments(Line) {
    return Record{};
}

// Neither trims nor changes case, which suits captions and feedback texts.
template <class Record>
Parsed AsWritten(Line line) {
    return Record{std::string(line.rest)};
}

// Here an argument is required: a name of nothing but spaces is refused, while AsId would let it
// through as an empty id.
template <class Record>
Parsed AsName(Line line) {
    return Trim(line.rest).empty() ? Refuse(line.text) : Record{std::string(Trim(line.rest))};
}

template <class Record>
Parsed AsId(Line line) {
    return Record{Id(line.rest)};
}

/// Authors write markup as [b] and [color=%ff0000], because ink has its own use for "<>" and "#".
std::string ToMarkup(std::string_view written) {
    std::string text(written);
    // Each bracket is swapped for one other byte, so positions in the copy and in the original
    // stay the same.
    for (size_t at = text.find_first_of("[]"); at != std::string::npos; at = text.find_first_of("[]", at + 1)) {
        // A bracket followed by the guard stays a bracket and does not turn into markup. For a
        // bracket at the very end, substr starts at the size of the text, which is allowed and
        // gives an empty view.
        if (!written.substr(at + 1).starts_with(TypedTextGuard))
            text[at] = text[at] == '[' ? '<' : '>';
    }
    // Completes the markup: "[color=%ff0000]" comes out as "<color=#ff0000>".
    return ReplaceAll(std::move(text), "color=%", "color=#");
}

Parsed SpeakerAndText(Line line) {
    // The first colon separates the speaker, so the text may hold more of them, as in "anna: It is
    // 5:30". Accepts has made sure that there is one.
    const size_t colon = line.text.find(':');
    // Nothing at all follows the colon, so there is no line to show.
    if (colon + 1 == line.text.size())
        return Refuse(line.text);
    // Two characters go, the colon and the space after it: "anna: Hello" gives the speaker "anna"
    // and the text "Hello".
    DialogueLineCmdData data{.characterName = std::string(line.text.substr(0, colon)),
                             .dialogueLine = ToMarkup(SkipCharacters(line.text.substr(colon), 2))};
    // The tags may come in any order. With several expressions the last one wins, while a single
    // hidden_name is enough to hide the name.
    for (const std::string& tag : line.tags) {
        if (tag.starts_with("fe_"))
            data.facialExpression = ReplaceAll(tag, "fe_", "");
        data.isNameHidden |= tag == "hidden_name";
    }
    return data;
}

/// For "CMD Word first the rest of the line".
template <class Record>
Parsed WordAndText(Line line) {
    // The whole line is split, so "CMD" and the command are words 0 and 1. From "CMD EnterName
    // hero What is your name?" come "hero" and "What is your name?".
    const auto words = Split(line.text, " ");
    if (words.size() < 4)
        return Refuse(line.text);
    return Record{words[2], fmt::format("{}", fmt::join(words.begin() + 3, words.end(), " "))};
}

Parsed ShowItem(Line line) { return ShowItemCmdDataVO{ToLower(line.rest)}; }

Parsed OpenCloset(Line line) {
    const auto words = Split(line.rest, " ");
    // Too few words is a valid request here and gives a record with all fields empty. "Party
    // Red_Dress worn" gives "party", "red_dress" and "worn".
    if (words.size() < 2)
        return OpenClosetCmdDataVO{};
    return OpenClosetCmdDataVO{ToLower(words[0]), Id(words[1]), words.size() > 2 ? std::string(Trim(words[2])) : ""};
}

Parsed OpenHairCloset(Line line) {
    const auto words = Split(line.rest, " ");
    return words.size() < 2 ? Refuse(line.text) : OpenHairClosetCmdDataVO{Id(words[0]), Id(words[1])};
}

Parsed RandomReward(Line line) {
    const auto words = Split(line.text, " ");
    // The full form is "CMD RandomReward gift1 Keys 3", which makes five words.
    if (words.size() < 5)
        return Refuse(line.text);
    const auto quantity = ParseInt(words[4]);
    const RandomRewardType type = words[3] == "Diamonds" ? RandomRewardType::Diamonds
                                  : words[3] == "Keys"   ? RandomRewardType::Keys
                                                         : RandomRewardType::None;
    // An unknown type has already become None, but a quantity that can't be read makes the whole
    // line fail.
    return quantity ? RandomRewardCmdDataVO{words[2], type, *quantity} : RefuseNumber(line.text);
}

// Falls back to 0 without a log entry, unlike the other commands that take numbers.
Parsed Breadcrumb(Line line) { return BreadcrumbCmdDataVO{ParseInt(line.rest).value_or(0)}; }

Parsed Achievement(Line line) {
    auto words = Split(line.rest, " ");
    std::erase(words, "");
    // Pads a short list with empty words and cuts a long one, so both reads below are within
    // bounds.
    words.resize(2);
    return AchievementCmdDataVO{words[0], words[1]};
}

Parsed TimerStart(Line line) {
    const auto words = Split(line.rest, " ");
    if (words.size() < 2)
        return Refuse(line.text);
    const auto duration = ParseInt(words[0]);
    const auto defaultChoice = ParseInt(words[1]);
    // Both numbers must be readable. "CMD TimerStart 10 2" gives ten seconds and the second choice
    // as the default.
    return duration && defaultChoice ? TimerStartCmdDataVO{*duration, *defaultChoice} : RefuseNumber(line.text);
}

Parsed AudioCall(Line line) {
    // Reading through a stream splits at any run of white space, so extra spaces don't upset the
    // exact word count below.
    std::istringstream stream{std::string(line.text)};
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    const std::string collapsed = fmt::format("{}", fmt::join(words, " "));
    // Two words for the command and three pairs make 8, as in "CMD AudioCall Bundle night
    // CharacterName anna PriceTier 2".
    if (words.size() != 8)
        return Refuse(collapsed);

    AudioCallCmdDataVO data;
    // Pairs start after the command, and the count of 8 guarantees a value behind each key. Keys
    // may come in any order, but an unknown one fails the line.
    for (size_t i = 2; i < words.size(); i += 2) {
        const std::string& key = words[i];
        const std::string& value = words[i + 1];
        if (key == "Bundle")
            data.bundleName = value;
        else if (key == "CharacterName")
            data.characterName = value;
        else if (key != "PriceTier")
            return Refuse(collapsed, "Undefined parameter «" + key + "»");
        else if (const auto tier = ParseInt(value))
            data.priceTier = *tier;
        else
            return RefuseNumber(collapsed);
    }
    return data;
}

constexpr ICmdParser FadeToBgCmdParser{BeginsWith, "CMD FadeToBG ", AsName<FadeToBgCmdDataVO>};
constexpr ICmdParser PanToBgCmdParser{Contains, "CMD PanToBG ", AsName<PanToBgCmdDataVO>};
constexpr ICmdParser DialogueLineParser{Dialogue, "", SpeakerAndText};
constexpr ICmdParser OpenFaceClosetCmdParser{Contains, "CMD OpenFaceCloset", WithoutArguments<OpenFaceClosetCmdData>};
constexpr ICmdParser EnterNameCmdParser{BeginsWith, "CMD EnterName", WordAndText<EnterNameCmdDataVO>};
constexpr ICmdParser PlayMusicCmdParser{Contains, "CMD PlayMusic ", AsName<PlayMusicCmdDataVO>};
constexpr ICmdParser ShowItemCmdParser{BeginsWith, "CMD ShowItem ", ShowItem};
constexpr ICmdParser ShowCardCmdParser{BeginsWith, "CMD ShowCard ", AsId<ShowCardCmdDataVO>};
constexpr ICmdParser OpenClosetAllAvailableCmdParser{BeginsWith, "CMD OpenClosetAllAvailable",
                                                     WithoutArguments<OpenClosetAllAvailableCmdDataVO>};
// The space at the end of the keyword keeps this parser from taking "CMD OpenClosetAllAvailable".
constexpr ICmdParser OpenClosetCmdParser{BeginsWith, "CMD OpenCloset ", OpenCloset};
constexpr ICmdParser OpenHairClosetCmdParser{BeginsWith, "CMD OpenHairCloset ", OpenHairCloset};
constexpr ICmdParser ForceWearOutfitCmdParser{BeginsWith, "CMD ForceWearOutfit ", AsId<ForceWearOutfitCmdDataVO>};
constexpr ICmdParser ForceWearHaircutCmdParser{BeginsWith, "CMD ForceWearHaircut ",
                                               AsWritten<ForceWearHaircutCmdDataVO>};
constexpr ICmdParser ForceWearPhenotypeCmdParser{BeginsWith, "CMD ForceWearPhenotype ",
                                                 AsWritten<ForceWearPhenotypeCmdDataVO>};
constexpr ICmdParser LockClosetCmdParser{BeginsWith, "CMD LockCloset", WithoutArguments<LockClosetCmdDataVO>};
constexpr ICmdParser UnlockClosetCmdParser{BeginsWith, "CMD UnlockCloset", WithoutArguments<UnlockClosetCmdDataVO>};
constexpr ICmdParser ForceWearFormerOutfitCmdParser{BeginsWith, "CMD ForceWearFormerOutfit",
                                                    WithoutArguments<ForceWearFormerOutfitCmdDataVO>};
constexpr ICmdParser RandomRewardCmdParser{BeginsWith, "CMD RandomReward", RandomReward};
constexpr ICmdParser StartChooseItemCmdParser{BeginsWith, "CMD StartChooseItem ", AsWritten<StartChooseItemCmdDataVO>};
constexpr ICmdParser BreadcrumbCmdParser{BeginsWith, "CMD Breadcrumb ", Breadcrumb};
constexpr ICmdParser AchievementCmdParser{BeginsWith, "CMD Achievement ", Achievement};
// Without the space at the end this would also take the lines of FeedbackImportantChoice, which
// stands later in the table.
constexpr ICmdParser FeedbackCmdParser{BeginsWith, "CMD Feedback ", AsWritten<FeedbackCmdDataVO>};
constexpr ICmdParser FeedbackImportantChoiceCmdParser{BeginsWith, "CMD FeedbackImportantChoice ",
                                                      AsWritten<FeedbackImportantChoiceCmdDataVO>};
constexpr ICmdParser TimerStartCmdParser{BeginsWith, "CMD TimerStart ", TimerStart};
constexpr ICmdParser StatCmdParser{BeginsWith, "CMD Stat ", WordAndText<StatCmdDataVO>};
constexpr ICmdParser AudioCallCmdParser{BeginsWith, "CMD AudioCall", AudioCall};

/// The order matters for the parsers that look anywhere in a line: dialogue wins over music, but not over a pan.
constexpr ICmdParser Parsers[] = {FadeToBgCmdParser,
                                  PanToBgCmdParser,
                                  DialogueLineParser,
                                  OpenFaceClosetCmdParser,
                                  EnterNameCmdParser,
                                  PlayMusicCmdParser,
                                  ShowItemCmdParser,
                                  ShowCardCmdParser,
                                  OpenClosetAllAvailableCmdParser,
                                  OpenClosetCmdParser,
                                  OpenHairClosetCmdParser,
                                  ForceWearOutfitCmdParser,
                                  ForceWearHaircutCmdParser,
                                  ForceWearPhenotypeCmdParser,
                                  LockClosetCmdParser,
                                  UnlockClosetCmdParser,
                                  ForceWearFormerOutfitCmdParser,
                                  RandomRewardCmdParser,
                                  StartChooseItemCmdParser,
                                  BreadcrumbCmdParser,
                                  AchievementCmdParser,
                                  FeedbackCmdParser,
                                  FeedbackImportantChoiceCmdParser,
                                  TimerStartCmdParser,
                                  StatCmdParser,
                                  AudioCallCmdParser};

bool Accepts(const ICmdParser& parser, std::string_view line) {
    switch (parser.match) {
    case BeginsWith: return line.starts_with(parser.keyword);
    // "CMD PanToBG " is searched for as "PanToBG", so these commands are found wherever they stand
    // in the line.
    case Contains: return Has(line, Trim(parser.keyword.substr(CommandMark.size())));
    // Dialogue is recognised by its colon. A line with "CMD" in it is left to the command parsers,
    // and one that begins with *, + or { is not taken as speech; the same signs further on do no
    // harm.
    case Dialogue: return Has(line, ":") && !Has(line, "CMD") && line.find_first_of("*+{") != 0;
    }
    return false;
}

InkChoiceVO PricedChoice(const std::string& text) {
    // Static, so the pattern is compiled once. "PRICE_TIER 3 ID kiss Kiss her" gives tier 3, the
    // id "kiss" and the answer "Kiss her".
    static const std::regex Pattern("PRICE_TIER ([0-9]+) ID ([a-zA-Z0-9_]+) (.+)");
    std::smatch match;
    const auto tier = std::regex_search(text, match, Pattern) ? ParseInt(match.str(1)) : std::nullopt;
    // Also reached when the digits match but ParseInt can't turn them into a number. The exception
    // leaves ParseChoices too, so the whole set is given up, not just this choice.
    if (!tier)
        throw std::runtime_error("Cannot parse choice " + text);
    // Tier 0 is how a script marks a choice as free while still naming it.
    return {.answer = match[3],
            .cost = *tier == 0 ? 0 : PriceConverter::ConvertTierToActualPrice(*tier),
            .priceTier = *tier,
            .id = match[2]};
}

InkChoiceVO FreeChoice(const std::string& text) {
    const auto words = Split(text, " ");
    // The answer starts after two words and their two spaces: in "ID first_kiss Go on" that is 2 +
    // 10 + 2 = 14 characters, which leaves "Go on".
    if (words.size() >= 3)
        return {.answer = text.substr(words[0].size() + words[1].size() + 2), .id = words[1]};
    Tolva::LogError("Choice without an id: «" + text + "»");
    // The choice can still be shown and picked, with the full text as its answer.
    return {.answer = text};
}

}  // namespace

std::optional<ICmdData> ICmdParser::TryParse(std::string_view line, std::span<const std::string> tags) const {
    if (!Accepts(*this, line))
        return std::nullopt;
    // The rest is found by the length of the keyword, counted from the start of the line, even for
    // parsers that match anywhere.
    Parsed record = extract({line, SkipCharacters(line, keyword.size()), tags});
    return record ? std::optional(ICmdData{std::move(*record)}) : std::nullopt;
}

std::optional<ICmdData> ParseStoryLine(std::string_view line, std::span<const std::string> tags) {
    if (line.size() > MaxStoryLineBytes) {
        Tolva::LogWarning(fmt::format("A story line of {} bytes is cut to {}", line.size(), MaxStoryLineBytes));
        std::size_t end = MaxStoryLineBytes;
        // In UTF-8 the bytes after the first one of a character have the form 10xxxxxx. If the
        // limit falls on the second byte of an "é", the cut moves back by one and drops the letter
        // whole, so no half character is left. Reading line[end] is within bounds because the line
        // is longer than the limit.
        while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        line = line.substr(0, end);
    }
    for (const ICmdParser& parser : Parsers) {
        if (auto data = parser.TryParse(line, tags))
            return data;
    }
    // Reached both when no parser knows the line and when the one that does has refused its
    // arguments.
    return std::nullopt;
}

ChoicesCmdDataVO ParseChoices(const std::vector<std::string>& texts,
                              const std::function<bool(const std::string& id)>& isBought) {
    ChoicesCmdDataVO data;
    for (const std::string& text : texts) {
        const bool isPriced = text.starts_with("PRICE_TIER");
        InkChoiceVO choice = isPriced ? PricedChoice(text) : FreeChoice(text);
        // The purchase lookup is made for priced choices alone; a free one is not marked as
        // bought.
        choice.alreadyBought = isPriced && isBought(choice.id);
        // Taken before the push, so it is the position from 0. FinishCommand hands this number to
        // ink, so the texts must come in the story's own order.
        choice.choiceIndex = static_cast<int>(data.choices.size());
        data.choices.push_back(std::move(choice));
    }
    return data;
}

}  // namespace moonvale
