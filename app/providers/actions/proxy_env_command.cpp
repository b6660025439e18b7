#include "app/providers/actions/proxy_env_command.h"

namespace providers {

std::string proxyEnvCommand(CommandShell shell, std::int64_t mixedPort)
{
    const std::string url = "http://127.0.0.1:" + std::to_string(mixedPort);
    switch (shell) {
    case CommandShell::PowerShell:
        return "$env:all_proxy=\"" + url + "\"";
    case CommandShell::Posix:
        return "export all_proxy=" + url;
    }
    return {};
}

} // namespace providers
