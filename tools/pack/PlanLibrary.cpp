/*
 * Walks a content folder and builds the Plan of packages and built-in resources for it.
 * Planner.Run first plans the assets of all series and notes their books; then, language by
 * language, it plans the texts and the book lists, and from there covers, chapters, stories and
 * calls. That order matters, because chapter manifests are checked against the asset packages
 * planned so far. Pictures and sounds are recorded only as sources with a recipe, while texts are
 * read, checked and stored at once.
 */
#include <fmt/format.h>

#include <regex>
#include <set>

#include "Plan.h"
#include "platform/packages/PackageArchive.h"
#include "platform/packages/PackageName.h"

namespace moonvale::pack {
namespace {

using Recipe = PlannedAsset::Recipe;

const std::string FallbackLanguage = "en";
// The order is the order of preference in WithEnding: an .ogg beats a .wav of the same name.
const std::vector<std::string> SoundEndings{".ogg", ".wav", ".mp3"};
const Json CaptionsShape{{"captions", Json::array({{{"start", 0.0}, {"text", ""}}})}};
const std::vector<std::string> PictureEndings{".svg", ".png", ".jpg"};

const Json TextList = Json::array({""});
const Json FirstVersion{{"major", 1}, {"minor", 0}, {"patch", 0}};

/// The lists of a chapter manifest, with the package that each entry names: {0} series, {1} book, {2} entry.
const std::vector<std::pair<std::string, std::string>> ChapterLists{{"characterStoryIdNames", "{0}/characters/{2}.hd"},
                                                                    {"backgrounds", "{0}/backgrounds/{2}"},
                                                                    {"musicTracks", "{0}/music/{2}"},
                                                                    {"phenotypes", "{0}/phenotypes/{2}.hd"},
                                                                    {"haircuts", "{0}/book{1}/haircuts/{2}.hd"},
                                                                    {"outfits", "{0}/book{1}/outfits/{2}.hd"},
                                                                    {"showItems", "{0}/items/{2}.hd"},
                                                                    {"cards", "{0}/book{1}/cards/{2}.sd"}};

PlannedAsset Text(std::string name, const Json& json) {
    return {Recipe::Given, std::move(name), std::string(PackedAsset::Text), json.dump()};
}

PlannedAsset Sound(const Path& file) { return {Recipe::Sound, file.stem(), std::string(PackedAsset::Audio), {}, file}; }

/// The first of `stem` + ending that exists; else the first of them.
Path WithEnding(const Path& stem, const std::vector<std::string>& endings) {
    // += appends to the path without a separator and leaves dots in the name alone. When nothing
    // exists, the path with the first ending still lets an error message say which file was looked
    // for.
    for (const std::string& ending : endings)
        if (exists(Path(stem) += ending))
            return Path(stem) += ending;
    return Path(stem) += endings.front();
}

// One numbered book folder of a series. Series and number together form the beginning of its
// package names.
struct Book {
    Path folder;
    std::string series;
    int number = 0;

    // For book 2 of a series "rose", "cards/" gives "rose/book2/cards/".
    std::string Package(const std::string& rest) const { return fmt::format("{}/book{}/{}", series, number, rest); }
    // The choice is made file by file, so a language may translate some files and take the rest
    // from English. The result may not exist either; callers check that where the file is
    // optional.
    Path Localized(const std::string& language, const Path& file) const {
        return exists(folder / language / file) ? folder / language / file : folder / FallbackLanguage / file;
    }
};

// Collects the plan in its members while it walks the folder. Run moves the plan out at the end,
// so a planner is good for one run.
class Planner {
public:
    explicit Planner(Path content) : content_(std::move(content)) {}

