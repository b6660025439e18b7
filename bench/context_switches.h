#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/types.h>

#include <cstdint>

// Context switches, voluntary or not, of every thread of a process so far, from /proc: a
// figure per round trip shows how many times a path hands the processor over, which is what
// costs most once other work competes for it.
inline std::uint64_t contextSwitchesOf(pid_t pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    std::uint64_t total = 0;
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        QFile status(tasks + u'/' + thread + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") ||
                line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toULongLong();
        }
    }
    return total;
}
