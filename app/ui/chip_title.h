#pragma once

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace ui {

struct ChipTitleOptions {
    // A tag after the title, such as a profile's kind.
    std::optional<QString> label = {};
    // Shown as an expiry chip after the label while there is room for it.
    std::optional<QDateTime> expiry = {};
    // Merged over the ambient text style.
    std::optional<toolkit::TextStyle> style = {};
};

// A one-line title followed by an optional label chip and an optional expiry chip. When space
// runs short the expiry chip goes first: it stays only while the title keeps at least its own
// width or half of the row, whichever is less; the title is cut, never dropped.
class ChipTitle final : public toolkit::StatelessComponent {
public:
    ChipTitle(QString title, ChipTitleOptions options = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_title(std::move(title)),
          m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kSpacing = 8;

private:
    QString m_title;
    ChipTitleOptions m_options;
};

} // namespace ui
