#include "app/providers/actions/process_exit_port.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace providers {
namespace {

#ifndef _WIN32

constexpr const char* kExitChildVariable = "PELAXON_TEST_EXIT_WITH_CHILDREN";

// Run by the test below as its own child: ends through the real exit with one child that has
// ended and not been reaped, and one that still runs.
TEST(TerminatingProcessExitChild, EndsWithAnEndedAndARunningChild)
{
    if (std::getenv(kExitChildVariable) == nullptr)
        GTEST_SKIP() << "runs only as the child of TerminatingProcessExit";
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    const pid_t running = ::fork();
    if (running == 0) {
        for (;;)
            ::pause();
    }
    siginfo_t state{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(ended), &state, WEXITED | WNOWAIT), 0);
    std::printf("children %d %d\n", static_cast<int>(ended), static_cast<int>(running));
    TerminatingProcessExit().exit(0);
}

TEST(TerminatingProcessExit, LeavesNoChildBehindForWhoeverAdoptsIt)
{
    // This process adopts what the child leaves, as the first process of a container would.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kExitChildVariable, "1");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=TerminatingProcessExitChild.EndsWithAnEndedAndARunningChild"});
    ASSERT_TRUE(child.waitForFinished(30000));
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    const QByteArray output = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();

    int ended = 0;
    int running = 0;
    const qsizetype line = output.indexOf("children ");
    ASSERT_GE(line, 0) << output.toStdString();
    ASSERT_EQ(std::sscanf(output.constData() + line, "children %d %d", &ended, &running), 2);
    for (const int pid : {ended, running}) {
        SCOPED_TRACE(pid);
        // Still a child of this process, adopted, means the exit left it unreaped.
        const bool adopted = ::waitpid(pid, nullptr, WNOHANG) >= 0;
        EXPECT_FALSE(adopted);
        if (adopted) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
}

#endif

} // namespace
} // namespace providers
