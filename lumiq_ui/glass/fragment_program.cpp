#include "lumiq_ui/glass/fragment_program.h"

namespace lumiq {

FragmentProgramUnavailable::FragmentProgramUnavailable(const QString& asset)
    : std::runtime_error(std::string(code()) + ": \"" + asset.toStdString() +
                         "\" cannot be loaded: this renderer runs no fragment programs")
{}

FragmentProgramLoad loadFragmentProgram(const QString& asset)
{
    return {nullptr, std::make_exception_ptr(FragmentProgramUnavailable(asset))};
}

} // namespace lumiq
