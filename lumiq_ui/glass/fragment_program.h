#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <exception>
#include <memory>
#include <span>
#include <stdexcept>

namespace toolkit {
class Canvas;
}

namespace lumiq {

// A fragment program from the application's assets, drawn over a rectangle with float uniforms
// and image samplers (bound in order, with bilinear filtering).
class FragmentProgram {
public:
    virtual ~FragmentProgram() = default;
    virtual void draw(toolkit::Canvas& canvas, const QRectF& rect, std::span<const float> uniforms,
                      std::span<const QImage> samplers) const = 0;
};

// Why a program is absent. Code: "fragment_program_unavailable".
class FragmentProgramUnavailable final : public std::runtime_error {
public:
    explicit FragmentProgramUnavailable(const QString& asset);
    [[nodiscard]] static constexpr const char* code() { return "fragment_program_unavailable"; }
};

// A load's outcome: the program, or the reason it is absent.
struct FragmentProgramLoad {
    std::shared_ptr<const FragmentProgram> program;
    std::exception_ptr error;
};

// Loads a program by asset key. This renderer paints through a display list of plain vector
// and image operations and runs no fragment programs, so every load answers absent; effects
// that use one keep their motion and paint nothing of their own.
[[nodiscard]] FragmentProgramLoad loadFragmentProgram(const QString& asset);

} // namespace lumiq
