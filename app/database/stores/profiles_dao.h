#pragma once

#include "app/database/sql/connection.h"
#include "app/database/sql/query.h"
#include "app/models/profile/profile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace database {

// The profiles table. Profiles sort by order key, keyless ones last, then by id; a row that
// cannot be read is left out with a warning.
class ProfilesDao final {
public:
    [[nodiscard]] static Query<std::vector<models::Profile>> all();
    [[nodiscard]] static Query<std::vector<std::int64_t>> customProfileIds();
    [[nodiscard]] static Query<std::vector<std::int64_t>> allIds();
    // The stored profile with that id, or none.
    [[nodiscard]] static Query<std::optional<models::Profile>> byId(std::int64_t id);

    // Each profile with its own order key.
    static void insertAll(Connection& connection, const std::vector<models::Profile>& profiles);
    // The stored profiles become exactly profiles, each keyed by its position.
    static void replaceAll(Connection& connection, const std::vector<models::Profile>& profiles);
    static void upsert(Connection& connection, const models::Profile& profile);

    // The list order in memory: negative, zero or positive.
    [[nodiscard]] static int compare(const models::Profile& a, const models::Profile& b);
};

// The first profile with the id, or null.
[[nodiscard]] const models::Profile* findProfileById(const std::vector<models::Profile>& profiles,
                                                     std::int64_t id);

} // namespace database
