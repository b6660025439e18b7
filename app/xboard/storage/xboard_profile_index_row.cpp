/*
 * Gives an index row its text and JSON forms and defines the table that stores it.
 */
#include "app/xboard/storage/xboard_profile_index_row.h"

namespace xbpanel {

std::string XboardProfileIndexV1Data::toString() const
{
    return "XboardProfileIndexV1Data(profileId: " + std::to_string(profileId) +
           ", flavorId: " + flavorId + ", userIdHash: " + userIdHash + ")";
}

nlohmann::ordered_json XboardProfileIndexV1Data::toJson() const
{
    return {{"profileId", profileId}, {"flavorId", flavorId}, {"userIdHash", userIdHash}};
}

// The static is built once, on the first call, and lives to the end of the program, so callers may
// keep its address. profile_id is the key that ON CONFLICT (profile_id) in reserve relies on.
const database::TableDefinition& xboardProfileIndexV1Table()
{
    using database::ColumnDefinition;
    using database::Nullable;
    using database::SqlType;
    static const database::TableDefinition table{
        "xboard_profile_index_v1",
        {ColumnDefinition{"profile_id", SqlType::Integer, Nullable::No, std::nullopt, std::nullopt},
         ColumnDefinition{"flavor_id", SqlType::Text, Nullable::No, std::nullopt, std::nullopt},
         ColumnDefinition{"user_id_hash", SqlType::Text, Nullable::No, std::nullopt, std::nullopt}},
        {"profile_id"},
    };
    return table;
}

} // namespace xbpanel
