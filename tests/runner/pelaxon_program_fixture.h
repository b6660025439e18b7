#pragma once

#include "tests/support/await_task.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace runner_test {

// The program as the README starts it, in folders of its own: a fresh home whose data and
// configuration folders are temporary, and the settings recording the disclaimer as accepted.
class PelaxonProgramFixture : public ::testing::Test {
protected:
    PelaxonProgramFixture()
    {
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        useScreen(1920, 1080);
        environment.insert("HOME", home.path());
        for (const char* folder :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(folder, home.filePath(folder));
        QDir(home.path()).mkpath("XDG_RUNTIME_DIR");
        QFile::setPermissions(home.filePath("XDG_RUNTIME_DIR"), QFileDevice::ReadOwner |
                                                                    QFileDevice::WriteOwner |
                                                                    QFileDevice::ExeOwner);
        // A helper root of its own with no helper in it: the core is started directly.
        environment.insert("OMBREL_HELPER_ROOT", home.filePath("helper"));
    }

    // One screen of the offscreen platform, `width` × `height` device pixels: its own default
    // is smaller than the window a desktop opens.
    void useScreen(int width, int height)
    {
        const nlohmann::json configuration = {
            {"screens", {{{"name", "OffscreenScreen"}, {"width", width}, {"height", height}}}}};
        const QString file = home.filePath("offscreen-screens.json");
        test_support::writeFile(file, QByteArray::fromStdString(configuration.dump()));
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + file);
    }

    [[nodiscard]] QString dataFolder() const
    {
        return home.filePath("XDG_DATA_HOME/Ombrel/Pelaxon");
    }

    // The stored settings: the disclaimer accepted, and whatever else is given.
    void writeSettings(nlohmann::json config = nlohmann::json::object())
    {
        config["appSettingProps"]["acceptedDisclaimerVersion"] = 1;
        const nlohmann::json stored = {{"pelaxon.version", 1},
                                       {"pelaxon.upgradeVersion", 4},
                                       {"pelaxon.config", config.dump()}};
        test_support::writeFile(dataFolder() + "/shared_preferences.json",
                                QByteArray::fromStdString(stored.dump()));
    }
    void acceptDisclaimer() { writeSettings(); }
    // Merges changes into the stored settings, keeping whatever else the program stored beside
    // them (the panel's session among it).
    void updateSettings(const nlohmann::json& changes)
    {
        const QString path = dataFolder() + "/shared_preferences.json";
        nlohmann::json stored = nlohmann::json::parse(readFile(path).toStdString());
        nlohmann::json config =
            nlohmann::json::parse(stored.at("pelaxon.config").get<std::string>());
        config.merge_patch(changes);
        stored["pelaxon.config"] = config.dump();
        test_support::writeFile(path, QByteArray::fromStdString(stored.dump()));
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setProcessEnvironment(environment);
        process->start(PELAXON_PROGRAM, arguments);
        EXPECT_TRUE(process->waitForStarted());
        return process;
    }

    // Runs to the end; the exit code, or -1 when it did not end in time.
    int run(const QStringList& arguments, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        auto process = start(arguments);
        const bool ended = process->waitForFinished(int(limit.count() * 1000));
        output = process->readAllStandardOutput();
        errors = output;
        if (!ended) {
            process->kill();
            process->waitForFinished();
            return -1;
        }
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -2;
    }

    [[nodiscard]] static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Stand-in cores whose environment names this test's folders.
    [[nodiscard]] int coresOfThisRun() const
    {
        int cores = 0;
        const QByteArray marker = "XDG_DATA_HOME=" + home.filePath("XDG_DATA_HOME").toUtf8();
        for (const QFileInfo& entry : QDir("/proc").entryInfoList(QDir::Dirs)) {
            if (QFileInfo(entry.filePath() + "/exe").symLinkTarget().endsWith("/OmbrelCore")) {
                QFile environ(entry.filePath() + "/environ");
                if (environ.open(QIODevice::ReadOnly) &&
                    environ.readAll().split('\0').contains(marker))
                    ++cores;
            }
        }
        return cores;
    }

    // The settings and the database hold subscription addresses with their tokens.
    void expectOnlyTheUserReadsTheSecrets() const
    {
        using std::filesystem::perms;
        const auto mode = [](const QString& path) {
            return std::filesystem::status(path.toStdString()).permissions() & perms::all;
        };
        EXPECT_EQ(mode(dataFolder()), perms::owner_all);
        for (const char* file : {"/shared_preferences.json", "/database.sqlite"}) {
            SCOPED_TRACE(file);
            ASSERT_TRUE(QFileInfo::exists(dataFolder() + file));
            EXPECT_EQ(mode(dataFolder() + file), perms::owner_read | perms::owner_write);
        }
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QByteArray output;
    QByteArray errors;
};

} // namespace runner_test
