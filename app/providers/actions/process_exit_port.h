#pragma once

namespace providers {

// Ends the running process.
class ProcessExitPort {
public:
    virtual ~ProcessExitPort() = default;
    virtual void exit(int code) = 0;
};

// Flushes the standard streams, ends and reaps the child processes left, and ends the process
// at once, without unwinding: the exit sequence has already closed what needs closing, and a
// hung step must not hold it up.
class TerminatingProcessExit final : public ProcessExitPort {
public:
    [[noreturn]] void exit(int code) override;
};

} // namespace providers
