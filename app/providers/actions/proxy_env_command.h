#pragma once

#include <cstdint>
#include <string>

namespace providers {

// The shell a copied command is written for.
enum class CommandShell { PowerShell, Posix };

// The shell of the platform the program runs on.
#ifdef _WIN32
inline constexpr CommandShell kPlatformShell = CommandShell::PowerShell;
#else
inline constexpr CommandShell kPlatformShell = CommandShell::Posix;
#endif

// The command that points the shell's all_proxy variable at the local mixed port.
[[nodiscard]] std::string proxyEnvCommand(CommandShell shell, std::int64_t mixedPort);

} // namespace providers
