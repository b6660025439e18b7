#pragma once

#include "app/database/rows/row_codec.h"
#include "app/database/schema/table_definition.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace xbpanel {

// One row of the ownership index: which panel user of which edition owns a local profile.
struct XboardProfileIndexV1Data {
    std::int64_t profileId = 0;
    std::string flavorId;
    std::string userIdHash;

    bool operator==(const XboardProfileIndexV1Data&) const = default;
    // {"profileId": 7, "flavorId": "f", "userIdHash": "u"}.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // "XboardProfileIndexV1Data(profileId: 7, flavorId: f, userIdHash: u)".
    [[nodiscard]] std::string toString() const;
};

// "xboard_profile_index_v1": profile_id (the row id), flavor_id, user_id_hash.
[[nodiscard]] const database::TableDefinition& xboardProfileIndexV1Table();

} // namespace xbpanel

namespace database {

// Lets the generic row layer read index rows and build their column maps: a whole row gives all
// three columns, a Companion only the columns set, so that an insert may leave the row id to
// SQLite. Every column is NOT NULL, so a companion column set to NULL fails validation.
template <>
struct RowCodec<xbpanel::XboardProfileIndexV1Data> {
    static const TableDefinition& table() { return xbpanel::xboardProfileIndexV1Table(); }
    static constexpr auto columns()
    {
        using R = xbpanel::XboardProfileIndexV1Data;
        return std::make_tuple(rowColumn("profile_id", &R::profileId),
                               rowColumn("flavor_id", &R::flavorId),
                               rowColumn("user_id_hash", &R::userIdHash));
    }
};

} // namespace database
