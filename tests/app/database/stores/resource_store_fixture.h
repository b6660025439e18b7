/*
 * Gives each test its own in-memory SQLite database and collects the warnings logged while it
 * runs. The direct connection and the executor get their databases from the same helper, yet these
 * are separate databases: rows written through one are not visible through the other.
 */
#pragma once

#include "app/common/common_print.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace database::testing {

// A fresh in-memory database of the application's schema, with the warnings logged meanwhile.
class ResourceStoreTest : public ::testing::Test {
protected:
    ResourceStoreTest() : connection(openSchema())
    {
        common::commonPrint().setSink([this](const models::Log& log) {
            if (log.logLevel == models::LogLevel::Warning)
                warnings.push_back(log.payload);
        });
    }
    // The sink captures this object, so it has to be cleared before the members are destroyed.
    ~ResourceStoreTest() override { common::commonPrint().setSink({}); }

    static std::unique_ptr<Connection> openSchema()
    {
        auto opened = Connection::open(":memory:");
        // SQLite enforces foreign keys only on connections that turn them on.
        opened->execute("PRAGMA foreign_keys = ON");
        createSchema(*opened);
        return opened;
    }
    static std::unique_ptr<Executor> openExecutor()
    {
        return std::make_unique<Executor>([] { return openSchema(); });
    }

    std::unique_ptr<Connection> connection;
    std::vector<std::string> warnings;
};

} // namespace database::testing
