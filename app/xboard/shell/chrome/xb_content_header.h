#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace xbpanel {

struct XbContentHeaderOptions {
    QString title;
    // An XbNoticePill, right after the title.
    toolkit::ComponentPtr notice = {};
    // At the far end of the row.
    toolkit::ComponentPtr trailing = {};
    // The row is centred and limited to this width when given.
    std::optional<double> maxWidth = {};
};

// The head of a tab's or the settings page's wide layout: a 58-high bar with a line under it,
// holding the title, the optional notice pill, and the optional trailing view at the end.
class XbContentHeader final : public toolkit::StatelessComponent {
public:
    static constexpr double kHeight = 58;
    static constexpr double kPadding = 24;

    explicit XbContentHeader(XbContentHeaderOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbContentHeaderOptions m_options;
};

} // namespace xbpanel
