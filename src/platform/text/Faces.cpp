/*
 * Replaces the process's current fontconfig configuration with one that lists only the game's
 * families, then adds system fonts to Qt one family at a time. UseOwn builds that configuration
 * and records the families and characters it covers. Provide checks a text against those records
 * and searches the system's fonts for what is missing, first by family and then by character. Both
 * work on one shared state under its mutex, and Provide does nothing unless UseOwn has succeeded.
 */
#include "platform/text/Faces.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <array>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace moonvale {
namespace {

/// The faces of the theme and of every label's fallbacks (TextBlock.h, Theme.qml), in all their styles.
constexpr std::array OwnFamilies{"Noto Sans", "Noto Serif", "Noto Sans Arabic", "Noto Naskh Arabic",
                                 "Noto Sans Hebrew"};

// The helpers below take this state by reference and do not lock; the caller must hold `mutex`.
// `characters` is null until `isOwn` is set, so it must not be read before that.
struct Known {
    std::mutex mutex;
    bool isOwn = false;
    /// The families the toolkit knows, in lower case.
    std::set<QString> families;
    /// Every character that they draw.
    FcCharSet* characters = nullptr;
    /// Characters already looked for among the system's fonts.
    std::set<char32_t> sought;
    /// The system's configuration, read again once a text asks for something beyond the game's faces.
    FcConfig* system = nullptr;
};

Known& known() {
    static Known instance;
    return instance;
}

// Folder names go into an XML document, where a name such as "R&D" would otherwise make the whole
// configuration malformed.
std::string Escaped(const char* text) {
    std::string escaped;
    for (; *text; ++text) {
        switch (*text) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += *text;
        }
    }
    return escaped;
}

// Takes over `list` and closes it, so the caller must not use it again.
std::string Elements(FcStrList* list, const char* tag) {
    std::string elements;
    while (FcChar8* entry = FcStrListNext(list))
        elements += fmt::format("<{0}>{1}</{0}>", tag, Escaped(reinterpret_cast<const char*>(entry)));
    FcStrListDone(list);
    return elements;
}

/// How the system renders glyphs, such as its hinting, which the toolkit's own text fields follow.
std::string Rendering(FcConfig* system) {
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, OwnFamilies.front(), nullptr);
    // Fontconfig expects both substitutions before a match: the first applies the system's rules,
    // the second fills in what they left unset.
    FcConfigSubstitute(system, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(system, pattern, &result);
    std::string edits;
    if (font) {
        // A property that the matched font does not carry gets no edit, so the toolkit's own
        // default stays in force.
        for (const char* property : {FC_ANTIALIAS, FC_HINTING, FC_AUTOHINT, FC_EMBEDDED_BITMAP})
            if (FcBool value = FcFalse; FcPatternGetBool(font, property, 0, &value) == FcResultMatch)
                edits += fmt::format(R"(<edit name="{}" mode="assign"><bool>{}</bool></edit>)", property,
                                     value ? "true" : "false");
        for (const char* property : {FC_HINT_STYLE, FC_RGBA, FC_LCD_FILTER})
            if (int value = 0; FcPatternGetInteger(font, property, 0, &value) == FcResultMatch)
                edits += fmt::format(R"(<edit name="{}" mode="assign"><int>{}</int></edit>)", property, value);
        FcPatternDestroy(font);
    }
    FcPatternDestroy(pattern);
    return edits.empty() ? "" : R"(<match target="pattern">)" + edits + "</match>";
}

/// The system's font folders and their caches, holding only the game's faces, and of the system's rules only how it
/// renders glyphs.
std::string OwnConfiguration(FcConfig* system) {
    std::string families;
    for (const char* family : OwnFamilies)
        families += fmt::format("<pattern><patelt name=\"family\"><string>{}</string></patelt></pattern>", family);
    // In fontconfig an accepted font wins over a rejection, so rejecting the empty pattern, which
    // matches everything, leaves just the listed families. A rescan interval of 0 turns off the
    // periodic check for changed font files.
    return "<fontconfig>" + Elements(FcConfigGetFontDirs(system), "dir") +
           Elements(FcConfigGetCacheDirs(system), "cachedir") + "<selectfont><acceptfont>" + families +
           "</acceptfont><rejectfont><pattern/></rejectfont></selectfont>" + Rendering(system) +
           "<config><rescan><int>0</int></rescan></config></fontconfig>";
}

void AddCharacters(Known& faces, FcPattern* font) {
    if (FcCharSet* characters = nullptr; FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch) {
        // The union is a new set, so the old one is released once it has been swapped out.
        // `characters` still belongs to `font` and must not be destroyed here.
        FcCharSet* both = FcCharSetUnion(faces.characters, characters);
        FcCharSetDestroy(std::exchange(faces.characters, both));
    }
}

