#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/json/Json.h"

namespace moonvale {

/// The file operations behind state files. None of them throws: a failure is logged and reported.
class FileHandling {
public:
    template <class T>
    static void SaveObjectToFile(const std::filesystem::path& path, const T& data, bool encode = true,
                                 bool prettyPrint = false) {
        SaveJson(path, ToJson(data, JsonForm::File), encode, prettyPrint);
    }

    /// `defaultObject` when there is no file. One that cannot be read, or that holds none of the record's fields, is
    /// kept aside and counts as missing.
    template <class T>
    static std::optional<T> CreateObjectFromFileIfExists(const std::filesystem::path& path,
                                                         std::optional<T> defaultObject = {}, bool decode = true) {
        LoadJson(path, decode, [&](const Json& json) {
            if constexpr (Record<T>)
                if (!HoldsAFieldOf<T>(json))
                    throw JsonShapeError("It holds none of the record's fields");
            defaultObject = FromJson<T>(json, JsonForm::File);
        });
        return defaultObject;
    }

    /// Whether a file at `path` was kept aside as damaged since the start, or since it was forgotten: what the file
    /// stood for is then unknown, and whoever holds a trustworthy copy should put it back.
    static bool WasKeptAside(const std::filesystem::path& path);
    static void ForgetKeptAside(const std::filesystem::path& path);

    /// Leaves the old content or the new, whatever happens in between.
    static void CreateDirectoryIfDoesntExistAndWriteAllText(const std::filesystem::path& filename,
                                                            std::string_view contents);
    static void DeleteFileIfExists(const std::filesystem::path& path);

    /// How many writes and deletions have failed so far, for a caller that must know whether all of its own succeeded.
    static int failureCount();

    /// Runs before each write or deletion of a state file reaches the disk; what it throws is the failure of that
    /// write. Lets a test fill the disk, or stop the game, at any write it chooses.
    static void SetBeforeDiskChange(std::function<void(const std::filesystem::path&)> check);

    /// A long path as its root, "..." and its end.
    static std::string TrimPath(const std::string& path, std::size_t maxSymbols);

private:
    friend class FileTransaction;

    /// Holds the change back inside a transaction, else hands it to the disk.
    static void Change(const std::filesystem::path& path, std::optional<std::string> content);
    /// Writes, or deletes when there is no content. False when it failed, which has been logged and reported.
    static bool ChangeNow(const std::filesystem::path& path, const std::optional<std::string>& content);
    template <Record T>
    static bool HoldsAFieldOf(const Json& json) {
        bool hasFields = false, holdsOne = false;
        ForEachField<T>([&](std::string_view key, auto, const FieldMarks& marks) {
            if (marks.notInFile)
                return;
            hasFields = true;
            for (const std::string_view fileKey : {key, marks.fileTicksKey, marks.fileKeysKey})
                holdsOne = holdsOne || (!fileKey.empty() && json.is_object() && json.contains(fileKey));
        });
        return holdsOne || !hasFields;
    }

    static void SaveJson(const std::filesystem::path& path, const Json& json, bool encode, bool prettyPrint);
    static void LoadJson(const std::filesystem::path& path, bool decode, const std::function<void(const Json&)>& read);
};

}  // namespace moonvale
