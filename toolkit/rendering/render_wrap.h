#pragma once

#include "toolkit/foundation/text_direction.h"
#include "toolkit/rendering/axis_direction.h"
#include "toolkit/rendering/render_container_box.h"

namespace toolkit {

// Where a run's children, or the runs themselves, go in the room left over.
enum class WrapAlignment { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
// Where a child sits across its run when it is thinner than the run.
enum class WrapCrossAlignment { Start, End, Center };

struct WrapOptions {
    Axis direction = Axis::Horizontal;
    WrapAlignment alignment = WrapAlignment::Start;
    // Between neighbours in a run, and between runs.
    double spacing = 0.0;
    double runSpacing = 0.0;
    WrapAlignment runAlignment = WrapAlignment::Start;
    WrapCrossAlignment crossAxisAlignment = WrapCrossAlignment::Start;
    TextDirection textDirection = TextDirection::LeftToRight;

    bool operator==(const WrapOptions&) const = default;
};

// Lays its children out in runs along its direction, starting a new run where the next child
// would not fit; each child takes its own size, at most the box's extent along the runs. The
// box is as long as its longest run and as thick as its runs with their spacing, within its
// constraints. A right-to-left horizontal wrap starts each run at the right.
class RenderWrap final : public RenderContainerBox {
public:
    explicit RenderWrap(WrapOptions options = {}) : m_options(options) {}

    [[nodiscard]] const WrapOptions& options() const { return m_options; }
    void setOptions(const WrapOptions& options);

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;

private:
    enum class Pass { Dry, Real };
    [[nodiscard]] QSizeF arrange(const BoxConstraints& constraints, Pass pass);
    // The thickness across the runs for a given length along them.
    [[nodiscard]] double crossExtentFor(double mainExtent);
    // The children's summed or largest intrinsic length along the runs.
    [[nodiscard]] double mainIntrinsic(bool minimum);

    WrapOptions m_options;
};

} // namespace toolkit