/// Tells the toolkit of the system's font file that `font` describes.
bool AddFromSystem(Known& faces, FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return false;
    // Qt returns -1 for a file it cannot load. The characters are recorded only after a success,
    // so a broken font does not count as covering them.
    if (QFontDatabase::addApplicationFont(QString::fromUtf8(reinterpret_cast<const char*>(file))) < 0) {
        EngineLog::Error("Cannot load the font " + std::string(reinterpret_cast<const char*>(file)));
        return false;
    }
    AddCharacters(faces, font);
    return true;
}

FcConfig* System(Known& faces) {
    // Loading the system's whole font list is slow, so it waits for the first text that needs it
    // and is then kept for later searches.
    if (!faces.system)
        faces.system = FcInitLoadConfigAndFonts();
    return faces.system;
}

bool ProvideFamily(Known& faces, const QString& family) {
    // The name is recorded before the search, so a family that the system lacks is also looked for
    // only once. Lower case makes "Arial" and "arial" the same entry.
    if (family.isEmpty() || !faces.families.insert(family.toLower()).second)
        return false;
    bool isAdded = false;
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr);
    // The listed patterns carry only the properties named here, and AddFromSystem needs both. The
    // pattern names no style, so every file of the family is listed.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_CHARSET, nullptr);
    if (FcFontSet* fonts = FcFontList(System(faces), pattern, objects)) {
        for (int i = 0; i < fonts->nfont; ++i)
            isAdded |= AddFromSystem(faces, fonts->fonts[i]);
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return isAdded;
}

/// The family, in all its styles, that the system would first choose to draw the character in `family`.
bool ProvideCharacter(Known& faces, const QString& family, char32_t character) {
    FcConfig* system = System(faces);
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.constData(), nullptr);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcConfigSubstitute(system, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    QString found;
    FcResult result = FcResultNoMatch;
    // The list is ordered by closeness to the request and is not trimmed. A font can rank high
    // without having the character, so the loop takes the first one whose character set really
    // contains it.
    if (FcFontSet* fonts = FcFontSort(system, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < fonts->nfont && found.isEmpty(); ++i) {
            FcCharSet* characters = nullptr;
            FcChar8* foundFamily = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
                FcCharSetHasChar(characters, character) &&
                FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &foundFamily) == FcResultMatch)
                found = QString::fromUtf8(reinterpret_cast<const char*>(foundFamily));
        }
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    // When no font has the character, `found` is empty and ProvideFamily returns false. It also
    // does so for a family that is already known.
    return ProvideFamily(faces, found);
}

}  // namespace

void Faces::UseOwn() {
    auto& faces = known();
    const std::scoped_lock lock(faces.mutex);
    if (faces.isOwn)
        return;
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (!system)
        return;
    FcConfig* own = FcConfigCreate();
    const std::string configuration = OwnConfiguration(system);
    // The text holds copies of the folder names, so the system's configuration can be released
    // before the text is parsed.
    FcConfigDestroy(system);
    // The steps depend on each other and stop at the first failure. The current configuration and
    // `isOwn` then stay as they were, and the toolkit goes on seeing all the system's fonts.
    if (!FcConfigParseAndLoadFromMemory(own, reinterpret_cast<const FcChar8*>(configuration.c_str()), FcTrue) ||
        !FcConfigBuildFonts(own) || !FcConfigSetCurrent(own)) {
        FcConfigDestroy(own);
        return;
    }
    faces.isOwn = true;
    faces.characters = FcCharSetCreate();
    // The characters come from the fonts actually found, so a missing game font leaves its letters
    // to be searched for in Provide.
    if (FcFontSet* fonts = FcConfigGetFonts(own, FcSetSystem))
        for (int i = 0; i < fonts->nfont; ++i)
            AddCharacters(faces, fonts->fonts[i]);
    for (const char* family : OwnFamilies)
        faces.families.insert(QString(family).toLower());
}

bool Faces::Provide(const QString& family, QStringView text) {
    auto& faces = known();
    const std::scoped_lock lock(faces.mutex);
    if (!faces.isOwn)
        return false;
    bool isAdded = ProvideFamily(faces, family);
    // UCS-4 joins surrogate pairs, so an emoji is looked up as one character. Control characters
    // such as line ends need no glyph and are skipped. The insertion into `sought` comes last, so
    // only missing characters are recorded, and each is searched for once, whatever the family of
    // later texts.
    for (const char32_t character : text.toUcs4())
        if (character >= U' ' && !FcCharSetHasChar(faces.characters, character) &&
            faces.sought.insert(character).second)
            isAdded |= ProvideCharacter(faces, family, character);
    return isAdded;
}

}  // namespace moonvale
