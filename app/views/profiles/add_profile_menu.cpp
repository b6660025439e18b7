#include "app/views/profiles/add_profile_menu.h"

#include "app/common/snowflake.h"
#include "app/features/form/named_url_form_view.h"
#include "app/features/form/profile_link_check.h"
#include "app/features/profiles/profile_pages.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/screen_actions.h"
#include "app/views/profiles/profiles_glyphs.h"

#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/state.h"

#include <unordered_set>

namespace views::profiles {
namespace {

class AddProfileMenuState final : public toolkit::StateOf<AddProfileMenu> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<lumiq::PopupAnchor>(
            component().trigger(),
            [this](toolkit::BuildContext& context) -> toolkit::ComponentPtr {
                return std::make_shared<lumiq::PopupMenu>(items(context));
            },
            lumiq::PopupPlacement::OverAnchorEnd);
    }

private:
    lumiq::PopupMenuItems items(toolkit::BuildContext& context)
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        reactive::Container& container = component().container();
        lumiq::PopupMenuItems items;
        auto item = [&items](const std::string& label, const lumiq::GlyphPtr& glyph,
                             std::function<void()> onTap,
                             std::optional<lumiq::PopupMenuSection> section = std::nullopt) {
            items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = QString::fromStdString(label),
                                     .icon = glyph,
                                     .onTap = std::move(onTap),
                                     .section = std::move(section)}));
        };
        item(words.qrcode(), qrGridGlyph(), [&container] {
            reactive::spawn(providers::profilesActionOf(container).addProfileFromQrCode(),
                            "add profile from qr code");
        });
        item(words.file(), documentGlyph(), [&container] {
            reactive::spawn(providers::profilesActionOf(container).addProfileFromFile(),
                            "add profile from file");
        });
        item(words.link(), cloudDownloadGlyph(),
             [this] { reactive::spawn(addFromLinks(), "add profile from link"); });
        if (component().pages().customProfile)
            item(
                words.customProfile(), gridPlusGlyph(),
                [this] { reactive::spawn(addCustom(), "add custom profile"); },
                lumiq::PopupMenuSection{});
        return items;
    }

    QCoro::Task<void> addFromLinks()
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        std::unordered_set<std::string> existing;
        for (const models::Profile& profile : container.read(providers::profilesProvider))
            if (!profile.url.empty())
                existing.insert(profile.url);
        features::form::NamedUrlFormViewOptions options;
        options.title = QString::fromStdString(words.importFromLink());
        options.batchTip = QString::fromStdString(words.batchLinkInputTip());
        options.form.urlLabel = words.link();
        options.form.batchAllowed = true;
        options.form.withAgeSecretKey = true;
        options.form.existing = std::move(existing);
        options.form.urlValidator = [&words](const std::string& text) {
            return features::form::validateProfileLink(text, words);
        };
        auto asking = features::form::showNamedUrlForm(context(), std::move(options));
        const std::optional<std::vector<features::form::NamedUrl>> entries =
            co_await std::move(asking);
        if (!entries || entries->empty())
            co_return;
        providers::ProfilesAction& profiles = providers::profilesActionOf(container);
        if (entries->size() == 1) {
            const features::form::NamedUrl& entry = entries->front();
            std::optional<std::string> label;
            if (!entry.label.empty())
                label = entry.label;
            auto adding = profiles.addProfileFromUrl(entry.url, label, entry.ageSecretKey);
            co_await std::move(adding);
            co_return;
        }
        std::vector<std::string> links;
        for (const features::form::NamedUrl& entry : *entries)
            links.push_back(entry.url);
        auto adding = profiles.addProfilesFromLinks(std::move(links));
        co_await std::move(adding);
    }

    QCoro::Task<void> addCustom()
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        models::Profile profile =
            models::Profile::create(common::snowflake().id(), words.unnamed());
        profile.type = models::ProfileType::Custom;
        profile.autoUpdate = false;
        profile.lastUpdateDate = models::DateTime::now();
        providers::profilesActionOf(container).putProfile(profile);
        auto opening = lumiq::BaseNavigator::push(
            context(), component().pages().customProfile(container, profile.id,
                                                         features::profiles::JustCreated::Yes));
        co_await std::move(opening);
    }
};

} // namespace

std::unique_ptr<toolkit::State> AddProfileMenu::createState() const
{
    return std::make_unique<AddProfileMenuState>();
}

} // namespace views::profiles
