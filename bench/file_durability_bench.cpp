#include "app/common/safe_file_write.h"
#include "app/common/temporary_file_name.h"
#include "app/settings/temporary_file_sweep.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// What durability costs. The start-up sweep over a data folder of 1,000 profiles and 100
// leftovers against a bare listing of the same folders that removes the same leftovers; a 1 MB
// profile save through the safe writer against a bare write and rename of the same bytes.
// Folders are made beside the working directory, so that the flushes reach a real disk rather
// than a memory file system.
namespace {

constexpr int kProfiles = 1000;
constexpr int kLeftovers = 100;
constexpr qsizetype kProfileSize = 1 << 20;

// A fresh folder under the working directory; the temporary folder may live in memory.
QString onDisk()
{
    return QDir::currentPath() + "/file_durability_bench-XXXXXX";
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("Cannot write " + path.toStdString());
}

void makeProfiles(const QString& home)
{
    QDir().mkpath(home + "/profiles");
    QDir().mkpath(home + "/providers/rules");
    for (int id = 1; id <= kProfiles; ++id)
        writeBytes(home + "/profiles/" + QString::number(id) + ".yaml", "proxies: []\n");
}

// Leftovers of an earlier run, spread over both folders.
void makeLeftovers(const QString& home, const QDateTime& changed)
{
    for (int i = 0; i < kLeftovers; ++i) {
        const QString folder = home + (i % 2 ? "/profiles/" : "/providers/rules/");
        const QString path = common::temporaryPathFor(folder + QString::number(i) + ".yaml");
        writeBytes(path, "half");
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) ||
            !file.setFileTime(changed, QFileDevice::FileModificationTime))
            throw std::runtime_error("Cannot date " + path.toStdString());
    }
}

void BM_StartupSweep(benchmark::State& state)
{
    const QTemporaryDir home(onDisk());
    makeProfiles(home.path());
    const QDateTime start = QDateTime::currentDateTime();
    for (auto _ : state) {
        state.PauseTiming();
        makeLeftovers(home.path(), start.addSecs(-60));
        state.ResumeTiming();
        if (settings::sweepTemporaryFiles({home.path()}, start) != kLeftovers)
            state.SkipWithError("the sweep missed leftovers");
    }
}
BENCHMARK(BM_StartupSweep)->Unit(benchmark::kMicrosecond);

// The same sweep done bare: list the folders, and remove each file bearing the mark that was
// last changed before the start.
void BM_BareListingAndRemoval(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const QTemporaryDir home(onDisk());
    makeProfiles(home.path());
    const QDateTime start = QDateTime::currentDateTime();
    const std::string mark = QString(common::kTemporaryFileMark).toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        makeLeftovers(home.path(), start.addSecs(-60));
        const auto before = fs::file_time_type::clock::now();
        state.ResumeTiming();
        std::vector<fs::path> leftovers;
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(home.path().toStdString())) {
            if (entry.is_regular_file() &&
                entry.path().filename().string().find(mark) != std::string::npos &&
                entry.last_write_time() < before)
                leftovers.push_back(entry.path());
        }
        for (const fs::path& leftover : leftovers)
            fs::remove(leftover);
        if (leftovers.size() != std::size_t(kLeftovers))
            state.SkipWithError("the bare sweep missed leftovers");
    }
}
BENCHMARK(BM_BareListingAndRemoval)->Unit(benchmark::kMicrosecond);

void BM_SafeProfileSave(benchmark::State& state)
{
    const QTemporaryDir home(onDisk());
    const QByteArray profile(kProfileSize, 'p');
    const QString path = home.filePath("profiles/1.yaml");
    for (auto _ : state)
        common::writeFileSafely(path, profile);
    state.SetBytesProcessed(state.iterations() * kProfileSize);
}
BENCHMARK(BM_SafeProfileSave)->Unit(benchmark::kMillisecond);

void BM_BareWriteAndRename(benchmark::State& state)
{
    const QTemporaryDir home(onDisk());
    QDir().mkpath(home.filePath("profiles"));
    const QByteArray profile(kProfileSize, 'p');
    const QString path = home.filePath("profiles/1.yaml");
    for (auto _ : state) {
        writeBytes(path + ".new", profile);
        std::filesystem::rename((path + ".new").toStdString(), path.toStdString());
    }
    state.SetBytesProcessed(state.iterations() * kProfileSize);
}
BENCHMARK(BM_BareWriteAndRename)->Unit(benchmark::kMillisecond);

} // namespace
