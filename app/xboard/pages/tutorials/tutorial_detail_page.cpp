/*
 * Shows one tutorial, from loading its detail to following links into further tutorials. The page
 * state watches the sign-in state and then the detail for its id, and the async view chooses
 * between loading, failure and the reader. The reader wraps the HTML into a document and gives it
 * to a builder taken from a provider, which makes the web view with the installed ports. A link to
 * another tutorial comes back through a callback that pushes a new detail page, provided the page
 * and the session are still the same.
 */
#include "app/xboard/pages/tutorials/tutorial_detail_page.h"

#include "app/ui/screen_state.h"
#include "app/xboard/pages/invite/holder_page.h"
#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/pages/tutorials/tutorial_glyphs.h"
#include "app/xboard/pages/tutorials/tutorial_web_view.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/util/tutorial_document.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_async_view.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_empty_state.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_page_push.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"

#include "toolkit/widgets/layout_components.h"

#include <string>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// Only makes relative references resolvable; nothing is ever fetched from it.
constexpr char kPlaceholderBase[] = "https://tutorials.example.invalid/";

class TutorialDetailPageState final : public ui::ScreenState<TutorialDetailPage> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const long long id = component().tutorialId();
        XbBrandScaffoldOptions frame{.title = QStringLiteral("教程详情"),
                                     .maxWidth = TutorialDetailPage::kMaxWidth};
        // The detail is watched only while signed in: a guest's page asks the panel nothing.
        if (watch(authStateProvider) != AuthState::Authenticated) {
            frame.body = std::make_shared<XbEmptyState>(xbLockGlyph(), QStringLiteral("请先登录"),
                                                        QStringLiteral("登录后查看使用教程。"));
            return std::make_shared<XbBrandScaffold>(std::move(frame));
        }
        const reactive::AsyncValue<XbTutorialDetail> detail = watch(tutorialDetailProvider(id));
        // The refresh button has an empty handler while a load is running, so it cannot start a
        // second one.
        frame.actions.push_back(std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
            .onPressed = detail.isLoading() ? std::function<void()>() : [this] { reload(); },
            .icon = std::make_shared<lumiq::GlyphIcon>(xbRefreshGlyph()),
            .tooltip = QStringLiteral("刷新教程")}));
        XbAsyncViewOptions body;
        // Only a load without data counts as loading; a refresh that still carries the earlier
        // detail keeps the guide on screen.
        body.loading = detail.isLoading() && !detail.data();
        // An error is passed on only once no load is running, so a retry does not go on showing
        // the old failure.
        if (detail.hasError() && !detail.isLoading())
            body.loadError = heldFailureOf(detail.error());
        body.errorText = QStringLiteral("加载教程失败");
        body.onRetry = [this] { reload(); };
        // Holds its own copy of the detail, because the async view may call the builder after this
        // build has returned.
        body.builder = [this, detail](toolkit::BuildContext& context) -> ComponentPtr {
            return detail.data() ? reader(context, *detail.data())
                                 : toolkit::ConstrainedBox::sized(0, 0);
        };
        frame.body = std::make_shared<XbAsyncView>(std::move(body));
        return std::make_shared<XbBrandScaffold>(std::move(frame));
    }

