/*
 * Holds the current line as a row of typed pieces and applies the white space rules while they
 * arrive. `Print` splits a text, and `PrintPiece` decides for each part whether it is kept, using
 * the glue and markers already in the row. `Text` and `Tags` are worked out afresh from the pieces
 * on each call, while `TakeString` and `TakeTag` cut off the end of the row from its marker on.
 * Changes to the row raise `revision_`, by which a caller can tell that its last look is out of
 * date.
 */
#include "ink/Output.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "ink/Error.h"

namespace moonvale::ink {
namespace {

constexpr auto None = std::string::npos;

/// Drops blanks at both ends of each line and turns every other run of them into one.
void CollapseBlanks(std::string& text) {
    // Works in place: `length` is the write position and never overtakes the reading, since a
    // blank is written only after one was read. "  a  b \n c " becomes "a b\nc".
    std::size_t length = 0;
    bool blankPending = false;
    for (const char letter : text) {
        if (letter == ' ' || letter == '\t') {
            blankPending = length > 0 && text[length - 1] != '\n';
            continue;
        }
        if (blankPending && letter != '\n')
            text[length++] = ' ';
        blankPending = false;
        text[length++] = letter;
    }
    text.resize(length);
}

/// Separates the line breaks at both ends of a text from its middle, so that the rules can see them.
std::vector<std::string> SplitOuterNewlines(const std::string& text) {
    // Expects at least one line break. "\n\n a b \n" gives "\n", " a b " and "\n": several outer
    // breaks shrink to one, while breaks between words stay inside the middle part. Without any
    // words, only the leading blanks and one break remain.
    const std::size_t firstWord = text.find_first_not_of(" \t\n");
    const std::size_t first = text.find('\n');
    const std::size_t last = text.rfind('\n');
    const std::size_t begin = first < firstWord ? text.rfind('\n', firstWord) + 1 : 0;
    const std::size_t end = firstWord == None ? begin : text.find('\n', text.find_last_not_of(" \t\n"));

    std::vector<std::string> parts;
    if (begin > 0)
        parts = {text.substr(0, first), "\n"};
    parts.push_back(text.substr(begin, end - begin));
    if (firstWord != None && end != None)
        parts.insert(parts.end(), {"\n", text.substr(last + 1)});
    std::erase(parts, "");
    return parts;
}

}  // namespace

// Only a text that is exactly "\n" is a newline, and an empty text counts as blank.
Output::Piece Output::Piece::Of(SharedText text) {
    const Kind kind = *text == "\n"                            ? Kind::Newline
                      : text->find_first_not_of(" \t") == None ? Kind::Blank
                                                               : Kind::Words;
    return {kind, std::move(text)};
}

// Looks back past blanks, glue and whole tags. Words or a marker end the search, so a break before
// an opened string or tag does not count.
bool Output::EndsInNewline() const {
    for (auto piece = pieces_.rbegin(); piece != pieces_.rend(); ++piece) {
        if (piece->kind == Kind::Newline)
            return true;
        if (piece->kind == Kind::Words || piece->isMarker())
            break;
    }
    return false;
}

// The revision goes on rising instead of starting again, so clearing also shows as a change.
void Output::Clear() {
    pieces_.clear();
    openStrings_ = 0;
    ++revision_;
}

void Output::Append(Piece piece) {
    openStrings_ += piece.kind == Kind::BeginString;
    pieces_.push_back(std::move(piece));
    ++revision_;
}

bool Output::Print(const SharedText& text, FunctionStart functionStart) {
    if (text->size() == 1 || text->find('\n') == None)
        return PrintPiece(Piece::Of(text), functionStart);
    bool firstWords = false;
    // Once the function's first words are out, later parts are printed without its start. From
    // "\nHi\n" the first break is swallowed, but the one after "Hi" can stay.
    for (std::string& part : SplitOuterNewlines(*text))
        firstWords |= PrintPiece(Piece::Of(MakeText(std::move(part))), firstWords ? std::nullopt : functionStart);
    return firstWords;
}

bool Output::PrintPiece(Piece piece, FunctionStart functionStart) {
    bool glued = false;
    // The search for waiting glue ends at the start of a string, so glue outside does not act on
    // text inside.
    for (std::size_t i = pieces_.size(); i-- > 0 && !glued;) {
        glued = pieces_[i].kind == Kind::Glue;
        if (pieces_[i].kind == Kind::BeginString) {
            // A string that the function itself builds is not its output.
            if (functionStart && i >= *functionStart)
                functionStart.reset();
            break;
        }
    }

    // Dropped after glue, at a function's start, right after another break, or before any text.
    if (piece.kind == Kind::Newline &&
        (glued || functionStart || EndsInNewline() || std::ranges::none_of(pieces_, &Piece::isText)))
        return false;

    const bool words = piece.kind == Kind::Words;
    // Words use up the glue, so that the next line break counts again. Only glue behind the last
    // marker is removed.
    if (words && glued) {
        const auto sinceMarker = std::find_if(pieces_.rbegin(), pieces_.rend(), std::mem_fn(&Piece::isMarker)).base();
        pieces_.erase(
            std::remove_if(sinceMarker, pieces_.end(), [](const Piece& old) { return old.kind == Kind::Glue; }),
            pieces_.end());
    }
    Append(std::move(piece));
    return words && functionStart;
}

// Removes text from the first break after the last words or marker, but keeps blanks before it.
// "Hello", " ", "\n" becomes "Hello", " " and glue, so a following "world" gives "Hello world".
void Output::Glue() {
    std::size_t firstNewline = pieces_.size();
    for (std::size_t i = pieces_.size(); i-- > 0 && pieces_[i].kind != Kind::Words && !pieces_[i].isMarker();) {
        if (pieces_[i].kind == Kind::Newline)
            firstNewline = i;
    }
    pieces_.erase(std::remove_if(pieces_.begin() + firstNewline, pieces_.end(), std::mem_fn(&Piece::isText)),
                  pieces_.end());
    Append({Kind::Glue});
}

void Output::TrimEnd(std::size_t from) {
    std::size_t begin = pieces_.size();
    while (begin > from && pieces_[begin - 1].kind != Kind::Words)
        --begin;
    const auto kept = std::remove_if(pieces_.begin() + begin, pieces_.end(), std::mem_fn(&Piece::isText));
    // Compared before `erase`, which changes the end; the revision rises only if something is
    // dropped.
    revision_ += kept != pieces_.end();
    pieces_.erase(kept, pieces_.end());
}

std::string Output::TakeString() {
    if (!inString())
        throw Error("A string ends that never began");
    std::size_t marker = pieces_.size() - 1;
    // Needs no lower bound, because `inString` has shown that an open `BeginString` is in the row.
    while (pieces_[marker].kind != Kind::BeginString)
        --marker;
    --openStrings_;
    return TakeSince(marker);
}

std::string Output::TakeTag() {
    const auto marker = std::find_if(pieces_.rbegin(), pieces_.rend(), std::mem_fn(&Piece::isMarker));
    // The nearest marker has to be the tag's own beginning, so a string still open inside the tag
    // is an error too.
    if (marker == pieces_.rend() || marker->kind != Kind::BeginTag)
        throw Error("A tag ends that never began");
    std::string tag = TakeSince(pieces_.rend() - marker - 1);
    CollapseBlanks(tag);
    return tag;
}

std::string Output::TakeSince(std::size_t marker) {
    std::string text;
    const auto begin = pieces_.begin() + marker;
    for (auto piece = begin; piece != pieces_.end(); ++piece) {
        if (piece->isText())
            text += *piece->text;
    }
    // The one-piece tags of older stories belong to the line, wherever they stand.
    pieces_.erase(std::remove_if(begin, pieces_.end(), [](const Piece& piece) { return piece.kind != Kind::WholeTag; }),
                  pieces_.end());
    ++revision_;
    return text;
}

std::string Output::Text() const {
    std::string text;
    bool inTag = false;
    // Blanks are collapsed only after joining, so those on both sides of a left-out tag merge into
    // one.
    for (const Piece& piece : pieces_) {
        if (piece.kind == Kind::BeginTag || piece.kind == Kind::EndTag)
            inTag = piece.kind == Kind::BeginTag;
        else if (!inTag && piece.isText())
            text += *piece.text;
    }
    CollapseBlanks(text);
    return text;
}

std::vector<std::string> Output::Tags() const {
    std::vector<std::string> tags;
    std::string open;
    const auto close = [&] {
        if (open.empty())
            return;
        CollapseBlanks(open);
        tags.push_back(std::exchange(open, {}));
    };

    bool inTag = false;
    for (const Piece& piece : pieces_) {
        if (piece.kind == Kind::BeginTag || piece.kind == Kind::EndTag) {
            // A new tag also closes the one before it, and the call after the loop adds a tag that
            // is still open.
            close();
            inTag = piece.kind == Kind::BeginTag;
        } else if (inTag && piece.isText()) {
            open += *piece.text;
        } else if (!inTag && piece.kind == Kind::WholeTag && !piece.text->empty()) {
            tags.push_back(*piece.text);
        }
    }
    close();
    return tags;
}

}  // namespace moonvale::ink
