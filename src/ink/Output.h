#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ink/Value.h"

namespace moonvale::ink {

/// What the story has printed for the current line, with ink's rules for glue, white space, strings and tags.
class Output {
public:
    enum class Kind : std::uint8_t { Words, Blank, Newline, Glue, BeginString, BeginTag, EndTag, WholeTag };

    struct Piece {
        Kind kind;
        SharedText text;

        static Piece Of(SharedText text);
        bool isText() const { return kind <= Kind::Newline; }
        bool isMarker() const { return kind >= Kind::BeginString && kind <= Kind::EndTag; }
    };

    /// Where the output of the running function starts, while it has printed nothing but white space.
    using FunctionStart = std::optional<std::size_t>;

    const std::vector<Piece>& pieces() const { return pieces_; }
    /// Changes whenever the pieces may have.
    std::size_t revision() const { return revision_; }
    /// Whether text is being collected into a string value rather than into the line.
    bool inString() const { return openStrings_ > 0; }
    bool EndsInNewline() const;

    void Clear();
    /// Adds a piece as it is.
    void Append(Piece piece);
    /// Adds text, dropping the line breaks that glue, a function's start or an empty line swallow.
    /// Returns true when it was the function's first words.
    bool Print(const SharedText& text, FunctionStart functionStart);
    /// Joins what came before to what comes next.
    void Glue();
    /// Drops the white space that a returning function printed last.
    void TrimEnd(std::size_t from);

    /// Removes and returns the text since the last `BeginString`.
    std::string TakeString();
    /// Removes and returns the text since the last `BeginTag`.
    std::string TakeTag();

    std::string Text() const;
    std::vector<std::string> Tags() const;

private:
    bool PrintPiece(Piece piece, FunctionStart functionStart);
    std::string TakeSince(std::size_t marker);

    std::vector<Piece> pieces_;
    std::size_t openStrings_ = 0;
    std::size_t revision_ = 0;
};

}  // namespace moonvale::ink
