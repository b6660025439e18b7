/*
 * Gives each test an open SQLite file in its own temporary folder and gathers log text from two
 * channels into `warnings`. The constructor opens the database and then installs both sinks; the
 * destructor removes them. A test seeds rows through `addProfile`, works on `connection` or on a
 * separate worker, and asks `warned` what was logged.
 */
#pragma once

#include "app/database/app_database.h"
#include "app/database/rows/companion.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/sql/executor.h"

#include "app/common/common_print.h"
#include "app/models/profile/profile_row.h"
#include "app/models/record/damage_log.h"

#include "tests/support/installed_logger.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace database {

// Real database files in a fresh folder, opened as the program opens them, with the warnings
// logged meanwhile collected.
class StoreTest : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    // `folder` is already built here because it is declared before `connection`. The sinks are set
    // after the open, so warnings logged during the open are not collected.
    StoreTest() : connection(openAppDatabase(databasePath("database.sqlite")))
    {
        common::commonPrint().setSink([this](const models::Log& log) {
            if (log.logLevel == models::LogLevel::Warning)
                warnings.push_back(log.payload);
        });
        // Unlike the sink above, this one keeps messages of every severity.
        records::setLogSink([this](records::LogSeverity, std::string_view message) {
            warnings.emplace_back(message);
        });
    }
    ~StoreTest() override
    {
        // Both sinks capture `this`, so they must go before the members they write to.
        common::commonPrint().setSink({});
        records::setLogSink({});
    }

    [[nodiscard]] std::string databasePath(const std::string& name) const
    {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }

    // A worker over a database of its own, apart from connection's.
    std::unique_ptr<Executor> openExecutor()
    {
        const std::string path = databasePath("worker" + std::to_string(++m_workers) + ".sqlite");
        return std::make_unique<Executor>([path] { return openAppDatabase(path); });
    }

    models::Profile addProfile(std::int64_t id,
                               models::ProfileType type = models::ProfileType::Custom,
                               const std::string& label = {})
    {
        // With no label, id 7 becomes "p7".
        models::Profile profile =
            models::Profile::create(id, label.empty() ? "p" + std::to_string(id) : label);
        profile.type = type;
        upsertRow(*connection, Companion::of(models::toRow(profile)));
        return profile;
    }

    [[nodiscard]] bool warned(const std::string& text) const
    {
        for (const std::string& warning : warnings)
            if (warning.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Declared before `connection` so that the database is closed before its folder is removed.
    QTemporaryDir folder{test_support::memoryBackedFolderTemplate()};
    std::unique_ptr<Connection> connection;
    std::vector<std::string> warnings;

private:
    int m_workers = 0;
};

} // namespace database
