#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace test_support {

// What a crash test's next start sees after a kill.
struct AfterKill {
    // The highest save number the child reported done, if any.
    std::optional<int> lastDone;
};

// A crash test: the test binary re-runs its own childTest (a gtest filter) as a child that saves
// into folder over and over, numbering its saves upwards from where the last round stopped,
// and kills it each round. First stepsPerSave + 1 rounds where it kills itself just before one
// of the file steps of a save, or just after the last one: every point between two steps once,
// since such a kill lands on the same point every time. Then randomRounds rounds killed after
// a random delay once it has saved, which reach the points no step marks. After each kill, the
// next start runs the start-up's temporary-file sweep with folder as its data folder, and then
// check. atStart, when given, runs first: what the start-up does before its sweep.
struct CrashRounds {
    QString childTest;
    QString folder;
    int randomRounds = 50;
    int stepsPerSave = 4;
    std::function<void(const AfterKill&)> check;
    std::function<void()> atStart;
};

// The number of random rounds: usual, or what PELAXON_CRASH_ROUNDS asks for a longer battery.
[[nodiscard]] int randomCrashRounds(int usual);

// The template of a crash test's temporary folder: in memory when the system offers a
// memory-backed folder. A kill takes the process, not the machine, so the page cache keeps
// everything it could lose, and the disk flushes of every save, most of such a test's time on a
// disk, cost nothing there; the saves still make every one of their file steps.
[[nodiscard]] QString crashFolderTemplate();

// Runs the rounds; skips the test when the binary's path is not known. Fails the test when a
// temporary file outlives the sweep.
void runCrashRounds(const CrashRounds& rounds);

// The body of the child test: runs save(folder, n) for n counting up from this round's first
// number, telling the parent of each save done, until the parent's kill, or its own just before
// the file step the parent chose. Skips the test when the binary runs as a plain test.
void saveUntilKilled(const std::function<void(const QString& folder, int n)>& save);

// Save number n as a document of size bytes: the number at both ends of a body, so a torn
// or mixed file shows.
[[nodiscard]] QByteArray numberedDocument(int n, int size);
// The number of a whole document, or none for anything else.
[[nodiscard]] std::optional<int> wholeDocumentNumber(const QByteArray& bytes, int size);

// Every file under folder and its subfolders named as a temporary file.
[[nodiscard]] QStringList temporaryFilesUnder(const QString& folder);

} // namespace test_support
