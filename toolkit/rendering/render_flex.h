#pragma once

#include "toolkit/foundation/text_direction.h"
#include "toolkit/rendering/axis_direction.h"
#include "toolkit/rendering/render_container_box.h"

namespace toolkit {

enum class MainAxisAlignment { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class MainAxisSize { Min, Max };
enum class CrossAxisAlignment { Start, End, Center, Stretch, Baseline };

struct FlexOptions {
    Axis direction = Axis::Horizontal;
    MainAxisAlignment mainAxisAlignment = MainAxisAlignment::Start;
    MainAxisSize mainAxisSize = MainAxisSize::Max;
    CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::Center;
    TextDirection textDirection = TextDirection::LeftToRight;
    // Space between neighbouring children, on the main axis.
    double spacing = 0.0;

    bool operator==(const FlexOptions&) const = default;
};

// Lays its children out in a row or a column. Children without flex take their own size along
// the main axis; flexible children share what is left. A right-to-left row starts at the right.
// Baseline alignment (rows only) lines up the children's first baselines.
class RenderFlex final : public RenderContainerBox {
public:
    explicit RenderFlex(FlexOptions options = {}) : m_options(options) {}

    [[nodiscard]] const FlexOptions& options() const { return m_options; }
    void setOptions(const FlexOptions& options);

protected:
    void setupParentData(RenderObject& child) override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) override;
    double computeMaxIntrinsicWidth(double height) override;
    double computeMinIntrinsicHeight(double width) override;
    double computeMaxIntrinsicHeight(double width) override;
    std::optional<double> computeDistanceToBaseline() override;

private:
    struct Sizes;
    enum class Pass { Dry, Real };
    [[nodiscard]] Sizes measure(const BoxConstraints& constraints, Pass pass);
    [[nodiscard]] double intrinsic(double extent, bool alongMain, bool minimum);

    FlexOptions m_options;
};

} // namespace toolkit
