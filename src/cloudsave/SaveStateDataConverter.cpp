/*
 * Turns marked record fields into a map from state key to text, and writes such a map back into
 * the fields. Both exports share one loop and differ only in the mark that they ask for, while
 * writing back goes by the save-state mark alone.
 */
#include "cloudsave/SaveStateDataConverter.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"
#include "platform/sdk/CrashReporter.h"

namespace moonvale {
namespace {

OrvPublicPlayerState Collect(const std::vector<RecordRef>& records, bool FieldMarks::* mark) {
    OrvPublicPlayerState map;
    for (const RecordRef& record : records)
        for (const RecordField& field : record.fields()) {
            const std::string key(field.stateKey());
            // The duplicate check sees only fields that yield text: two fields may share a key as
            // long as one of them is unmarked or empty.
            if (auto text = field.marks.*mark ? field.GetText() : std::nullopt)
                if (!map.emplace(key, std::move(*text)).second)
                    throw std::logic_error("Two fields are saved under the key " + key);
        }
    return map;
}

}  // namespace

OrvPublicPlayerState SaveStateDataConverter::ConvertDataObjectsToDictionary(const std::vector<RecordRef>& dataObjects) {
    return Collect(dataObjects, &FieldMarks::saveState);
}

OrvPublicPlayerState SaveStateDataConverter::ConvertGDPRDataObjectsToDictionary(
    const std::vector<RecordRef>& dataObjects) {
    return Collect(dataObjects, &FieldMarks::gdpr);
}

void SaveStateDataConverter::ConvertDictionaryAndWriteToDataObjects(const OrvPublicPlayerState& data,
                                                                    const std::vector<RecordRef>& dataObjects) {
    for (const RecordRef& record : dataObjects)
        for (const RecordField& field : record.fields()) {
            const auto entry = data.find(std::string(field.stateKey()));
            if (!field.marks.saveState || entry == data.end())
                continue;
            // Caught for each field, so that one unreadable text costs only its own field and the
            // loop goes on to the next.
            try {
                field.SetText(entry->second);
            } catch (const JsonError& failure) {
                Tolva::LogError(fmt::format("Cannot parse [{}:{}] - {}\n{}", entry->first, entry->second,
                                            field.typeName, failure.what()));
                CrashReporter::LogException(failure);
            }
        }
}

}  // namespace moonvale
