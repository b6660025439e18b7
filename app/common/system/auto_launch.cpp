#include "app/common/system/auto_launch.h"

namespace common {

AutoLaunch::AutoLaunch(std::string appName, std::string executable, std::string configRoot)
    : m_appName(std::move(appName)), m_executable(std::move(executable)),
      m_configRoot(std::move(configRoot))
{}

void AutoLaunch::updateStatus(bool wanted)
{
    if (wanted == isEnabled())
        return;
    if (wanted)
        enable();
    else
        disable();
}

} // namespace common
