/*
 * Runs the ink runtime against compiled stories from disk and against tiny ones assembled in the
 * source, and checks the text, tags, variables, saved states and errors that come out. The whole
 * stories are compared with stored transcripts, which are input and expected output at once: their
 * "> index" lines answer the choices, and the written result has to equal the entire file. Faults
 * are recognised by a part of the message of the thrown Error. Several tests compare a story
 * before and after SaveState and LoadState, since a loaded state has to continue exactly where the
 * saved one stood.
 */
#include "ink/Story.h"

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "support/Folders.h"

namespace moonvale::ink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A file that cannot be opened gives empty text instead of an error, so a test that depends on the
// content has to check for that itself.
std::string Read(const std::string& name) {
    std::ostringstream text;
    text << std::ifstream(test::SourceFolder() / "tests/ink/stories" / name).rdbuf();
    return text.str();
}

// The matcher calls its subject, so the expression under test has to be wrapped in a lambda; an
// exception of a type other than Error does not match.
auto FailsWith(const std::string& part) { return testing::ThrowsMessage<Error>(HasSubstr(part)); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Changes the first occurrence only. If the text lacks it, find returns npos and replace
    // throws std::out_of_range, so a test whose pattern has gone stale fails instead of passing on
    // unchanged text.
    return text.replace(text.find(from), from.size(), to);
}

/// A story whose only container holds these instructions.
std::string Compiled(const std::string& instructions, int version = 21) {
    // The instructions "^Hi" become {"inkVersion":21,"root":[["^Hi",null],"done",null]}. They are
    // pasted in unchecked, so a test can also close the container with "],[" and open a second
    // one.
    return R"({"inkVersion":)" + std::to_string(version) + R"(,"root":[[)" + instructions + R"(,null],"done",null]})";
}

std::string TagLines(const std::vector<std::string>& tags) {
    std::string lines;
    for (const std::string& tag : tags)
        lines += "# " + tag + "\n";
    return lines;
}

/// Plays a story with the "> index" lines of a transcript, and writes down the same transcript.
std::string Transcribe(const std::string& compiled, const std::string& transcript, bool reload) {
    Story story(compiled, 7);
    std::string written;
    // The loop ends when the story has neither a line nor a choice left. The variable answer is
    // the offset in the transcript of the newline before the last answer used.
    for (size_t answer = 0; story.canContinue() || !story.currentChoices().empty();) {
        if (story.canContinue()) {
            // The line has to be read before its tags, because currentTags belongs to the line
            // that Continue has just returned.
            written += story.Continue();
            written += TagLines(story.currentTags());
        } else {
            for (const Choice& choice : story.currentChoices())
                written += "* " + choice.text + "\n" + TagLines(choice.tags);
            // Searching from one past the last hit gives each choice point the next answer. In "*
            // Go\n> 1\n" the hit is the first newline, the four characters after it are "> 1\n",
            // and the one at offset 3 is the digit. An index therefore has a single digit, 0 to 9.
            answer = transcript.find("\n> ", answer + 1);
            // A transcript may stop at open choices; the text written so far is then compared as
            // it is.
            if (answer == std::string::npos)
                break;
            written += transcript.substr(answer + 1, 4);
            story.ChooseChoiceIndex(transcript[answer + 3] - '0');
        }
        // With reload, each line and each choice is followed by a move into a fresh story. That
        // one is not given the seed 7, so the saved state has to carry everything the later random
        // results depend on.
        if (reload) {
            Story next(compiled);
            next.LoadState(story.SaveState());
            EXPECT_EQ(next.currentText(), story.currentText());
            story = std::move(next);
        }
    }
    return written;
}

// The transcripts are what the authors' own player prints for these stories with seed 7.
TEST(InkStory, PlaysTheLanguageWithAndWithoutReloading) {
    for (const std::string name : {"text", "choices", "flow", "values", "chance"}) {
        const std::string transcript = Read(name + ".txt");
        // Read returns empty text for a missing file, so this names the absent transcript before
        // anything is played.
        ASSERT_FALSE(transcript.empty()) << name;
        for (const bool reload : {false, true})
            EXPECT_EQ(Transcribe(Read(name + ".json"), transcript, reload), transcript) << name << " " << reload;
    }
}

