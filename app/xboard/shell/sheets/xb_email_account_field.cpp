#include "app/xboard/shell/sheets/xb_email_account_field.h"

#include "app/xboard/shell/sheets/xb_sheet_fields.h"
#include "app/xboard/util/email_suffixes.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/popup/popup_menu_item.h"
#include "lumiq_ui/popup/popup_placement.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

QString atSuffix(const std::string& suffix)
{
    return QStringLiteral("@") + QString::fromStdString(suffix);
}

// The drop-down's own face: the suffix in force, cut with an ellipsis, and a chevron.
ComponentPtr suffixButton(const QString& shown, std::function<void()> open)
{
    toolkit::FlexOptions line;
    line.mainAxisSize = toolkit::MainAxisSize::Min;
    line.spacing = 2;
    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.overflow = toolkit::TextOverflow::Ellipsis;
    oneLine.softWrap = false;
    return std::make_shared<lumiq::TextButton>(
        lumiq::LabelButtonOptions{.onPressed = std::move(open)},
        toolkit::Flex::row({std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
                                shown, toolkit::TextStyle{}, oneLine)),
                            std::make_shared<lumiq::GlyphIcon>(
                                lumiq::chevronDownGlyph(), lumiq::GlyphIconOptions{.size = 18})},
                           line));
}

ComponentPtr suffixMenu(const std::vector<std::string>& suffixes,
                        const std::optional<std::string>& inForce,
                        const std::function<void(std::string)>& onPick)
{
    lumiq::PopupMenuItems items;
    for (const std::string& suffix : suffixes)
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = atSuffix(suffix),
                                 .onTap = [onPick, suffix] { onPick(suffix); },
                                 .checked = inForce == suffix}));
    std::string key;
    for (const std::string& suffix : suffixes)
        key += (key.empty() ? "" : ",") + suffix;
    key += "|" + inForce.value_or("");
    auto anchor = std::make_shared<lumiq::PopupAnchor>(
        [shown = atSuffix(inForce.value_or(""))](std::function<void()> open) {
            return suffixButton(shown, std::move(open));
        },
        [items = std::move(items)](toolkit::BuildContext&) -> ComponentPtr {
            return std::make_shared<lumiq::PopupMenu>(items);
        },
        lumiq::PopupPlacement::OverAnchorEnd, lumiq::PopupSource::Surfaced,
        toolkit::Key::value(std::move(key)));
    return std::make_shared<toolkit::ConstrainedBox>(
        toolkit::BoxConstraints{0, kXbSuffixMenuMaxWidth, 0, toolkit::kInfinity}, anchor);
}

} // namespace

ComponentPtr XbEmailAccountField::build(toolkit::BuildContext&) const
{
    const std::vector<std::string> suffixes = normalizeEmailSuffixes(m_suffixes);
    const std::optional<std::string> inForce = pickEmailSuffix(suffixes, m_selected);
    toolkit::TextEditingController& controller = m_controller;
    return std::make_shared<toolkit::ListenableBuilder>(
        controller, [&controller, suffixes, inForce, onPick = m_onPick](toolkit::BuildContext&) {
            std::vector<ComponentPtr> row{toolkit::Flexible::expanded(xbSheetTextField(
                controller, QStringLiteral("邮箱账号"), Qt::ImhEmailCharactersOnly))};
            if (!suffixes.empty() && !controller.text().contains(QLatin1Char('@')))
                row.push_back(suffixMenu(suffixes, inForce, onPick));
            toolkit::FlexOptions options;
            options.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
            options.spacing = 6;
            return toolkit::Flex::row(std::move(row), options);
        });
}

} // namespace xbpanel
