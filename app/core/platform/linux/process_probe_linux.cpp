/*
 * Tells whether a process exists by sending it signal 0, then reads /proc to count a zombie as
 * dead.
 */
#include "app/core/process_probe.h"

#include <cerrno>
#include <fstream>
#include <string>

#include <signal.h>

namespace core {

namespace {

// The state letter of /proc/<pid>/stat, which follows the parenthesised command name.
bool isZombie(std::int64_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may itself contain ')', so the last one is searched: in "7 (a) b) Z 1" the
    // state follows two characters after it.
    const auto close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

} // namespace

bool isProcessAlive(std::int64_t pid)
{
    // kill treats zero and negative ids as process groups, and larger values would not fit pid_t.
    if (pid <= 0 || pid > 0x7fffffff)
        return false;
    // Signal 0 delivers nothing and only checks; EPERM means the process exists but belongs to
    // another account.
    if (::kill(static_cast<pid_t>(pid), 0) != 0)
        return errno == EPERM;
    return !isZombie(pid);
}

} // namespace core
