/*
 * Builds three rows of small application windows that show the tutorial pages with fixed data.
 * Each public function assembles component trees for its windows and passes them to
 * sceneWindowRow; state objects are created later, when the toolkit mounts the tree. The list page
 * is the one with state: its host owns a container filled with the scene's catalogue. The guide,
 * status and reader components are stateless and draw on the theme they find in the build context.
 * Link and retry callbacks are stubs, so activating them changes nothing in the scene.
 */
#include "app/gallery/tutorial_scenes.h"

#include "app/gallery/panel_scene_look.h"
#include "app/gallery/scene_window.h"
#include "app/xboard/models/xb_domain_error.h"
#include "app/xboard/pages/tutorials/tutorial_html_fallback.h"
#include "app/xboard/pages/tutorials/tutorial_list_page.h"
#include "app/xboard/pages/tutorials/tutorial_web_view.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/util/tutorial_document.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateful_component.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

const toolkit::Color kTutorialBrand = xbpanel::xbBrandColorFromArgb(0xFF1E88E5);

// The dates count back from one fixed day instead of the clock, so the page receives the same data
// on each run: 2 November 2026, then 30 October, 21 October and 3 October, all at 9:30. The third
// title is long on purpose of layout, as it has to wrap or be cut in a 600-wide window.
std::vector<xbpanel::XbTutorial> sceneCatalogue()
{
    const QDateTime day(QDate(2026, 11, 2), QTime(9, 30));
    return {{1, "Windows 客户端安装与首次连接", day},
            {2, "如何导入订阅并选择节点", day.addDays(-3)},
            {3, "常见问题：连接成功但无法访问网站时的排查步骤，以及系统代理与虚拟网卡的区别",
             day.addDays(-12)},
            {4, "🎉 邀请好友获得返佣", day.addDays(-30)}};
}

// A body fragment in UTF-8, without html or head elements; buildTutorialDocument makes the full
// document from it. The adjacent literals join into one string with no line breaks between them.
// It mixes plain headings and paragraphs with a copy button, an in-page link and classed blocks,
// so that one guide exercises several kinds of markup.
const char kSceneGuide[] =
    "<h1>Windows 客户端安装</h1><p class=\"subtitle\">约 3 分钟完成</p>"
    "<h2>第一步：下载</h2><p>在官网下载最新安装包，双击运行并按提示完成安装。</p>"
    "<div class=\"callout\">安装时请允许防火墙访问，否则无法建立连接。</div>"
    "<h2>第二步：登录</h2><p>打开客户端，使用注册邮箱登录。你的邀请码：</p>"
    "<button data-xb-copy=\"INVITE1\">复制邀请码</button>"
    "<p>连接成功后可在<a href=\"#/docs/2\">节点教程</a>中了解如何选择线路。</p>"
    "<div class=\"apple-card\"><div class=\"header\">连接状态</div>"
    "<div class=\"row\"><span class=\"label\">协议</span> <span class=\"value\">vless</span></div>"
    "<div class=\"row\"><span class=\"status-ok\">✓ 正常</span></div></div>";

// The catalogue page over a container of its own, signed in, with the scene's guides.
class TutorialListHost final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class TutorialListHostState final : public toolkit::StateOf<TutorialListHost> {
public:
    // Runs after initState, so m_container is set by then. The page is given the container itself
    // and not a copy, which is why the state has to own it.
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<xbpanel::XbBrandTheme>(
            kTutorialBrand, std::make_shared<xbpanel::TutorialListPage>(*m_container));
    }

protected:
    // The container is created here and not in build, because a rebuild would otherwise replace it
    // and drop the state held by its providers.
    void initState() override
    {
        // The override supplies the finished catalogue in place of whatever the provider would
        // load. The container's timers come from the toolkit's scheduler, so they follow the same
        // clock as the frames.
        m_container = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                xbpanel::tutorialsProvider.overrideWithValue(sceneCatalogue())},
            scheduler().timers());
        // Set before the first build, so the page finds a signed-in user from its first frame on.
        m_container->notifier(xbpanel::authStateProvider)
            ->applyState(xbpanel::AuthState::Authenticated);
    }

private:
    // Declared as a pointer because the container needs scheduler(), which is used in initState
    // and not at construction; it is null until then.
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> TutorialListHost::createState() const
{
    return std::make_unique<TutorialListHostState>();
}

// One guide in the reader this build shows, in the palette of the theme around it.
class TutorialGuide final : public toolkit::StatelessComponent {
public:
    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The same base goes to the document builder and, as text, to the reader, so both work
        // from one address.
        const QUrl base(QStringLiteral("https://site.example.com/"));
        // Light or dark is settled while the document is built, from the colour scheme around this
        // component. A change of theme therefore needs a new build to produce a new document.
        const QString document = xbpanel::buildTutorialDocument(
            QString::fromUtf8(kSceneGuide), lumiq::colorSchemeOf(context).isDark(), base);
        return std::make_shared<xbpanel::XbBrandScaffold>(xbpanel::XbBrandScaffoldOptions{
            .title = QStringLiteral("教程详情"),
            .body = std::make_shared<xbpanel::TutorialHtmlFallback>(
                document, base.toString(), [](const QString&) {}, [](const std::string&) {})});
    }
};

