#include "app/views/resources/resource_item.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/clipboard.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/list_item.h"
#include "app/views/resources/resources_glyphs.h"
#include "app/widgets/time/last_update_time_text.h"

#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/chip.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::resources {
namespace {

using toolkit::ComponentPtr;

// Keyed by what it shows, so that a change cross-fades rather than swaps.
ComponentPtr trailingOf(toolkit::BuildContext& context, const ResourceItemData& data)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    if (data.updating)
        return std::make_shared<lumiq::KeyedSubtree>(
            toolkit::Key::value(std::string("updating")),
            toolkit::ConstrainedBox::sized(
                ResourceItem::kIndicatorSize, ResourceItem::kIndicatorSize,
                std::make_shared<lumiq::ActivityIndicator>(
                    lumiq::ActivityIndicatorOptions{.size = ResourceItem::kIndicatorSize})));
    if (data.sizeText)
        return std::make_shared<lumiq::TonalChip>(
            lumiq::TonalChipOptions{.label = QString::fromStdString(*data.sizeText),
                                    .color = toolkit::Color(lumiq::colorIn(
                                        lumiq::raisedSurfaceLevelOf(context), scheme)),
                                    .foregroundColor = toolkit::Color(scheme.onSurfaceVariant)},
            toolkit::Key::value("size " + *data.sizeText));
    return std::make_shared<lumiq::KeyedSubtree>(toolkit::Key::value(std::string("none")),
                                                 toolkit::ConstrainedBox::sized(0, 0));
}

// Outgoing and incoming parts end-aligned, so a narrower one does not jump to the middle.
ComponentPtr endAligned(ComponentPtr current, std::vector<ComponentPtr> previous)
{
    previous.push_back(std::move(current));
    return std::make_shared<toolkit::Stack>(std::move(previous), toolkit::Alignment::centerRight);
}

lumiq::PopupMenuItems menuOf(reactive::Container& container, const ResourceItemData& data,
                             const l10n::AppLocalizations& words)
{
    lumiq::PopupMenuItems items;
    if (!data.updating && data.onSync)
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
            .label = QString::fromStdString(words.sync()),
            .icon = syncGlyph(),
            .onTap = [&container, sync = data.onSync, title = data.title] {
                presentation::GuardOptions options;
                options.silence = false;
                options.title = title;
                reactive::spawn(presentation::guardedRun(sync(), providers::dialogsOf(container),
                                                         std::move(options)),
                                "sync resource");
            }}));
    if (data.onEdit)
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(words.edit()),
                                 .icon = editGlyph(),
                                 .onTap = data.onEdit}));
    if (data.url)
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
            .label = QString::fromStdString(words.copyLink()),
            .icon = copyLinkGlyph(),
            .onTap = [&container, url = *data.url] {
                presentation::copyTextWithNotice(url, providers::dialogsOf(container));
            }}));
    return items;
}

} // namespace

ComponentPtr ResourceItem::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    toolkit::TextStyle footnote = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
    footnote.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    ComponentPtr subtitle;
    if (m_data.time || m_data.loading)
        subtitle = std::make_shared<widgets::LastUpdateTimeText>(m_data.time, footnote);
    else
        subtitle =
            std::make_shared<toolkit::Text>(QString::fromStdString(words.unknown()), footnote);

    toolkit::AnimatedSwitcherOptions fade;
    fade.duration = lumiq::motionDurationOf(context, std::chrono::milliseconds(300));
    fade.layoutBuilder = endAligned;

    toolkit::TextOptions oneLine;
    oneLine.maxLines = 1;
    oneLine.overflow = toolkit::TextOverflow::Ellipsis;
    ui::ListItemOptions item;
    item.subtitle = std::move(subtitle);
    item.trailing =
        std::make_shared<toolkit::AnimatedSwitcher>(trailingOf(context, m_data), std::move(fade));
    item.onTap = m_data.onEdit;
    return std::make_shared<lumiq::ContextMenuRegion>(
        menuOf(m_container, m_data, words),
        std::make_shared<ui::ListItem>(
            std::make_shared<toolkit::Text>(QString::fromStdString(m_data.title),
                                            toolkit::TextStyle{}, oneLine),
            std::move(item)));
}

} // namespace views::resources
