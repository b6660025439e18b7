#include "lumiq_ui/chrome/update_notes_span.h"

#include "lumiq_ui/theme/typography.h"

#include <QRegularExpression>

namespace lumiq {
namespace {

std::vector<QString> hyphenItems(const QString& body)
{
    static const QRegularExpression item(QStringLiteral("^[ \\t]*-[ \\t]+(.*)$"),
                                         QRegularExpression::MultilineOption);
    std::vector<QString> items;
    for (auto it = item.globalMatch(body); it.hasNext();) {
        QString text = it.next().captured(1).trimmed();
        if (!text.isEmpty())
            items.push_back(std::move(text));
    }
    return items;
}

} // namespace

toolkit::TextSpan updateNotesSpan(toolkit::BuildContext& context, const QString& tag,
                                  const std::optional<QString>& body,
                                  const UpdateNotesReader& readNotes)
{
    toolkit::TextSpan root{
        tag + QStringLiteral(" \n"), resolveTextStyle(AppTextStyle::Title2, context), {}};
    const toolkit::TextStyle& line = resolveTextStyle(AppTextStyle::Subheadline, context);
    std::optional<std::vector<toolkit::TextSpan>> log;
    if (body && readNotes)
        log = readNotes(*body);
    if (log) {
        root.children = std::move(*log);
        return root;
    }
    root.children.push_back({QStringLiteral("\n"), line, {}});
    for (const QString& item : hyphenItems(body.value_or(QString())))
        root.children.push_back({QStringLiteral("- ") + item + QStringLiteral(" \n"), line, {}});
    return root;
}

} // namespace lumiq
