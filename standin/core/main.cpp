#include "standin/core/core_session.h"
#include "standin/core/descriptor_budget.h"

#include <QCoreApplication>

#include <cstdio>

// Started with the pipe address as its only argument; connects back and serves until the
// application goes away.
int main(int argc, char** argv)
{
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
