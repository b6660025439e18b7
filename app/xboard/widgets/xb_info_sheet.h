#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <vector>

namespace xbpanel {

// One point of an explanatory sheet.
struct XbInfoItem {
    lumiq::GlyphPtr icon;
    QString title;
    QString description;
};

// The body of an explanatory bottom sheet: a centred title and subtitle, one card per item and
// "知道了", which closes the sheet.
class XbInfoSheet final : public toolkit::StatelessComponent {
public:
    XbInfoSheet(QString title, QString subtitle, std::vector<XbInfoItem> items)
        : m_title(std::move(title)), m_subtitle(std::move(subtitle)), m_items(std::move(items))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_title;
    QString m_subtitle;
    std::vector<XbInfoItem> m_items;
};

} // namespace xbpanel
