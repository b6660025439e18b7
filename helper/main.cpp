#include "expected_core_sha256.h"
#include "helper/src/platform/command_arguments.h"
#include "helper/src/platform/executable_path.h"
#include "helper/src/platform/owner_key.h"
#include "helper/src/platform/service_host.h"
#include "helper/src/service/command_line.h"
#include "helper/src/service/helper_error.h"
#include "helper/src/service/hub/core_supervisor.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/peer/helper_listener.h"
#include "helper/src/service/windows/service_main.h"

#include <iostream>

namespace {

void runService(const std::string& ownerSid)
{
    helper::dropInheritedDescriptors();
    helper::HelperLog log;
    helper::CoreSupervisor supervisor(
        helper::CoreImage{&helper::ownExecutablePath, std::string(kExpectedCoreSha256)}, ownerSid,
        log);
    helper::runServiceDispatcher([&](helper::ServiceControlPort& control) {
        // Failures show only through the reported status.
        [[maybe_unused]] const auto failure = helper::serviceMain(
            ownerSid, control,
            [&](const std::string& owner, helper::StopSignal& stop,
                helper::ServiceControlPort& serviceControl) {
                std::string ownerKey;
                try {
                    ownerKey = helper::readServiceKey();
                } catch (const std::exception& error) {
                    throw helper::HelperError::withCause("read owner key", error);
                }
                helper::serveHelperApi(owner, ownerKey, stop, serviceControl, supervisor, log);
            });
    });
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const auto command = helper::parseCommandLine(helper::commandArguments(argc, argv));
        if (const auto* install = std::get_if<helper::InstallCommand>(&command))
            helper::installService(install->ownerPid);
        else if (std::holds_alternative<helper::UninstallCommand>(command))
            helper::uninstallService();
        else
            runService(std::get<helper::ServiceCommand>(command).ownerSid);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << helper::failureText(failure) << '\n';
        return 1;
    }
}
