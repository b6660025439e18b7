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
// and kills it each round: half the rounds after a random delay once it has saved, half by
// its own hand just before one of the first stepsPerSave file steps of a save (every step and
// every point between two steps is hit in turn). After each kill, the next start runs the
// temporary-file sweep over folder and then check.
struct CrashRounds {
    QString childTest;
    QString folder;
    int rounds = 100;
    int stepsPerSave = 4;
    // Every round kills at a step instead of half of them: each point of a save is hit once
    // in stepsPerSave + 1 rounds, for writes whose steps are known and few.
    bool killAtStepsOnly = false;
    std::function<void(const AfterKill&)> check;
};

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