    Plan Run() {
        if (!is_directory(content_))
            throw ContentError(content_, "is not a folder");
        // These defaults also serve as the shape for library.json. update replaces whole top-level
        // values, so an "excludedLanguages" in the file takes the place of both lists here, not of
        // one.
        Json settings{{"minimumClientVersion", FirstVersion},
                      {"generationDate", 1},
                      {"excludedLanguages", {{"android", Json::array()}, {"ios", Json::array()}}},
                      {"shipped", TextList}};
        if (exists(content_ / "library.json"))
            settings.update(ReadObject(content_ / "library.json", settings));
        plan_.shipped = settings["shipped"];

        // A set, so that English is present from the start and appears once even when it has a
        // folder too.
        std::set<std::string> languages{FallbackLanguage};
        for (const Path& folder : Subfolders(content_ / "texts"))
            languages.insert(folder.filename());
        // Must be finished before the loop over languages: AddBookList goes through books_, and
        // ReadChapterManifest looks its assets up in plan_.packages.
        for (const Path& folder : Subfolders(content_ / "series"))
            AddSeries(folder);
        for (const std::string& language : languages) {
            AddTexts(language, settings["generationDate"]);
            AddBookList(language);
        }

        Json bookIds = Json::array();
        // These ids join series and number, as in "rose2", unlike the "bookId" of book entries and
        // manifests, which is the series alone.
        for (const Book& book : books_)
            bookIds.push_back(book.series + std::to_string(book.number));
        AddSingleText("all_presented_books", {{"books", bookIds}});
        AddSingleText("critically_minimum_client_version", {{"version", settings["minimumClientVersion"]}});
        AddSingleText("available_languages", {{"languages", languages}});
        // The language list and the text tables go into the plan twice, as packages and as
        // built-in resources, and both copies come from the same data.
        plan_.resources["LanguageBundles/available_languages"] = Json{{"languages", languages}}.dump();
        plan_.resources["excluded_languages"] = settings["excludedLanguages"].dump();
        // Both files are optional; without them the plan has no resource of that name.
        for (const char* file : {"GDPR/quorvell_gdpr.html", "sounds/ringtone.ogg"})
            if (exists(content_ / file))
                plan_.resources[file] = ReadFile(content_ / file);
        return std::move(plan_);
    }

private:
    // Names are built from folder and file names, so they are checked here, and origin tells the
    // author of the content where to look. A package planned again under the same name replaces
    // the earlier one.
    void Add(const Path& origin, const std::string& name, PlannedPackage package) {
        if (!IsPackageName(name) || name.ends_with(".manifest"))
            throw ContentError(origin, "\"" + name + "\" cannot be a package name: use letters, digits, _ and -");
        plan_.packages[name] = std::move(package);
    }

    // Skips the check in Add, since the callers pass fixed names.
    void AddSingleText(const std::string& name, const Json& json) { plan_.packages[name] = {Text(name, json)}; }

    // Subfolders without an asset.json are passed over silently. The prefixes and endings that
    // callers give must agree with the patterns in ChapterLists, or the chapter manifests will not
    // find these packages.
    void AddAssets(const Path& folder, const std::string& prefix, const char* ending, const char* type) {
        for (const Path& asset : Subfolders(folder))
            if (exists(asset / "asset.json"))
                Add(asset, prefix + asset.filename().string() + ending, PlanAsset(content_, asset, type));
    }

    void AddTexts(const std::string& language, const Json& generationDate) {
        std::map<std::string, Path> origins;
        // Parallel lists: the text at an index of values belongs to the key at the same index of
        // keys, so both must grow together.
        Json keys = Json::array(), values = Json::array();
        for (const Path& file : Files(content_ / "texts" / language, {".json"})) {
            const Json texts = ReadObject(file);
            for (const auto& [key, text] : texts.items()) {
                if (!text.is_string())
                    throw ContentError(file, "the value of \"" + key + "\" is not a text");
                // emplace leaves an existing entry alone, so on a duplicate origins still holds
                // the file that defined the key first. Keys must be unique across all files of a
                // language.
                if (!origins.emplace(key, file).second)
                    throw ContentError(file, "\"" + key + "\" is already defined in " + origins[key].string());
                keys.push_back(key);
                values.push_back(text);
            }
        }
        const Json table{
            {"generationDate", generationDate}, {"_localizationKeys", keys}, {"_localizationValues", values}};
        Add(content_ / "texts" / language, "localization/" + language, {Text(language, table)});
        plan_.resources["LanguageBundles/" + language] = table.dump();

        if (const Path tips = content_ / "tips" / (language + ".json"); exists(tips))
            plan_.resources["LanguageTips/" + language] = ReadObject(tips, {{"tips", TextList}}).dump();
    }

