/*
 * Builds the about page as a scrolling list and runs the actions its buttons and rows start. The
 * page's state watches the update check's loading flag, which drives both the hero's button and
 * the scaffold's loading display. Everything that reaches outside goes through ports read from the
 * container, which may be null. The update check and the link opener are coroutines: each notes
 * the page's lifetime before it waits and stops afterwards if the page has gone.
 */
#include "app/views/about/about_view.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/global_state.h"
#include "app/providers/loading.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/about/about_glyphs.h"
#include "app/views/about/about_hero.h"
#include "app/views/about/about_links.h"
#include "app/views/about/about_page_services.h"
#include "app/widgets/icons/app_images.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/painting/stadium_border.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/image.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <QUrl>

#include <array>

namespace views::about {
namespace {

using toolkit::ComponentPtr;

// The badge's glyph takes half its side, 20 of 40.
constexpr double kAboutBadgeSide = 40;
constexpr double kAboutBadgeRadius = 16;
constexpr double kAboutBadgeGlyph = 20;
// The same width as a link's badge, so the titles of both sections start at the same distance from
// the edge.
constexpr double kAboutAvatarSide = 40;

// Holds a pointer to a string literal rather than a QString so that the table can be constexpr;
// the name is converted when its row is built.
struct AboutContributor {
    const char* name;
    widgets::AppImage avatar;
};

// Who drew the application's icon.
constexpr std::array kAboutContributors{
    AboutContributor{"Ines Okafor", widgets::AppImage::InesOkaforAvatar},
    AboutContributor{"Tomas Varga", widgets::AppImage::TomasVargaAvatar}};

ComponentPtr aboutText(const std::string& text)
{
    return std::make_shared<toolkit::Text>(QString::fromStdString(text));
}

// The leading badge of a link row.
ComponentPtr linkBadge(toolkit::BuildContext& context, const lumiq::GlyphPtr& glyph)
{
    // The badge takes the level raised above the surface it lies on, so it stands out from the row
    // whatever that surface is.
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    return toolkit::ConstrainedBox::sized(
        kAboutBadgeSide, kAboutBadgeSide,
        std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{
                toolkit::Color(lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme)),
                {},
                lumiq::superellipseShape(kAboutBadgeRadius),
                {}},
            std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                glyph,
                lumiq::GlyphIconOptions{.fill = {},
                                        .size = kAboutBadgeGlyph,
                                        .color = toolkit::Color(scheme.onSurfaceVariant)}))));
}

// A contributor's round avatar: their picture cropped to a circle on the primary container
// colour, which shows while nothing covers it.
ComponentPtr contributorAvatar(toolkit::BuildContext& context, widgets::AppImage avatar)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // On a square a stadium is a circle. The same shape paints the background and clips the
    // picture, so their edges coincide.
    const auto circle = std::make_shared<toolkit::StadiumBorder>();
    return toolkit::ConstrainedBox::sized(
        kAboutAvatarSide, kAboutAvatarSide,
        std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{toolkit::Color(scheme.primaryContainer), {}, circle, {}},
            toolkit::ClipPath::shape(circle,
                                     std::make_shared<toolkit::Image>(
                                         widgets::appImageAsset(avatar),
                                         toolkit::ImageLook{.width = kAboutAvatarSide,
                                                            .height = kAboutAvatarSide,
                                                            .fit = toolkit::BoxFit::Cover}))));
}

class AboutViewState final : public ui::ScreenState<AboutView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // Watched rather than read, so that the page builds again when a check starts and when it
        // ends.
        const bool checking = watch(providers::loadingProvider(models::LoadingTag::CheckUpdate));
        const AboutPagePorts* ports = container.read(aboutPageServicesProvider);
        // Without ports the version stays empty, and the hero then leaves out its pill.
        std::optional<QString> version;
        if (ports)
            version = QString::fromStdString(ports->global.packageInfo().version);
        // The callbacks capture this state. The check is spawned because a press handler can't
        // wait for a coroutine; the label names the spawned work.
        std::vector<ComponentPtr> items{
            std::make_shared<AboutHero>(AboutHero::Options{
                .version = std::move(version),
                .checking = checking,
                .onCheckUpdate = [this] { reactive::spawn(checkForUpdate(), "about check"); },
                .onDeveloperMode = [this] { enableDeveloperMode(); }}),
            toolkit::ConstrainedBox::sized(std::nullopt, 8), linksSection(context, words),
            contributorsSection(context, words)};
        // The list runs behind the header and the bottom area, so their extents become padding:
        // the first item starts below the header and the last can be scrolled clear of the bottom
        // with 32 to spare.
        const toolkit::EdgeInsets padding{16, lumiq::headerExtentOf(context), 16,
                                          lumiq::bottomClearanceOf(context) + 32};
        // The item builder is called after this method has returned, so it keeps its own copy of
        // the vector. That copies shared pointers, not the components. The count is taken from the
        // same vector, which keeps each index in range.
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::make_shared<lumiq::LumiqListView>(
                lumiq::LumiqListItems{
                    .itemCount = int(items.size()),
                    .itemBuilder = [items](toolkit::BuildContext&,
                                           int index) { return items[std::size_t(index)]; }},
                toolkit::ScrollViewOptions{}, padding),
            .title = QString::fromStdString(words.about()),
            .isLoading = checking});
    }

