#pragma once

namespace providers {

// Whether the exit sequence saves the settings before the program ends.
enum class SaveSettings { No, Yes };

// How actions end the program: through the exit sequence, which runs at most once.
class ExitPort {
public:
    virtual ~ExitPort() = default;
    virtual void requestExit(SaveSettings save) = 0;
};

} // namespace providers
