#include "app/widgets/update/release_notes_view.h"

#include "app/widgets/update/changelog_spans.h"

#include "lumiq_ui/chrome/update_notes_span.h"
#include "toolkit/widgets/text_components.h"

namespace widgets {

toolkit::ComponentPtr ReleaseNotesView::build(toolkit::BuildContext& context) const
{
    std::optional<QString> listed;
    if (m_release.body) {
        const std::string_view section = models::changelogSection(*m_release.body);
        listed = QString::fromUtf8(section.data(), qsizetype(section.size()));
    }
    toolkit::TextSpan text =
        lumiq::updateNotesSpan(context, QString::fromStdString(m_release.tag), listed,
                               changelogNotesReader(context, m_release.body, m_warn));
    return std::make_shared<toolkit::Text>(std::move(text), toolkit::TextOptions{});
}

} // namespace widgets
