/*
 * Records the calling thread's return addresses in capture() and renders them as numbered lines in
 * text(). Windows and glibc each use their own stack walk; elsewhere the trace stays empty.
 * Symbols are looked up on glibc, while Windows prints raw addresses.
 */
#include "reactive/stack_trace.h"

#include <cstdio>
#include <memory>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__GLIBC__)
#include <execinfo.h>
#endif

namespace reactive {

namespace {
constexpr int kMaxFrames = 48;
} // namespace

StackTrace StackTrace::capture()
{
    StackTrace trace;
    trace.m_frames.resize(kMaxFrames);
#if defined(_WIN32)
    const auto count = CaptureStackBackTrace(1, kMaxFrames, trace.m_frames.data(), nullptr);
    trace.m_frames.resize(count);
#elif defined(__GLIBC__)
    const int count = backtrace(trace.m_frames.data(), kMaxFrames);
    // The first frame is capture() itself.
    trace.m_frames.erase(trace.m_frames.begin());
    // Cuts the unused tail: with 10 frames found, the erase leaves 47 slots and 9 are kept. A
    // count of 0 must not become -1, a huge size.
    trace.m_frames.resize(count > 0 ? count - 1 : 0);
#else
    trace.m_frames.clear();
#endif
    return trace;
}

std::string StackTrace::text() const
{
    std::string text;
#if defined(__GLIBC__) && !defined(_WIN32)
    // The array and its strings are one malloc block, so one free releases both; on null each line
    // shows ?.
    std::unique_ptr<char*, decltype(&std::free)> symbols(
        backtrace_symbols(m_frames.data(), static_cast<int>(m_frames.size())), &std::free);
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        text += '#';
        text += std::to_string(i);
        text += ' ';
        text += symbols ? symbols.get()[i] : "?";
        text += '\n';
    }
#else
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        char address[32];
        std::snprintf(address, sizeof address, "%p", m_frames[i]);
        text += '#';
        text += std::to_string(i);
        text += ' ';
        text += address;
        text += '\n';
    }
#endif
    return text;
}

} // namespace reactive