private:
    // Only invalidates the provider; the new detail reaches the page through the watch in build().
    void reload()
    {
        component().container().invalidate(tutorialDetailProvider(component().tutorialId()));
    }

    ComponentPtr reader(toolkit::BuildContext& context, const XbTutorialDetail& detail)
    {
        // HTML of nothing but whitespace counts as empty as well, so the reader is not opened on a
        // blank page.
        if (QString::fromStdString(detail.html).trimmed().isEmpty())
            return std::make_shared<XbEmptyState>(xbBookGlyph(), QStringLiteral("教程暂无内容"),
                                                  QStringLiteral("请稍后刷新重试。"));
        reactive::Container& container = component().container();
        const QUrl base =
            TutorialDetailPage::resourceBaseOf(detail.baseUrl, container.read(apiEndpointProvider));
        // The session is noted when the reader is built, so that openGuide can tell later whether
        // a link still belongs to it.
        const long long revision = container.notifier(authStateProvider)->sessionRevision();
        const bool dark = lumiq::colorSchemeOf(context).isDark();
        TutorialReaderContent content;
        content.html = buildTutorialDocument(QString::fromStdString(detail.html), dark, base);
        content.baseUri = base;
        content.tutorialId = detail.id;
        // Joins the id, the theme and a hash of the HTML, so a change in any of them gives a
        // different key. Tutorial 7 in the dark theme gets "7:dark:" followed by the hash.
        content.key =
            toolkit::Key::value(std::to_string(detail.id) + (dark ? ":dark:" : ":light:") +
                                std::to_string(qHash(QString::fromStdString(detail.html))));
        // The lambda is not a coroutine itself: it passes its captures by value into openGuide,
        // whose frame keeps them, so the task does not depend on the lambda staying alive.
        content.onOpenTutorial = [this, alive = this->alive(),
                                  revision](long long id) -> QCoro::Task<void> {
            return openGuide(alive, revision, id);
        };
        // The builder is read, not watched, so a replaced one is used from the next build of this
        // page on.
        return (*container.read(tutorialReaderBuilderProvider))(context, content);
    }

    QCoro::Task<void> openGuide(reactive::LifetimeToken::Watch alive, long long revision,
                                long long id)
    {
        // The token comes first because the web view may call back after this state is gone, and
        // isMounted() already needs the state.
        if (!alive.isAlive() || !isMounted())
            co_return;
        reactive::Container& container = component().container();
        // Being signed in is not enough. If the reader was built at revision 4 and the session is
        // now at 5, the link does nothing.
        if (container.read(authStateProvider) != AuthState::Authenticated ||
            container.notifier(authStateProvider)->sessionRevision() != revision)
            co_return;
        // The next tutorial opens on top of this one, and the task given to the web view finishes
        // only after that page's route has completed.
        QCoro::Task<toolkit::RouteResult> pushed =
            pushXbPage(context(), std::make_shared<TutorialDetailPage>(container, id),
                       xbBrandColor(context()));
        (void)co_await pushed;
    }
};

} // namespace

const reactive::NotifierProvider<PanelHolder<std::shared_ptr<const TutorialReaderPorts>>>
    tutorialReaderPortsProvider(reactive::Lifetime::Kept);

// Watches the ports, so installing new ones makes a new builder. Without any, default ports stand
// in, and the function never yields a null builder.
const reactive::Provider<std::shared_ptr<const TutorialReaderBuilder>>
    tutorialReaderBuilderProvider{
        [](reactive::Ref& ref) {
            std::shared_ptr<const TutorialReaderPorts> ports =
                ref.watch(tutorialReaderPortsProvider);
            if (!ports)
                ports = std::make_shared<const TutorialReaderPorts>();
            // The builder shares ownership of the ports it was made with, and each web view gets
            // its own copy of them.
            return std::make_shared<const TutorialReaderBuilder>(
                [ports](toolkit::BuildContext&, const TutorialReaderContent& content) {
                    TutorialWebView::Options options;
                    options.html = content.html;
                    options.baseUri = content.baseUri;
                    options.onOpenTutorial = content.onOpenTutorial;
                    options.documentUrl =
                        TutorialWebView::documentUrlOf(content.baseUri, content.tutorialId);
                    options.ports = *ports;
                    return std::make_shared<TutorialWebView>(std::move(options), content.key);
                });
        },
        reactive::Lifetime::Kept};

// Takes the first base that normalizeResourceBase accepts: the tutorial's own, then the API
// endpoint, then the placeholder. An own base that is present but rejected falls through just like
// a missing one, so the result never depends on either being usable.
QUrl TutorialDetailPage::resourceBaseOf(const std::optional<std::string>& own,
                                        const std::string& apiEndpoint)
{
    if (own)
        if (const std::optional<std::string> usable = normalizeResourceBase(*own))
            return QUrl(QString::fromStdString(*usable));
    if (const std::optional<std::string> usable = normalizeResourceBase(apiEndpoint))
        return QUrl(QString::fromStdString(*usable));
    return QUrl(QString::fromUtf8(kPlaceholderBase));
}

std::unique_ptr<toolkit::State> TutorialDetailPage::createState() const
{
    return std::make_unique<TutorialDetailPageState>();
}

} // namespace xbpanel