    void AddSeries(const Path& folder) {
        const std::string series = folder.filename();
        AddAssets(folder / "backgrounds", series + "/backgrounds/", "", "BackgroundSet");
        AddAssets(folder / "characters", series + "/characters/", ".hd", "NpcAsset");
        AddAssets(folder / "phenotypes", series + "/phenotypes/", ".hd", "FullPlayerAsset");
        AddAssets(folder / "items", series + "/items/", ".hd", "ShowItemAsset");
        for (const Path& track : Files(folder / "music", SoundEndings))
            Add(track, series + "/music/" + track.stem().string(), {Sound(track)});

        // Accepts book1 to book9999. Names such as "book01" or "book10000" are passed over like
        // other folders, and the limit of four digits keeps std::stoi within range.
        static const std::regex bookFolder("book([1-9][0-9]{0,3})");
        for (const Path& path : Subfolders(folder)) {
            // Has to be a variable of its own, because match keeps iterators into it.
            const std::string name = path.filename();
            std::smatch match;
            if (!std::regex_match(name, match, bookFolder))
                continue;
            // The reference holds only until the next emplace_back may move the books, so it must
            // not be kept beyond this round of the loop.
            const Book& book = books_.emplace_back(Book{path, series, std::stoi(match[1])});
            AddAssets(path / "cards", book.Package("cards/"), ".sd", "CardAsset");
            AddCloset(book, "haircut", "PlayerHaircutAsset");
            AddCloset(book, "outfit", "PlayerOutfitAsset");
        }
    }

    // The kind gives both the folder and the key of the rows: "haircut" leads to "haircuts" and
    // "haircutSetMappings".
    void AddCloset(const Book& book, const std::string& kind, const char* type) {
        const Path folder = book.folder / (kind + "s");
        const std::string rows = kind + "SetMappings", prefix = book.Package(kind + "s/");
        AddAssets(folder, prefix, ".hd", type);

        const Json row{{"id", ""},           {"style", ""},        {"isInStarterPack", false},
                       {"isDefault", false}, {"isSpecial", false}, {"belongsToSets", TextList}};
        const Json replacement{{"oldValue", ""}, {"newValue", ""}};
        // Without a manifest.json the package is still planned, with empty lists. Its name ends in
        // "/manifest", which Add lets through; it refuses only ".manifest".
        Json manifest{{"bookId", book.series}, {rows, Json::array()}, {"replaceIdMappings", Json::array()}};
        if (exists(folder / "manifest.json"))
            manifest.update(ReadObject(folder / "manifest.json", {{rows, Json::array({row})},
                                                                  {"replaceIdMappings", Json::array({replacement})}}));
        Add(folder, prefix + "manifest", {Text("manifest", manifest)});
    }

