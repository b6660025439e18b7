#pragma once

#include <QCoroTask>

namespace providers {

// Whether the exit sequence saves the settings before the program ends.
enum class SaveSettings { No, Yes };

// How actions end the program: through the exit sequence, which runs at most once. Every
// request answers the sequence's one outcome; in the running program the process ends first.
class ExitPort {
public:
    virtual ~ExitPort() = default;
    virtual QCoro::Task<void> requestExit(SaveSettings save) = 0;
};

} // namespace providers
