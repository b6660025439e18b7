#pragma once

#include "app/database/sql/database_codes.h"
#include "app/models/record/coded_exception.h"

#include <string>

namespace database {

// A failed database operation, coded from database::codes, or common's "disk_full" for a full
// disk; the message says what failed and SQLite's own text. A "database_damaged" failure names the
// file in its details' "file".
class DatabaseException final : public records::CodedException {
public:
    DatabaseException(const records::CodeEntry& code, const std::string& message,
                      std::optional<records::Json> details = std::nullopt)
        : CodedException(message, code, message, std::move(details))
    {}

    // The damaged file, where the failure is "database_damaged".
    [[nodiscard]] std::optional<std::string> file() const
    {
        if (!details() || !details()->is_object() || !details()->contains("file"))
            return std::nullopt;
        const records::Json& file = details()->at("file");
        return file.is_string() ? std::optional<std::string>(file.get<std::string>())
                                : std::nullopt;
    }
};

} // namespace database
