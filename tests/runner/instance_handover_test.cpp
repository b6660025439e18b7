#include "runner/instance_handover.h"

#include "tests/support/await_task.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <QtConcurrent>

#include <gtest/gtest.h>

namespace runner {
namespace {

QString uniqueName()
{
    return QStringLiteral("pelaxon-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// The second launch blocks while it waits for the answer, so it runs on a worker and the
// running instance answers from the event loop.
bool forwardFromAnotherThread(const QString& name, const QStringList& arguments)
{
    QFuture<bool> forwarded =
        QtConcurrent::run([name, arguments] { return InstanceHandover::forward(name, arguments); });
    test_support::processUntil([&] { return forwarded.isFinished(); });
    return forwarded.result();
}

TEST(InstanceHandover, HandsTheArgumentsToTheRunningInstanceOnly)
{
    const QString name = uniqueName();
    EXPECT_FALSE(InstanceHandover::forward(name, {"a"})) << "nobody runs yet";

    QStringList received;
    InstanceHandover running(name, [&](const QStringList& arguments) { received = arguments; });
    ASSERT_TRUE(running.listen());
    EXPECT_TRUE(forwardFromAnotherThread(name, {"app.pelaxon://x", "", "naïve"}));
    EXPECT_EQ(received, (QStringList{"app.pelaxon://x", "", "naïve"}));

    InstanceHandover second(name, [](const QStringList&) {});
    EXPECT_FALSE(second.listen()) << "a live instance's socket is never taken over";
}

TEST(InstanceHandover, ReplacesASocketLeftByAnEndedInstance)
{
    const QString name = uniqueName();
    QString path;
    {
        InstanceHandover ended(name, [](const QStringList&) {});
        ASSERT_TRUE(ended.listen());
        path = ended.fullServerName();
    }
    // What a crash leaves: the socket file without a server behind it.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    QStringList received;
    InstanceHandover next(name, [&](const QStringList& arguments) { received = arguments; });
    ASSERT_TRUE(next.listen());
    EXPECT_TRUE(forwardFromAnotherThread(name, {"b"}));
    EXPECT_EQ(received, QStringList{"b"});
}

TEST(InstanceHandover, NamesDifferByUserAndDataFolder)
{
    const QString name = InstanceHandover::serverName("1000", "/home/a/.local/share/Pelaxon");
    EXPECT_EQ(name, InstanceHandover::serverName("1000", "/home/a/.local/share/Pelaxon"));
    EXPECT_NE(name, InstanceHandover::serverName("1001", "/home/a/.local/share/Pelaxon"));
    EXPECT_NE(name, InstanceHandover::serverName("1000", "/tmp/other"));
}

} // namespace
} // namespace runner
