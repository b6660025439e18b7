#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

namespace toolkit {
class BuildContext;
}

namespace views::profiles {

// Opens a page of the custom profile editor: as the next page of the sheet the context lies in,
// so that back returns to it, else pushed over the current page.
void openCustomSection(toolkit::BuildContext& context, toolkit::ComponentPtr page);

// A section's state at the end of its row: red for a problem, else the accent colour while the
// section is in effect (where `active` is asked for), else muted.
class StatusText final : public toolkit::StatelessComponent {
public:
    StatusText(QString text, bool active, bool error, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_text(std::move(text)), m_active(active),
          m_error(error)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
    bool m_active;
    bool m_error;
};

// How many items a section holds: "problems / count" in red while some have problems; nothing
// while the count is not known yet.
class CountText final : public toolkit::StatelessComponent {
public:
    CountText(std::optional<std::size_t> count, std::size_t issues, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_count(count), m_issues(issues)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::optional<std::size_t> m_count;
    std::size_t m_issues;
};

// The scroll view of the editor's section pages: inset from the sides, below the bar and above
// the bottom clearance.
[[nodiscard]] toolkit::ComponentPtr sectionsScrollView(toolkit::BuildContext& context,
                                                       toolkit::ComponentPtr content);

// One row of the overview or the More page: the section's glyph and name, its status and a
// chevron; a tap opens the section's page, built only then.
[[nodiscard]] toolkit::ComponentPtr sectionItem(const lumiq::GlyphPtr& glyph, const QString& title,
                                                toolkit::ComponentPtr status,
                                                std::function<toolkit::ComponentPtr()> page,
                                                toolkit::Key key = {});

} // namespace views::profiles
