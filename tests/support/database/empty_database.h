#pragma once

#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"

#include <memory>

namespace providers_test {

// A fresh in-memory database with the application's schema, checking foreign keys as the
// application's own connection does.
inline std::unique_ptr<database::Executor> emptyDatabase()
{
    return std::make_unique<database::Executor>([] {
        auto connection = database::Connection::open(":memory:");
        connection->execute("PRAGMA foreign_keys = ON");
        database::createSchema(*connection);
        return connection;
    });
}

} // namespace providers_test