    // Plans one language's list of all books and, along the way, the localized packages of their
    // released chapters. The entries are gathered first and put at the front of the list once the
    // loop is done.
    void AddBookList(const std::string& language) {
        PlannedPackage list;
        Json entries = Json::array();
        for (const Book& book : books_) {
            const Json entry = ReadBookEntry(book, language);
            entries.push_back(entry);
            AddCovers(book, language);

            const int released = entry.value("availableChapters", 0);
            // Goes one chapter past the released ones. With 3 released, chapter 4 may add its info
            // and its manifest if those files exist, but no story and no calls.
            for (int chapter = 1; chapter <= released + 1; ++chapter) {
                const std::string number = std::to_string(chapter);
                const std::string stem = fmt::format("{}_book{}_", book.series, book.number);
                if (const Path file = book.Localized(language, number + "/info.json"); exists(file)) {
                    Json info = ReadObject(file, {{"description", ""}, {"version", FirstVersion}});
                    info["language"] = language;
                    list.push_back(Text(stem + "chapter_info_" + number, info));
                }
                const Path file = book.folder / "chapters" / (number + ".json");
                // Only the unreleased chapter may lack its manifest; a released one goes on to be
                // read regardless.
                if (chapter > released && !exists(file))
                    continue;
                const Json manifest = ReadChapterManifest(book, chapter, file);
                list.push_back(Text(stem + "manifest_" + number, manifest));
                if (chapter <= released) {
                    AddStory(book, language, number);
                    // The manifest is const here, so [] needs the key to exist;
                    // ReadChapterManifest guarantees that by adding an empty list. The calls do
                    // not depend on the current language, so later rounds replace these packages
                    // with equal ones.
                    AddCalls(book, number, file, manifest["audioCalls"]);
                }
            }
        }
        list.insert(list.begin(), Text("book_list.json", {{"books", entries}, {"bookListGroups", Json::array()}}));
        Add(content_ / "texts" / language, "lobby_book_lists/" + language, std::move(list));
    }

    static Json ReadBookEntry(const Book& book, const std::string& language) {
        static const Json shape{{"lobbyBookName", ""},
                                {"previewBookName", ""},
                                {"availableChapters", 0},
                                {"isFullyReleased", false},
                                {"updateDay", ""},
                                {"isNew", false},
                                {"nextBookInSeries", ""},
                                {"belongsToGroups", TextList},
                                {"orderInGroups", Json::array({0})}};
        // The book's own file comes first, and the values of the localized one then win key by
        // key. If the language has no book.json, the English one is laid over it instead.
        Json entry = ReadObject(book.folder / "book.json", shape);
        if (const Path titles = book.Localized(language, "book.json"); exists(titles))
            entry.update(ReadObject(titles, shape));
        // A missing list reads as null and is refused like an empty one.
        if (entry["orderInGroups"].empty())
            throw ContentError(book.folder / "book.json", "\"orderInGroups\" must give the book's place in the lobby");
        // Set last, so that the folder names decide which book this is, whatever the files say.
        entry["bookId"] = book.series;
        entry["bookInSeries"] = book.number;
        return entry;
    }

    void AddCovers(const Book& book, const std::string& language) {
        PlannedPackage covers;
        // Covers do not fall back to English but to a folder shared by all languages. The sprite
        // is called "horizontal.png" even when its source is an SVG or a JPEG.
        for (const std::string name : {"horizontal", "loading"}) {
            Path source = WithEnding(book.folder / language / "covers" / name, PictureEndings);
            if (!exists(source))
                source = WithEnding(book.folder / "covers" / name, PictureEndings);
            covers.push_back({Recipe::Picture, name + ".png", std::string(PackedAsset::Picture), {}, source});
        }
        Add(book.folder, book.Package("localized/" + language + "/lobby_covers.sd"), std::move(covers));
    }

    Json ReadChapterManifest(const Book& book, int chapter, const Path& file) const {
        const Json call{{"bundle", ""}, {"languages", TextList}};
        Json shape{
            {"version", FirstVersion}, {"requiredAppVersion", FirstVersion}, {"audioCalls", Json::array({call})}};
        // Adds a list of texts to the shape for every kind of asset, so a new row in ChapterLists
        // is both accepted and checked without further changes.
        for (const auto& list : ChapterLists)
            shape[list.first] = TextList;

        Json manifest = ReadObject(file, shape);
        // update overwrites the identity of the chapter, while the emplace calls below only fill
        // in lists that the file leaves out.
        manifest.update({{"bookId", book.series}, {"bookInSeries", book.number}, {"chapterNumber", chapter}});
        manifest.emplace("audioCalls", Json::array());
        for (const auto& [list, package] : ChapterLists) {
            manifest.emplace(list, Json::array());
            // Turns an entry into its package name: "ball" among the outfits of book 2 of "rose"
            // must have been planned as "rose/book2/outfits/ball.hd". fmt::runtime is needed
            // because the pattern is not known at compile time.
            for (const std::string name : manifest[list])
                if (!plan_.packages.contains(fmt::format(fmt::runtime(package), book.series, book.number, name)))
                    throw ContentError(file, "\"" + list + "\" names \"" + name + "\", which the library lacks");
        }
        return manifest;
    }