TEST(InkStory, NumbersAre32BitsWide) {
    // Operands come before their operator. -7 / 2 is cut towards zero to -3, 2147483647 + 1 wraps
    // around to the smallest integer, and -2147483648 / -1 wraps too, since 2147483648 does not
    // fit. One float operand is enough for a float result, as in 7 / 3.0.
    const std::pair<const char*, const char*> cases[] = {
        {R"(-7,2,"/")", "-3"},
        {R"(2147483647,1,"+")", "-2147483648"},
        {R"(-2147483648,-1,"/")", "-2147483648"},
        {R"(7,3.0,"/")", "2.3333333"},
        {R"(0.1,0.2,"+")", "0.3"},
        {R"(1.5,1.5,"+",2,"/")", "1.5"},
        {"0.00001", "0.00001"},
        {"1e10", "10000000000"},
    };
    // The first case runs as "ev",-7,2,"/","out","/ev": the expression is evaluated, and "out"
    // writes its result into the text.
    for (const auto& [expression, text] : cases)
        EXPECT_EQ(Story(Compiled(R"("ev",)" + std::string(expression) + R"(,"out","/ev")")).Continue(), text);
}

TEST(InkStory, ReadsTheTagsOfOlderFormats) {
    // Here tags are separate objects in front of or behind the text. "second" stands after the
    // first line break, so it must not show up among the tags of "One".
    Story story(Compiled(R"("^One",{"#":"first"},"\n",{"#":"second"},"^Two","\n")", 19));
    EXPECT_EQ(story.Continue(), "One\n");
    EXPECT_THAT(story.currentTags(), ElementsAre("first"));
    EXPECT_EQ(story.Continue(), "Two\n");
    EXPECT_THAT(story.currentTags(), ElementsAre("second"));
}

TEST(InkStory, TheGameReadsWritesAndObservesVariables) {
    Story story(Read("variables.json"));
    EXPECT_THAT(story.variableNames(), ElementsAre("Clues", "name", "trust", "brave", "tide", "next"));
    // Values reach the game with their type: brave is an integer, and next is a divert target,
    // which is not the same as the string "ending".
    EXPECT_EQ(story.GetVariable("brave"), Variable(0));
    EXPECT_EQ(story.GetVariable("next"), Variable(DivertPath{"ending"}));
    // Reading an unknown name is an ordinary question and gives nullopt, while writing one throws.
    EXPECT_EQ(story.GetVariable("missing"), std::nullopt);
    EXPECT_THAT([&] { story.SetVariable("missing", 1); }, FailsWith("no variable 'missing'"));

    std::vector<std::string> heard;
    for (const std::string& name : story.variableNames()) {
        story.ObserveVariable(name, [&](const std::string& changed, const Variable& value) {
            heard.push_back(changed + "=" + ToString(value));
        });
    }
    // Quotes, a tab and a non-ASCII letter have to survive the escaping in the saved state. The
    // observers stay attached across LoadState, and the name is still heard only once.
    story.SetVariable("name", "\"Zoé\"\t");
    story.LoadState(story.SaveState());
    EXPECT_EQ(story.Continue(), "\"Zoé\" waits.\n");
    // The exchange empties the list, so that the next check sees only what is heard after this
    // point.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("name=\"Zoé\"\t", "trust=2")) << "nothing of the next line yet";

    story.RemoveVariableObserver("name");
    story.SetVariable("name", "Mara");
    EXPECT_EQ(story.Continue(), "Mara 2 true 0.5 letter, key\n");
    // There is no "name=Mara", although the new name is printed: the variable changed, but its
    // observer was removed.
    EXPECT_THAT(heard, ElementsAre("brave=1", "Clues=letter, key"));

    // A float with a whole value is the hard case. Stored as a bare 2, it would come back as an
    // integer and differ from Variable(2.0f).
    story.SetVariable("tide", 2.0f);
    story.SetVariable("Clues", ListText{"key"});
    story.LoadState(story.SaveState());
    EXPECT_EQ(story.GetVariable("tide"), Variable(2.0f));
    EXPECT_EQ(story.GetVariable("Clues"), Variable(ListText{"key"}));
}

TEST(InkStory, AFaultInTheScriptFailsItsOwnLineAndEndsTheStory) {
    const std::pair<const char*, const char*> cases[] = {
        {"divides", "Division by zero (at divides"},
        {"remainder", "Division by zero"},
        {"spins", "Endless loop"},
        {"glues", "Endless loop"},
        {"blanks", "Endless loop"},
        {"doubles", "Endless loop"},
        {"offers", "Endless loop"},
        {"recurses", "Endless recursion"},
        {"threads", "Endless recursion"},
        {"mixes", "Cannot apply '-' to a string and an integer"},
        {"strays", "Cannot divert to an integer"},
    };
    for (const auto& [knot, message] : cases) {
        // Small limits on work and depth let the looping and recursing knots fail quickly.
        Story story(Read("faults.json"), 0, {.workPerLine = 50'000, .depth = 200});
        // One story serves all cases, because the variable holds the knot to divert to. The line
        // before the fault still arrives intact, the next call reports the fault, and the one
        // after that finds the story ended.
        story.SetVariable("fault", DivertPath{knot});
        EXPECT_EQ(story.Continue(), "Before.\n") << knot;
        EXPECT_THAT([&] { story.Continue(); }, FailsWith(message)) << knot;
        EXPECT_THAT([&] { story.Continue(); }, FailsWith("cannot continue")) << knot;
    }
    // These faults need no story file. The last one closes the first container and opens another:
    // the divert enters the named container b, whose text is followed by nothing that ends the
    // story.
    for (const auto& [instructions, message] :
         {std::pair{R"({"->":"attic"})", "Divert to nowhere: the story has no 'attic'"},
          {R"("ev","void","/ev","->->")", "outside a tunnel"},
          {R"("ev","+")", "missing a value"},
          {R"({"->":".^.b"},{"b":["^Hi",null]}],[)"
           R"("nop")",
           "Ran out of content"}})
        EXPECT_THAT([&] { Story(Compiled(instructions)).Continue(); }, FailsWith(message)) << instructions;
}

TEST(InkStory, TheClockStopsARunawayScriptThatItsWorkWouldNot) {
    using namespace std::chrono_literals;
    for (const char* knot : {"spins", "blanks"}) {
        // The work limit is so high that the 20 ms run out first; otherwise this would only repeat
        // the "Endless loop" cases.
        Story story(Read("faults.json"), 0, {.workPerLine = 200'000'000, .timePerLine = 20ms});
        story.SetVariable("fault", DivertPath{knot});
        story.Continue();
        EXPECT_THAT([&] { story.Continue(); }, FailsWith("takes too long to finish a line")) << knot;
    }
    // Lines read in one go share one deadline.
    Story story(Read("faults.json"));
    story.SetVariable("fault", DivertPath{"spins"});
    story.Continue();
    // The deadline has passed as soon as it is given, so even a story with default limits has to
    // give up.
    EXPECT_THAT([&] { story.Continue(std::chrono::steady_clock::now()); }, FailsWith("takes too long"));
}

TEST(InkStory, RefusesADamagedStory) {
    const std::string whole = Read("flow.json");
    // The cases go from broken JSON to sound JSON with wrong content. The 100,000 open brackets
    // would exhaust the stack of a parser that recurses without a limit, and the versions 18 and
    // 22 lie just outside the 19 and 21 used above. The failure message is cut to 80 characters
    // because of the long input.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() / 2), std::string(), std::string("[]"), std::string(100'000, '['),
          Compiled(R"("^Hi")", 18), Compiled(R"("^Hi")", 22), Compiled(R"("dance")"), Compiled(R"({"->":7})"),
          Compiled("[]"), Compiled(R"({"list":{"Clues.key":1}})")})
        EXPECT_THAT([&] { Story story(damaged); }, FailsWith("Cannot read the story: ")) << damaged.substr(0, 80);
}

TEST(InkStory, ARefusedStateOrChoiceLeavesTheStoryAsItWas) {
    Story story(Read("flow.json"));
    story.Continue();
    const std::string saved = story.SaveState();
    Story other(Read("choices.json"));
    other.Continue();

    // Each state is damaged in one way: cut short, of the wrong kind, from another story, with a
    // wrong type, place, name or version. Putting 99 in front of an index turns 3 into 993, far
    // past the end of any container here.
    for (const std::string& state :
         {saved.substr(0, saved.size() - 20), std::string("null"), other.SaveState(),
          Replaced(saved, R"("turnIdx":-1)", R"("turnIdx":"none")"), Replaced(saved, R"("idx":)", R"("idx":99)"),
          Replaced(saved, R"("gold")", R"("silver")"),
          Replaced(saved, R"("inkSaveVersion":10)", R"("inkSaveVersion":3)")})
        EXPECT_THAT([&] { story.LoadState(state); }, FailsWith("Cannot load the saved state: ")) << state;
    for (const int index : {-1, 2})
        EXPECT_THAT([&] { story.ChooseChoiceIndex(index); }, FailsWith("out of range"));
    // Comparing the whole state shows that no refused call left a part of its work behind.
    EXPECT_EQ(story.SaveState(), saved);
}

TEST(InkStory, AStateSurvivesACorrectionOfTheText) {
    Story story(Read("flow.json"));
    story.Continue();
    // The state is taken from the story with the old word and loaded into the one with the new
    // word, so the line that follows has to come from the corrected story.
    Story corrected(Replaced(Read("flow.json"), "^Toll ", "^Fare "));
    corrected.LoadState(story.SaveState());
    corrected.ChooseChoiceIndex(0);
    corrected.Continue();
    EXPECT_EQ(corrected.Continue(), "Fare 3: purse 6, gold 4.\n");
}

}  // namespace
}  // namespace moonvale::ink
