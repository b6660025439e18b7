#pragma once

namespace toolkit {

// An easing curve: maps animation progress t in [0, 1] to a value. Every curve gives exactly 0
// at t = 0 and exactly 1 at t = 1, whatever its shape in between; subclasses only describe the
// interior.
class Curve {
public:
    virtual ~Curve() = default;

    [[nodiscard]] double transform(double t) const;

protected:
    // Called for 0 < t < 1 only.
    [[nodiscard]] virtual double transformInternal(double t) const = 0;
};

} // namespace toolkit
