#pragma once

#include "cloudsave/OrvPublicPlayerState.h"
#include "platform/json/RecordRef.h"

namespace moonvale {

/// Moves the marked fields of records into a state map and back.
struct SaveStateDataConverter {
    /// An empty optional leaves its key out. Throws when two fields claim one key.
    static OrvPublicPlayerState ConvertDataObjectsToDictionary(const std::vector<RecordRef>& dataObjects);
    /// The same for the fields of the player's data export.
    static OrvPublicPlayerState ConvertGDPRDataObjectsToDictionary(const std::vector<RecordRef>& dataObjects);

    /// A field keeps its value when its key is absent or, with an error in the log, when its text does not fit.
    static void ConvertDictionaryAndWriteToDataObjects(const OrvPublicPlayerState& data,
                                                       const std::vector<RecordRef>& dataObjects);
};

}  // namespace moonvale
