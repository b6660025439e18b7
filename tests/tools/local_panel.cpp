// The test panel as a program of its own, for running the desktop program against a panel on
// this machine: it answers the panel API on 127.0.0.1 with the test panel's defaults and serves
// a bootstrap envelope sealed with bootstrap_seal at "/config.json", until it is interrupted.
//
//     local_panel <port> <envelope.json>

#include "tests/support/panel/test_panel.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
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
        std::cerr << "usage: local_panel <port> <envelope.json>\n";
        return 2;
    }
    const int port = std::atoi(argv[1]);
    std::ifstream file(argv[2]);
    if (port <= 0 || port > 65535 || !file) {
        std::cerr << "local_panel: a port from 1 to 65535 and a readable envelope, not " << argv[1]
                  << " and " << argv[2] << "\n";
        return 2;
    }
    const std::string envelope{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
    try {
        xboard::testing::TestPanel panel(xboard::testing::TestPanel::Scheme::Http, port);
        panel.script("GET /config.json", xboard::testing::Script::text(200, envelope));
        std::signal(SIGINT, requestStop);
        std::signal(SIGTERM, requestStop);
        std::cout << "local panel at " << panel.baseUrl() << ", bootstrap at " << panel.baseUrl()
                  << "/config.json" << std::endl;
        // The server answers on its own thread; this one only waits for the signal.
        while (!g_stopRequested)
            pause();
        std::cout << "served " << panel.totalHits() << " requests, "
                  << panel.hits("GET /config.json") << " of them for the bootstrap" << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "local_panel: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
