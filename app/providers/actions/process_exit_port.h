#pragma once

namespace providers {

// Ends the running process.
class ProcessExitPort {
public:
    virtual ~ProcessExitPort() = default;
    virtual void exit(int code) = 0;
};

// Flushes the standard streams, ends and reaps the child processes left, and ends the process
// at once, without unwinding: the exit sequence has already closed what needs closing, or it
// gave up on a hung step, which must not hold the end up. What must still happen as the process
// ends, whichever way, registers with std::at_quick_exit: those handlers run here.
class TerminatingProcessExit final : public ProcessExitPort {
public:
    [[noreturn]] void exit(int code) override;
};

} // namespace providers
