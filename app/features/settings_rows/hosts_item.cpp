/*
 * Shows the number of mapped hosts and opens the map editor on them. The base item supplies the
 * selected map to `buildRow`, which passes it both to the count and to the editor request. When
 * the editor closes with a map, the result goes through `writer()` to the `onChanged` given in the
 * constructor, which puts it into the overlay.
 */
#include "app/features/settings_rows/hosts_item.h"

#include "app/features/settings_rows/map_count_text.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

namespace features::settings_rows {
namespace {

// Not a message: the hosts file keeps its name in every language.
const QString kHostsTitle = QStringLiteral("Hosts");

} // namespace

HostsItem::HostsItem(reactive::Container& container, MapEditorPage mapEditor)
    : ConfigItem(container,
                 {.selector = providers::patchQueltConfigProvider.select(
                      [](const models::PatchQueltConfig& config) { return config.hosts; }),
                  .title = [](const l10n::AppLocalizations&) { return kHostsTitle.toStdString(); },
                  .onChanged =
                      [](reactive::Container& state, const TextMap& hosts) {
                          // The update borrows `hosts` by reference, so it has to run before this
                          // callback returns.
                          state.notifier(providers::patchQueltConfigProvider)
                              ->updatePatchQueltConfig([&hosts](models::PatchQueltConfig config) {
                                  // The config arrives by value; only its hosts are replaced, and
                                  // the rest goes back unchanged.
                                  config.hosts = hosts;
                                  return config;
                              });
                      }}),
      m_mapEditor(std::move(mapEditor))
{}

toolkit::ComponentPtr HostsItem::buildRow(toolkit::BuildContext&,
                                          const l10n::AppLocalizations& words,
                                          const TextMap& value) const
{
    // `m_mapEditor` must hold a function, since calling an empty `std::function` throws. The
    // request keeps the default length limits.
    return ui::ListItem::open(
        std::make_shared<toolkit::Text>(kHostsTitle),
        m_mapEditor(MapEditorRequest{.title = kHostsTitle, .description = {}, .map = value}),
        {.subtitle = std::make_shared<toolkit::Text>(
             QString::fromStdString(mapCountText(value.size(), words))),
         .onChanged = [write = writer()](const toolkit::RouteResult& result) {
             // This tests whether there is a result, not whether the map has entries: a map
             // cleared in the editor is written as empty, while leaving without a result writes
             // nothing.
             if (std::optional<TextMap> edited = editedMap(result))
                 write(*edited);
         }});
}

} // namespace features::settings_rows
