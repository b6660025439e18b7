#include "app/views/profiles/extend/script_content.h"

#include "app/database/stores/profiles.h"
#include "app/features/connection/views/open_sheet_page.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/stored_lists_provider.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/tonal/more_action_button.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

constexpr double kScriptInset = 16;

class ScriptContentState final : public ui::ScreenState<ScriptContent> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const std::optional<models::Profile> profile =
            watch(providers::profileProvider(component().profileId()));
        const auto scripts = watch(providers::scriptsProvider);
        const providers::Scripts stored = scripts.data() ? *scripts.data() : providers::Scripts{};

        std::vector<ComponentPtr> rows;
        rows.push_back(
            std::make_shared<lumiq::ListHeader>(QString::fromStdString(words.extendScript())));
        for (std::size_t index = 0; index < stored.size(); ++index)
            rows.push_back(std::make_shared<lumiq::ItemPositionProvider>(
                lumiq::itemPositionForIndex(static_cast<int>(index),
                                            static_cast<int>(stored.size())),
                option(context, stored[index], profile && profile->scriptId == stored[index].id)));
        rows.push_back(toolkit::ConstrainedBox::sized(0, kScriptInset));
        if (component().scriptsPage())
            rows.push_back(std::make_shared<lumiq::MoreActionButton>(
                [this] { openScripts(); }, QString::fromStdString(words.goToConfigureScript())));
        rows.push_back(toolkit::ConstrainedBox::sized(0, lumiq::bottomClearanceOf(context)));
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        std::vector<ComponentPtr> page{
            component().leading(),
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(kScriptInset, 0),
                                               toolkit::Flex::column(std::move(rows), column))};
        return std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{}, toolkit::Flex::column(std::move(page), column));
    }

private:
    ComponentPtr option(toolkit::BuildContext& context, const models::Script& script, bool selected)
    {
        lumiq::DecorationListItemOptions look;
        look.selected = selected;
        if (selected)
            look.trailing = std::make_shared<lumiq::GlyphIcon>(
                lumiq::checkGlyph(),
                lumiq::GlyphIconOptions{.color =
                                            toolkit::Color(lumiq::colorSchemeOf(context).primary)});
        look.onTap = [this, id = script.id] { choose(id); };
        return std::make_shared<lumiq::DecorationListItem>(
            std::make_shared<toolkit::Text>(QString::fromStdString(script.label)), look,
            toolkit::Key::value(static_cast<long long>(script.id)));
    }

    void choose(std::int64_t id)
    {
        component()
            .container()
            .read(providers::profilesStoreProvider)
            ->updateById(component().profileId(), [id](const models::Profile& profile) {
                models::Profile changed = profile;
                changed.scriptId = profile.scriptId == id ? std::nullopt : std::optional(id);
                return changed;
            });
    }

    void openScripts()
    {
        reactive::Container& container = component().container();
        reactive::spawn(discard(features::connection::openSheetPage(
                            context(), [&container, page = component().scriptsPage()](
                                           toolkit::BuildContext&) { return page(container); })),
                        "script extension");
    }
    static QCoro::Task<void> discard(QCoro::Task<toolkit::RouteResult> shown) { co_await shown; }
};

} // namespace

std::unique_ptr<toolkit::State> ScriptContent::createState() const
{
    return std::make_unique<ScriptContentState>();
}

} // namespace views::profiles