    void AddStory(const Book& book, const std::string& language, const std::string& chapter) {
        const Path storyFile = book.Localized(language, chapter + "/story.json");
        // Parsed only to check it; the package gets the text of the file instead.
        const Json story = ReadObject(storyFile);
        if (!story.contains("inkVersion") || !story.contains("root"))
            throw ContentError(storyFile, "is not a compiled story");
        // As written: the runtime tells 2.0 from 2 and reads keys in their order.
        std::string text = ReadFile(storyFile);
        // Drops whatever precedes the object, such as a byte order mark. The brace is certain to
        // be there, since the file has just been read as an object.
        text.erase(0, text.find('{'));
        Add(storyFile, book.Package("localized/" + language + "/chapters/" + chapter),
            {{Recipe::Given, "story", std::string(PackedAsset::Text), std::move(text)}});

        const Path namesFile = book.Localized(language, chapter + "/names.json");
        const Json names = ReadObject(namesFile, {{"stageNameIds", TextList}, {"displayNames", TextList}});
        // The two lists are compared by length, and a missing one counts as 0. Two ids with three
        // display names pass; three ids with two do not.
        if (names.value("displayNames", Json()).size() < names.value("stageNameIds", Json()).size())
            throw ContentError(namesFile, "has fewer \"displayNames\" than \"stageNameIds\"");
        Add(namesFile, book.Package("localized/" + language + "/names/" + chapter), {Text("names", names)});
    }

    // Plans one package per call and language, with the recording and, if there are some, its
    // captions. A "ring" in chapter 3 of book 2 of "rose" gives "rose/book2/chapter3/de/ring" for
    // German.
    void AddCalls(const Book& book, const std::string& chapter, const Path& manifestFile, const Json& calls) {
        for (const Json& call : calls) {
            const std::string bundle = call.value("bundle", "");
            for (const std::string language : call.value("languages", Json::array())) {
                // A language without a recording of its own plays the English one, with captions in its own words.
                Path clip = WithEnding(book.folder / language / chapter / bundle, SoundEndings);
                if (!exists(clip))
                    clip = WithEnding(book.folder / FallbackLanguage / chapter / bundle, SoundEndings);
                // Neither language has the recording, so clip now names the English file with the
                // first ending, which the message shows as the one expected.
                if (!exists(clip))
                    throw ContentError(manifestFile, "\"audioCalls\" names \"" + bundle +
                                                         "\", which the library lacks: " + clip.string());
                PlannedPackage package{Sound(clip)};
                // Looked up apart from the clip, so the language of the captions may differ from
                // that of the recording. Without captions the package holds the sound alone.
                if (const Path captions = book.Localized(language, chapter + "/" + bundle + ".json"); exists(captions))
                    package.push_back(Text("captions", ReadObject(captions, CaptionsShape)));
                Add(manifestFile, book.Package("chapter" + chapter + "/" + language + "/" + bundle),
                    std::move(package));
            }
        }
    }

    Path content_;
    Plan plan_;
    // Filled by AddSeries and read by AddBookList and Run, so it must be complete before either
    // goes through it.
    std::vector<Book> books_;
};

}  // namespace

Plan PlanLibrary(const Path& content) { return Planner(content).Run(); }

}  // namespace moonvale::pack
