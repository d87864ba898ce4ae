/*
 * Converts between tagged text and a list of characters with one style each. ParseMarkup walks the
 * decoded text, lets OpenTags consume what it recognises as a tag, and gives every other character
 * the style in force at that point. WriteMarkup goes the other way and wraps each run of equal
 * style in tags. EscapeMarkup puts a word joiner after "<", and ParseMarkup drops it again, so
 * literal text survives the round trip.
 */
#include "platform/text/Markup.h"

#include <fmt/format.h>

#include <QString>
#include <algorithm>
#include <array>
#include <charconv>

namespace moonvale {
namespace {

/// The word joiner, which has no glyph. After "<" it keeps what follows from being read as a tag.
constexpr char32_t TagBreaker = U'\u2060';
// Counts the characters searched after "<", with the closing ">" among them, so at most 23 can
// stand between the two. A lone "<" in a long text therefore costs only a short search.
constexpr std::size_t LongestTag = 24;
constexpr int LargestSize = 500;

// The values hold red, green, blue and alpha, from the highest byte to the lowest. Names must be
// in lower case, as Apply lowers the tag before the lookup. The array's size must equal the number
// of rows: a spare row would have an empty name, which a colour tag without a value would match.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 22> NamedColors{{
    {"aqua", 0x00ffffff},      {"black", 0x000000ff},    {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},      {"lime", 0x00ff00ff},     {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},
    {"lightblue", 0xadd8e6ff}, {"navy", 0x000080ff},     {"olive", 0x808000ff},   {"orange", 0xffa500ff},
    {"purple", 0x800080ff},    {"red", 0xff0000ff},      {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
    {"white", 0xffffffff},     {"yellow", 0xffff00ff},
}};

std::string ToUtf8(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// The whole text must be a number: "12px", an empty text, a sign or a value beyond 32 bits gives
// no result.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    return error == std::errc{} && end == digits.end() ? std::optional(value) : std::nullopt;
}

std::optional<std::uint32_t> ParseColor(std::string_view value) {
    if (!value.starts_with('#')) {
        const auto* named = std::ranges::find(NamedColors, value, [](const auto& entry) { return entry.first; });
        return named != NamedColors.end() ? std::optional(named->second) : std::nullopt;
    }
    // Three or four digits are a short form in which each digit is doubled: "#f80" becomes
    // "ff8800", then "ff8800ff" with full opacity. Other lengths, such as five digits, do not
    // reach eight and are refused.
    std::string digits;
    for (const char digit : value.substr(1))
        digits.append(value.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";
    return digits.size() == 8 ? ParseNumber(digits, 16) : std::nullopt;
}

/// The tags that are open at a point of the text. Each kind nests on its own, so crossed tags do no harm.
class OpenTags {
public:
    /// Applies what stands between "<" and ">"; false when that is not a tag.
    bool Apply(std::u32string_view inside) {
        std::string tag = QString::fromStdString(ToUtf8(inside)).toLower().toStdString();
        // Quotes are dropped wherever they stand, so a size written as "20" in quotes reads like a
        // bare 20.
        std::erase(tag, '"');
        // The floor of zero keeps a stray closing tag from cancelling a later opening one. Such a
        // tag still counts as applied and vanishes from the text.
        if (tag == "b" || tag == "/b")
            bold_ = std::max(0, bold_ + (tag == "b" ? 1 : -1));
        else if (tag == "i" || tag == "/i")
            italic_ = std::max(0, italic_ + (tag == "i" ? 1 : -1));
        else if (tag == "/size")
            Close(sizes_);
        else if (tag == "/color")
            Close(colors_);
        else if (tag.starts_with("size="))
            return Open(sizes_, ParseNumber(tag.substr(5), 10));
        else if (tag.starts_with("color="))
            return Open(colors_, ParseColor(tag.substr(6)));
        else
            return false;
        return true;
    }

    // The innermost open size and colour win. The size is clamped here: 0 gives 1 and 900 gives
    // 500.
    TextStyle style() const {
        TextStyle style{.bold = bold_ > 0, .italic = italic_ > 0};
        if (!sizes_.empty())
            style.size = static_cast<int>(std::clamp<std::uint32_t>(sizes_.back(), 1, LargestSize));
        if (!colors_.empty())
            style.rgba = colors_.back();
        return style;
    }

private:
    // A value that could not be read opens nothing, and the false result leaves the tag visible as
    // plain text.
    static bool Open(std::vector<std::uint32_t>& values, std::optional<std::uint32_t> value) {
        if (value)
            values.push_back(*value);
        return value.has_value();
    }
    static void Close(std::vector<std::uint32_t>& values) {
        if (!values.empty())
            values.pop_back();
    }

    int bold_ = 0;
    int italic_ = 0;
    std::vector<std::uint32_t> sizes_;
    std::vector<std::uint32_t> colors_;
};

}  // namespace

StyledText ParseMarkup(std::string_view markup) {
    const std::u32string decoded = QString::fromUtf8(markup).toStdU32String();
    const std::u32string_view source = decoded;
    StyledText text;
    OpenTags tags;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == U'<') {
            const auto rest = source.substr(i + 1, LongestTag);
            if (const auto end = rest.find(U'>'); end != rest.npos && tags.Apply(rest.substr(0, end))) {
                // This lands on the ">", and the loop's own step moves past it. For a bold tag at
                // index 0, `end` is 1, `i` becomes 2 and the next character read is at 3.
                i += end + 1;
                continue;
            }
        }
        // Word joiners are dropped everywhere, not only after "<", and carriage returns go too, so
        // Windows line ends become plain ones.
        const bool isEscape = source[i] == TagBreaker;
        if (!isEscape && source[i] != U'\r')
            text.Append(source[i], tags.style());
    }
    return text;
}

std::string WriteMarkup(const StyledText& text) {
    std::string markup;
    for (std::size_t start = 0, end = 0; start < text.characters.size(); start = end) {
        const TextStyle& style = text.styles[start];
        // The first comparison is of a style with itself, so each run holds at least one character
        // and the outer loop advances.
        while (end < text.characters.size() && text.styles[end] == style)
            ++end;
        // Escaping comes before the wrapping, or it would break the tags added below.
        std::string run = EscapeMarkup(ToUtf8(std::u32string_view(text.characters).substr(start, end - start)));
        if (style.italic)
            run = fmt::format("<i>{}</i>", run);
        if (style.bold)
            run = fmt::format("<b>{}</b>", run);
        if (style.size)
            run = fmt::format("<size={}>{}</size>", *style.size, run);
        // The padding to eight digits matters: 0x0000a0ff without its zeros would be "a0ff", which
        // ParseColor would read as the short form of aa00ffff.
        if (style.rgba)
            run = fmt::format("<color=#{:08x}>{}</color>", *style.rgba, run);
        markup += run;
    }
    return markup;
}

std::string StripMarkup(std::string_view markup) { return ToUtf8(ParseMarkup(markup).characters); }

std::string ToUpper(std::string_view text) { return QString::fromUtf8(text).toUpper().toStdString(); }
std::string ToLowerInAnyScript(std::string_view text) { return QString::fromUtf8(text).toLower().toStdString(); }

std::string EscapeMarkup(std::string_view text) {
    std::string markup;
    // Going byte by byte is enough, since in UTF-8 the byte for "<" never occurs inside a longer
    // character.
    for (const char byte : text) {
        markup += byte;
        if (byte == '<')
            markup += ToUtf8({&TagBreaker, 1});
    }
    return markup;
}

}  // namespace moonvale
