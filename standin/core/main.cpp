#include "standin/core/core_session.h"
#include "standin/core/descriptor_budget.h"

#include <QCoreApplication>

#include <cstdio>

// Started with the pipe address as its only argument; connects back and serves until the
// application goes away.
int main(int argc, char** argv)
{
    // Qt's own event dispatcher rather than GLib's: nothing here needs GLib's main loop, and its
    // prepare, query and check passes over every source on each turn cost close to a
    // microsecond of every call answered.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: OmbrelCore <pipe address>\n", stderr);
        return 2;
    }
    standin::raiseDescriptorLimit();
    standin::CoreSession session(QString::fromLocal8Bit(argv[1]));
    session.start();
    return QCoreApplication::exec();
}
