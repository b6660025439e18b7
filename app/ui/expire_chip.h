#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QDateTime>

namespace ui {

// An expiry date on a pill: primary while it lies ahead, the error colour once it has passed.
// Holding it names what the date is.
class ExpireChip final : public toolkit::StatelessComponent {
public:
    explicit ExpireChip(QDateTime expiry, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_expiry(std::move(expiry))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // Padding around the date, each side.
    static constexpr double kHorizontalPadding = 8;
    static constexpr double kVerticalPadding = 2;

private:
    QDateTime m_expiry;
};

// The width an expiry chip takes for `expiry` at the context: its date in the chip's style and
// its padding.
[[nodiscard]] double expireChipWidth(toolkit::BuildContext& context, const QDateTime& expiry);

} // namespace ui
