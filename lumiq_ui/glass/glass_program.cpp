/*
 * Loads the liquid glass shader on first demand and keeps the outcome, loaded or failed, for the
 * life of the process.
 */
#include "lumiq_ui/glass/glass_program.h"

#include "lumiq_ui/glass/fragment_program.h"

#include "toolkit/foundation/error_reporter.h"

namespace lumiq {

GlassProgram& GlassProgram::shared()
{
    static GlassProgram program;
    return program;
}

const FragmentProgram* GlassProgram::program()
{
    if (!m_tried) {
        // Set before loading, so a failed load is not tried again at the next call.
        m_tried = true;
        FragmentProgramLoad load =
            loadFragmentProgram(QStringLiteral("packages/lumiq_ui/shaders/liquid_glass.frag"));
        if (load.program)
            m_program = std::move(load.program);
        else
            toolkit::reportError("liquid glass", load.error);
    }
    return m_program.get();
}

} // namespace lumiq
