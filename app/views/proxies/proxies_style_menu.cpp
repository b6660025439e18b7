/*
 * Turns a proxies style into popup menu items whose taps hand a changed style to the store
 * callback. proxiesStyleMenuItems lists the entries and submenu builds those that choose one value
 * of one field. Nothing is written here: each tap copies the style the menu was built from,
 * changes one field and passes the whole style on. The items are therefore a snapshot, and their
 * check marks follow a new style only when the menu is built again.
 */
#include "app/views/proxies/proxies_style_menu.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/views/proxies/proxies_glyphs.h"

#include <utility>
#include <vector>

namespace views::proxies {
namespace {

using Store = std::function<void(models::ProxiesStyleProps)>;

// A submenu over the values of one field, in the order given.
template <typename Value>
lumiq::PopupMenuItemPtr submenu(const std::string& title, const lumiq::GlyphPtr& glyph,
                                const std::vector<std::pair<Value, std::string>>& values,
                                const models::ProxiesStyleProps& style,
                                Value models::ProxiesStyleProps::*field, const Store& store,
                                std::optional<lumiq::PopupMenuSection> section = std::nullopt)
{
    // One child per value. The pointer to member is used twice, to read the current value for the
    // check mark and to write the chosen one, so the two cannot come to mean different fields.
    lumiq::PopupMenuItems children;
    for (const auto& [value, label] : values)
        children.push_back(std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(label),
                                 .onTap =
                                     [style, field, value, store] {
                                         // The style, the value and the store are captured by
                                         // copy, because the tap comes after submenu and its
                                         // arguments are gone. Starting from a full copy keeps the
                                         // other fields as they were: choosing Delay changes
                                         // sortType and leaves layout and cardType alone.
                                         models::ProxiesStyleProps next = style;
                                         next.*field = value;
                                         store(next);
                                     },
                                 .checked = style.*field == value}));
    // The parent has no tap action of its own; it carries the title, the icon and the children.
    // Without a section argument it is left unset.
    return std::make_shared<const lumiq::PopupMenuItem>(
        lumiq::PopupMenuItem{.label = QString::fromStdString(title),
                             .icon = glyph,
                             .section = std::move(section),
                             .children = std::move(children)});
}

} // namespace

// Builds the menu for the given style. The order of the entries here is their order in the menu,
// and a new enum value shows up only once it is added to its list.
lumiq::PopupMenuItems proxiesStyleMenuItems(const models::ProxiesStyleProps& style,
                                            const l10n::AppLocalizations& words, const Store& store)
{
    using models::ProxiesIconStyle;
    using models::ProxiesLayout;
    using models::ProxiesSortType;
    using models::ProxiesStyleProps;
    using models::ProxiesType;
    using models::ProxyCardType;
    // The value type is spelled out in each call because the braced lists of pairs give the
    // compiler nothing to deduce it from. The first entry alone among these passes a section.
    lumiq::PopupMenuItems items{
        submenu<ProxiesType>(words.style(), styleGlyph(),
                             {{ProxiesType::Tab, words.tab()}, {ProxiesType::List, words.list()}},
                             style, &ProxiesStyleProps::type, store, lumiq::PopupMenuSection{}),
        submenu<ProxiesSortType>(words.sort(), sortGlyph(),
                                 {{ProxiesSortType::None, words.defaultText()},
                                  {ProxiesSortType::Delay, words.delay()},
                                  {ProxiesSortType::Name, words.name()}},
                                 style, &ProxiesStyleProps::sortType, store),
        submenu<ProxiesLayout>(words.layout(), layoutGlyph(),
                               {{ProxiesLayout::Loose, words.loose()},
                                {ProxiesLayout::Standard, words.standard()},
                                {ProxiesLayout::Tight, words.tight()}},
                               style, &ProxiesStyleProps::layout, store),
        submenu<ProxyCardType>(
            words.size(), cardSizeGlyph(),
            {{ProxyCardType::Loose, l10n::proxyCardTypeLabel(words, ProxyCardType::Loose)},
             {ProxyCardType::Standard, l10n::proxyCardTypeLabel(words, ProxyCardType::Standard)},
             {ProxyCardType::Compact, l10n::proxyCardTypeLabel(words, ProxyCardType::Compact)}},
            style, &ProxiesStyleProps::cardType, store)};
    // Only the list layout's group headers draw the group icon.
    if (style.type == ProxiesType::List)
        items.push_back(
            submenu<ProxiesIconStyle>(words.iconStyle(), iconStyleGlyph(),
                                      {{ProxiesIconStyle::Filled, words.iconStyleFilled()},
                                       {ProxiesIconStyle::Plain, words.iconStylePlain()},
                                       {ProxiesIconStyle::Hidden, words.iconStyleHidden()}},
                                      style, &ProxiesStyleProps::iconStyle, store));
    // A single check item and not a submenu, as the field has just two values. It begins a section
    // of its own.
    items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
        lumiq::PopupMenuItem{.label = QString::fromStdString(words.hideTimeoutProxies()),
                             .onTap =
                                 [style, store] {
                                     models::ProxiesStyleProps next = style;
                                     // Flips the value the menu was built with: if timed-out
                                     // proxies were shown then, the tap hides them, even if the
                                     // setting has changed in the meantime.
                                     next.hideTimeoutProxies = !style.hideTimeoutProxies;
                                     store(next);
                                 },
                             .checked = style.hideTimeoutProxies,
                             .section = lumiq::PopupMenuSection{}}));
    return items;
}

} // namespace views::proxies
