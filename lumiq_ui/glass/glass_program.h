#pragma once

#include <memory>

namespace lumiq {

class FragmentProgram;

// The glass fragment program, loaded once for the whole process by the first pane that paints.
// Loading is synchronous, so no pane ever paints while it is pending; a failed load is reported
// once and leaves every pane on the fallback painting for good.
class GlassProgram final {
public:
    [[nodiscard]] static GlassProgram& shared();
    GlassProgram() = default;
    GlassProgram(const GlassProgram&) = delete;
    GlassProgram& operator=(const GlassProgram&) = delete;

    // The program, or null when it cannot be loaded.
    [[nodiscard]] const FragmentProgram* program();

    // Whether glass is painted by the program: what only pays off with it (copying unchanged
    // bands of a backdrop) asks.
    [[nodiscard]] bool isLoaded() const { return m_program != nullptr; }

private:
    std::shared_ptr<const FragmentProgram> m_program;
    bool m_tried = false;
};

} // namespace lumiq
