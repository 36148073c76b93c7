/*
 * Answers every file with the same error, ignoring its bytes.
 */
#include "save/legacy/LegacyReader.h"

namespace orvak {

Result<LegacyObject> UnreadableLegacySave::Read(std::string_view) const {
    return Error{"this version reads no save of the oldest generation"};
}

}  // namespace orvak
