#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace widgets {

enum class Muted { No, Yes };

// The plain text cell of a record table: the text in the row's style, "—" when there is none;
// muted text is in the secondary colour.
class RecordCellText final : public toolkit::StatelessComponent {
public:
    explicit RecordCellText(QString text, Muted muted = Muted::No, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_text(std::move(text)), m_muted(muted)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
    Muted m_muted;
};

} // namespace widgets
