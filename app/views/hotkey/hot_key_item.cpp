/*
 * Builds an action's row from two watched values: its binding and the failure recorded for it, if
 * there is one. The binding chooses between the "not set" text and the caps with their Remove
 * button, and the failure adds the subtitle and marks the caps. The callbacks change nothing in
 * the row itself: Remove writes to the stored list and a tap starts the recorder, so the row
 * follows what the providers hold.
 */
#include "app/views/hotkey/hot_key_item.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/list_item.h"
#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/ui/screen_state.h"
#include "app/views/hotkey/hot_key_bindings.h"
#include "app/views/hotkey/hot_key_recorder_dialog.h"
#include "app/views/hotkey/key_caps.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::hotkey {
namespace {

using toolkit::ComponentPtr;

// Has no fields of its own; each build takes the binding and the failure from the providers again.
class HotKeyItemState final : public ui::ScreenState<HotKeyItem> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        // The callbacks below outlive this call. Capturing this reference by reference is still
        // valid, because it binds to the container itself; action and binding are locals and have
        // to be captured by value.
        reactive::Container& container = component().container();
        const models::HotAction action = component().action();
        const models::HotKeyAction binding = watch(providers::getHotKeyActionProvider(action));
        // Narrows the failure map to this action's entry. The text is returned as a copy, so no
        // iterator into the map is kept.
        const std::optional<std::string> failure =
            watch(providers::hotKeyFailuresProvider.select([action](const auto& failures) {
                const auto found = failures.find(action);
                return found == failures.end() ? std::optional<std::string>()
                                               : std::optional(found->second);
            }));

        // Stays null when there is no failure, and the list item is then given no subtitle.
        ComponentPtr subtitle;
        if (failure) {
            toolkit::TextStyle style =
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
            style.color = toolkit::Color(scheme.error);
            subtitle = std::make_shared<lumiq::Tooltip>(
                QString::fromStdString(*failure),
                std::make_shared<toolkit::Text>(QString::fromStdString(words.hotkeyUnavailable()),
                                                style));
        }
        ComponentPtr trailing;
        // The key alone decides whether the action counts as bound; modifiers without a key still
        // show as not set.
        if (!binding.key) {
            toolkit::TextStyle style =
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
            style.color = toolkit::Color(scheme.onSurfaceVariant);
            trailing = std::make_shared<toolkit::Text>(QString::fromStdString(words.hotkeyNotSet()),
                                                       style);
        } else {
            toolkit::FlexOptions row;
            row.mainAxisSize = toolkit::MainAxisSize::Min;
            row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
            row.spacing = 4;
            // The last KeyCaps argument puts the caps in their error look when the binding has a
            // failure, in step with the subtitle.
            trailing = std::make_shared<toolkit::Flex>(
                row, std::vector<ComponentPtr>{
                         std::make_shared<KeyCaps>(hotKeyParts(binding), KeyCapSize::Compact,
                                                   failure.has_value()),
                         std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
                             .onPressed =
                                 [&container, action] {
                                     // A binding without a key makes mergeHotKeyAction drop the
                                     // action's entry instead of storing an empty one.
                                     updateHotKeyAction(container, {action, std::nullopt, {}});
                                 },
                             .icon = std::make_shared<lumiq::GlyphIcon>(ui::closeGlyph()),
                             .tooltip = QString::fromStdString(words.remove()),
                             .iconSize = 18})});
        }
        return std::make_shared<ui::ListItem>(
            std::make_shared<toolkit::Text>(
                QString::fromStdString(hotActionLabel(action, words)), toolkit::TextStyle{},
                toolkit::TextOptions{.align = std::nullopt,
                                     .maxLines = 4,
                                     .overflow = toolkit::TextOverflow::Ellipsis,
                                     .softWrap = std::nullopt,
                                     .direction = std::nullopt}),
            ui::ListItemOptions{.subtitle = std::move(subtitle),
                                .trailing = std::move(trailing),
                                .onTap = [this, &container, binding] {
                                    // onTap is a plain callback and cannot await, so the coroutine
                                    // is spawned. It gets the binding as of this build, from which
                                    // the dialog takes its title and decides whether to offer
                                    // Remove.
                                    reactive::spawn(
                                        recordHotKey(this->context(), container, binding),
                                        "hotkey recorder");
                                }});
    }
};

} // namespace

std::unique_ptr<toolkit::State> HotKeyItem::createState() const
{
    return std::make_unique<HotKeyItemState>();
}

} // namespace views::hotkey
