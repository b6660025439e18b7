#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <vector>

namespace widgets {

// The top line of a record item: its chips, wrapping as needed, and an optional trailing text
// (a timestamp) pushed to the end, in the caption style.
class RecordHeader final : public toolkit::StatelessComponent {
public:
    explicit RecordHeader(std::vector<toolkit::ComponentPtr> chips,
                          toolkit::ComponentPtr trailing = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_chips(std::move(chips)),
          m_trailing(std::move(trailing))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<toolkit::ComponentPtr> m_chips;
    toolkit::ComponentPtr m_trailing;
};

// When a record happened, on one line.
class RecordTimestamp final : public toolkit::StatelessComponent {
public:
    explicit RecordTimestamp(QString text, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_text(std::move(text))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
};

} // namespace widgets