// Paints the page background behind a status block, since the block is shown here without the list
// page around it. The colour is looked up in build because the tokens depend on the context.
class StatusGround final : public toolkit::StatelessComponent {
public:
    explicit StatusGround(xbpanel::TutorialListStatusLook look) : m_look(std::move(look)) {}
    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return toolkit::DecoratedBox::colored(
            xbpanel::XbTokens::of(context).background,
            std::make_shared<xbpanel::TutorialListStatus>(m_look, [] {}));
    }

private:
    xbpanel::TutorialListStatusLook m_look;
};

// A platform with embedded web views whose runtime is not installed.
class RuntimeLessWebViews final : public xbpanel::TutorialWebViewFactory {
public:
    void silenceDebugLogging() override {}
    // Answers with an engaged optional that holds a null string, which is not the same as
    // std::nullopt. Returning nullopt here would give the reader a different answer to act on.
    QCoro::Task<std::optional<QString>> runtimeVersion() override { co_return QString(); }
    QCoro::Task<std::shared_ptr<xbpanel::TutorialWebEnvironment>>
    createEnvironment(QString) override
    {
        // A null environment; code that awaits it has to check the pointer before use.
        co_return std::shared_ptr<xbpanel::TutorialWebEnvironment>();
    }
    ComponentPtr webView(xbpanel::TutorialWebViewSpec) override
    {
        // A placeholder of no size that satisfies the interface without drawing anything.
        return toolkit::ConstrainedBox::sized(0, 0);
    }
};

// Shows the web-view reader with replaced ports, so the outcome depends on the stub factory and on
// the HTML passed in, not on what the machine has installed.
class ReaderGround final : public toolkit::StatelessComponent {
public:
    explicit ReaderGround(QString html) : m_html(std::move(html)) {}
    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        xbpanel::TutorialWebView::Options options;
        options.html = m_html;
        options.baseUri = QUrl(QStringLiteral("https://site.example.com/"));
        options.documentUrl = xbpanel::TutorialWebView::documentUrlOf(options.baseUri, 2);
        options.ports.webViews = std::make_shared<RuntimeLessWebViews>();
        // Reports the link as opened without opening anything.
        options.ports.openLink = [](const QUrl&) { return true; };
        return toolkit::DecoratedBox::colored(
            xbpanel::XbTokens::of(context).background,
            std::make_shared<xbpanel::TutorialWebView>(std::move(options)));
    }

private:
    QString m_html;
};

// Puts the brand theme inside the window, around the page. TutorialListHost brings its own
// XbBrandTheme, so tutorialsScene places it in a window directly and does not pass it through
// here.
ComponentPtr branded(QSizeF size, ComponentPtr home)
{
    return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
        .size = size, .home = std::make_shared<xbpanel::XbBrandTheme>(kTutorialBrand, home)});
}

} // namespace

// kTutorialsSceneSize spells out this row by hand, 32 + 600 + 16 + 600 = 1248 wide and 752 high,
// so a window added or resized here needs the same change in the header.
ComponentPtr tutorialsScene()
{
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kTutorialWindow, .home = std::make_shared<TutorialListHost>()}),
         branded(kTutorialWindow, std::make_shared<TutorialGuide>())},
        kSceneGap);
}

ComponentPtr tutorialStatusScene()
{
    // The two failures are wrapped as exception pointers, without being thrown, so that their
    // looks come from the same mapping from error to status that tutorialListStatusOf applies to a
    // caught error.
    const xbpanel::TutorialListStatusLook looks[] = {
        xbpanel::emptyTutorialListStatus(),
        xbpanel::tutorialListStatusOf(std::make_exception_ptr(xbpanel::XbDomainError(
            xboard::NetworkError{"timeout", xboard::NetworkErrorKind::Timeout}))),
        xbpanel::tutorialListStatusOf(std::make_exception_ptr(
            xbpanel::XbDomainError(xboard::UnauthorizedError{"请先登录"})))};
    std::vector<ComponentPtr> windows;
    for (const xbpanel::TutorialListStatusLook& look : looks)
        windows.push_back(branded(kTutorialStatusWindow, std::make_shared<StatusGround>(look)));
    return sceneWindowRow(std::move(windows), kSceneGap);
}

ComponentPtr tutorialReaderStatesScene()
{
    // Both windows use the same stub factory and differ only in their HTML. The second text has
    // kMaxDocumentBytes letters of one UTF-8 byte each, so it uses up the whole limit before any
    // markup is added around it.
    return sceneWindowRow(
        {branded(kTutorialStatusWindow,
                 std::make_shared<ReaderGround>(QStringLiteral("<p>第一步</p>"))),
         branded(kTutorialStatusWindow,
                 std::make_shared<ReaderGround>(
                     QString(xbpanel::TutorialWebView::kMaxDocumentBytes, QLatin1Char('a'))))},
        kSceneGap);
}

} // namespace ui::gallery
