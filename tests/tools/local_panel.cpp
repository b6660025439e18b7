// The local panel as a program of its own, for running the desktop program against a panel on
// this machine: it answers the panel API on 127.0.0.1 with one consistent account, serves at
// "/config.json" a bootstrap sealed with the given key that names itself, and the account's
// subscription sealed with the same key, until it is interrupted.
//
//     local_panel <port> <base64 of the 32-byte bootstrap key>

#include "tests/support/panel/local_panel.h"

#include <QByteArray>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void requestStop(int)
{
    g_stopRequested = 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: local_panel <port> <base64 of the 32-byte bootstrap key>\n";
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray(argv[2]),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    xboard::testing::LocalPanel::Key key{};
    if (port <= 0 || port > 65535 || !decoded || decoded.decoded.size() != qsizetype(key.size())) {
        std::cerr << "local_panel: a port from 1 to 65535 and the base64 of 32 bytes, not "
                  << argv[1] << " and a key of another form\n";
        return 2;
    }
    std::copy(decoded.decoded.begin(), decoded.decoded.end(), key.begin());
    try {
        xboard::testing::LocalPanel panel(key, port);
        std::signal(SIGINT, requestStop);
        std::signal(SIGTERM, requestStop);
        std::cout << "local panel at " << panel.baseUrl() << ", bootstrap at "
                  << panel.bootstrapUrl() << std::endl;
        // The server answers on its own thread; this one only waits for the signal.
        while (!g_stopRequested)
            pause();
        std::cout << "served " << panel.panel().totalHits() << " requests, "
                  << panel.panel().hits("GET /config.json") << " of them for the bootstrap"
                  << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "local_panel: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