private:
    ComponentPtr linksSection(toolkit::BuildContext& context, const l10n::AppLocalizations& words)
    {
        // The glyph is held by reference, which is sound because the glyph functions return
        // references to statics. Title and address are values, since the calls that make them
        // return temporaries.
        struct Link {
            const lumiq::GlyphPtr& glyph;
            std::string title;
            QString address;
        };
        // The channel's title is a literal and stays the same in every language, unlike the two
        // localized ones above it.
        const Link links[] = {{codeGlyph(), words.project(), projectAddress()},
                              {chipGlyph(), words.core(), coreAddress()},
                              {paperPlaneGlyph(), "Telegram", channelAddress()}};
        // A long address may take a second line before it is cut; the full address is shown in the
        // question asked before it opens.
        toolkit::TextOptions twoLines;
        twoLines.maxLines = 2;
        twoLines.overflow = toolkit::TextOverflow::Ellipsis;
        std::vector<ComponentPtr> rows;
        for (const Link& link : links) {
            // The tap handler copies the address, because the array of links is gone once this
            // method returns. The row shows the address without its scheme, but the handler passes
            // on the full one, which is needed to open it.
            rows.push_back(std::make_shared<ui::ListItem>(
                aboutText(link.title),
                ui::ListItemOptions{
                    .leading = linkBadge(context, link.glyph),
                    .subtitle = std::make_shared<toolkit::Text>(withoutScheme(link.address),
                                                                toolkit::TextStyle{}, twoLines),
                    .trailing = std::make_shared<lumiq::GlyphIcon>(openExternallyGlyph()),
                    .onTap = [this, address = link.address] {
                        reactive::spawn(openLink(address), "about link");
                    }}));
        }
        return ui::buildListSection(std::move(rows), QString::fromStdString(words.more()));
    }

    // Static because it needs nothing from the state: these rows have no tap handler. Each
    // contributor gets the same subtitle, so an entry for someone with another role would need a
    // field of its own in the table.
    static ComponentPtr contributorsSection(toolkit::BuildContext& context,
                                            const l10n::AppLocalizations& words)
    {
        std::vector<ComponentPtr> rows;
        for (const AboutContributor& contributor : kAboutContributors) {
            // The table's names are narrow strings, so they are read as UTF-8 to keep letters
            // beyond ASCII intact.
            const QString name = QString::fromUtf8(contributor.name);
            rows.push_back(std::make_shared<ui::ListItem>(
                std::make_shared<toolkit::Text>(name),
                ui::ListItemOptions{.leading = contributorAvatar(context, contributor.avatar),
                                    .subtitle = aboutText(words.appIconDesign())}));
        }
        return ui::buildListSection(std::move(rows),
                                    QString::fromStdString(words.otherContributors()));
    }

    // Runs one update check under the loading tag that build() watches, then passes the outcome to
    // the port that presents it.
    QCoro::Task<void> checkForUpdate()
    {
        reactive::Container& container = component().container();
        const AboutPagePorts* ports = container.read(aboutPageServicesProvider);
        // The flag is read again here, not taken from the last build: a second press may come
        // before the page has been rebuilt with its button off.
        if (!ports || container.read(providers::loadingProvider(models::LoadingTag::CheckUpdate)))
            co_return;
        // Taken before the first wait, while this state surely exists. The coroutine may resume
        // after the page has closed, and context() could not be called then.
        const std::weak_ptr<const void> shown = context().lifetime();
        auto check = ports->checkForUpdate();
        // The tag must be the one that build() and the test above use; with another, the button
        // would stay on during a check and a second could start.
        auto running =
            ports->global.runWithLoading(std::move(check), models::LoadingTag::CheckUpdate, false,
                                         ports->global.dialogs().words().checkUpdate());
        const presentation::Guarded<std::optional<records::Json>> result =
            co_await std::move(running);
        // The lifetime is tested first. The result has two layers: an empty outer one ends here
        // without a word, while a present outer one holding no release goes on, so that the user
        // can be told there is nothing newer.
        if (shown.expired() || !result)
            co_return;
        auto offering = ports->handleUpdateResult(*result);
        co_await std::move(offering);
    }

    // Asks before leaving the application. The address is taken by value, so the coroutine owns
    // its copy while the question is open, even if the row that was tapped has been rebuilt.
    QCoro::Task<void> openLink(QString address)
    {
        const AboutPagePorts* ports = component().container().read(aboutPageServicesProvider);
        if (!ports)
            co_return;
        const std::weak_ptr<const void> shown = context().lifetime();
        presentation::Dialogs& dialogs = ports->global.dialogs();
        presentation::Confirmation question;
        question.title = dialogs.words().externalLink();
        // The question shows the full address, scheme included, so the user confirms exactly what
        // will be opened.
        question.message = address.toStdString();
        question.confirmText = dialogs.words().go();
        auto asking = dialogs.confirm(std::move(question));
        const std::optional<bool> answer = co_await std::move(asking);
        // The answer has three states. Comparing with true treats both a refusal and a missing
        // answer as no, whereas testing the optional alone would take a refusal for consent.
        if (shown.expired() || answer != true)
            co_return;
        ports->openLink(QUrl(address));
    }

    void enableDeveloperMode()
    {
        reactive::Container& container = component().container();
        // The change is made on the current settings, so the other properties keep their values.
        // Doing it again leaves the mode on; nothing here turns it off.
        container.notifier(providers::appSettingProvider)
            ->update([](models::AppSettingProps props) {
                props.developerMode = true;
                return props;
            });
        // The setting is changed before the ports are looked at, so without them the mode is still
        // enabled and only the banner is missing.
        if (const AboutPagePorts* ports = container.read(aboutPageServicesProvider))
            ports->global.dialogs().showBanner(
                ports->global.dialogs().words().developerModeEnableTip(),
                presentation::BannerLevel::Success);
    }
};

} // namespace

// The state class is local to this file, so it can be created only here; the rest of the program
// sees it as a plain State.
std::unique_ptr<toolkit::State> AboutView::createState() const
{
    return std::make_unique<AboutViewState>();
}

} // namespace views::about
