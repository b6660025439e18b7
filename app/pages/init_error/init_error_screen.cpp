#include "app/pages/init_error/init_error_screen.h"

#include "app/l10n/app_localizations.h"
#include "app/pages/init_error/init_error_glyphs.h"
#include "app/ui/dialogs/destructive_question.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/selectable_text.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"
#include "toolkit/animation/curves.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/animated_opacity.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/text_components.h"

#include <chrono>

namespace init_error {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

constexpr double kErrorContentWidth = 720;
// Below this width the three buttons stack: their labels in the longest of the interface's
// languages would not share one row.
constexpr double kErrorActionsRowWidth = 420;
constexpr auto kErrorNoticeShown = 4000ms;

ComponentPtr errorGap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

toolkit::TextStyle errorStyle(toolkit::BuildContext& context, lumiq::AppTextStyle entry,
                              bool emphasized, lumiq::Argb color)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(entry, context, emphasized);
    style.color = toolkit::Color(color);
    return style;
}

toolkit::FlexOptions errorColumn(toolkit::CrossAxisAlignment cross)
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = cross;
    return column;
}

ComponentPtr roundedBox(lumiq::Argb color, double radius, ComponentPtr child)
{
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{toolkit::Color(color),
                                 {},
                                 std::make_shared<toolkit::RoundedSuperellipseBorder>(
                                     toolkit::BorderRadius::circular(radius)),
                                 {}},
        std::move(child));
}

// A titled box of selectable text.
ComponentPtr errorSection(toolkit::BuildContext& context, const std::string& title,
                          const QString& body, lumiq::Argb color, toolkit::TextStyle bodyStyle,
                          std::optional<lumiq::SurfaceLevel> level)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    ComponentPtr text = std::make_shared<lumiq::SelectableText>(
        lumiq::SelectableTextOptions{.text = body, .style = std::move(bodyStyle)});
    if (level)
        text = std::make_shared<lumiq::SurfaceScope>(*level, std::move(text));
    return std::make_shared<toolkit::Flex>(
        errorColumn(toolkit::CrossAxisAlignment::Stretch),
        std::vector<ComponentPtr>{
            std::make_shared<toolkit::Text>(
                QString::fromStdString(title),
                errorStyle(context, lumiq::AppTextStyle::Subheadline, true, scheme.onSurface)),
            errorGap(8),
            roundedBox(color, 24,
                       std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(16),
                                                          std::move(text)))});
}

struct ErrorNotice {
    QString text;
    bool visible = false;
};

// The pill over the bottom of the scrolling area; fades as the notice shows and hides.
ComponentPtr noticePill(toolkit::BuildContext& context, const std::optional<ErrorNotice>& notice)
{
    if (!notice)
        return toolkit::ConstrainedBox::sized(0, 0);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    return std::make_shared<toolkit::PointerBarrier>(
        toolkit::PointerPolicy::Ignore,
        std::make_shared<toolkit::AnimatedOpacity>(
            notice->visible ? 1.0 : 0.0, 200ms, toolkit::curves::linear(),
            std::make_shared<toolkit::Align>(
                roundedBox(
                    scheme.inverseSurface, 20,
                    std::make_shared<toolkit::Padding>(
                        toolkit::EdgeInsets::symmetric(16, 12),
                        std::make_shared<toolkit::Text>(
                            notice->text, errorStyle(context, lumiq::AppTextStyle::Subheadline,
                                                     false, scheme.inverseOnSurface)))),
                toolkit::Alignment::center, std::nullopt, 1.0)));
}

class InitErrorScreenState final : public toolkit::StateLifetime<InitErrorScreen> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const InitErrorScreenOptions& options = component().options();

        toolkit::TextStyle tipStyle =
            errorStyle(context, lumiq::AppTextStyle::Subheadline, false, scheme.onSurfaceVariant);
        tipStyle.height = 1.6;
        toolkit::TextStyle traceStyle =
            errorStyle(context, lumiq::AppTextStyle::Footnote, false, scheme.onSurfaceVariant);
        // The application's own monospace face: the generic "monospace" is what the machine's
        // font configuration picks for its language, so the trace would differ between machines.
        traceStyle.fontFamily = QStringLiteral("JetBrainsMono");
        traceStyle.height = 1.5;
        const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);

        ComponentPtr badge = toolkit::ConstrainedBox::sized(
            56, 56,
            roundedBox(scheme.errorContainer, 28,
                       std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                           warningGlyph(),
                           lumiq::GlyphIconOptions{
                               .size = 28, .color = toolkit::Color(scheme.onErrorContainer)}))));
        ComponentPtr content = std::make_shared<toolkit::Flex>(
            errorColumn(toolkit::CrossAxisAlignment::Start),
            std::vector<ComponentPtr>{
                std::move(badge), errorGap(20),
                std::make_shared<toolkit::Text>(
                    QString::fromStdString(words.initFailed()),
                    errorStyle(context, lumiq::AppTextStyle::Title2, true, scheme.onSurface)),
                errorGap(8),
                std::make_shared<toolkit::Text>(QString::fromStdString(words.initFailedTip()),
                                                tipStyle),
                errorGap(28),
                errorSection(context, words.errorDetails(), options.error, scheme.errorContainer,
                             errorStyle(context, lumiq::AppTextStyle::Subheadline, true,
                                        scheme.onErrorContainer),
                             std::nullopt),
                errorGap(20),
                errorSection(context, words.stackTrace(), options.stackTrace,
                             lumiq::colorIn(raised, scheme), traceStyle, raised)});
        // The sections stretch to the content's width; the column's own items keep theirs.
        content = std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::ConstrainedBox>(
                toolkit::BoxConstraints{0, kErrorContentWidth, 0, toolkit::kInfinity},
                std::make_shared<toolkit::LayoutBuilder>(
                    [content](toolkit::BuildContext&, const toolkit::BoxConstraints& limits) {
                        return toolkit::ConstrainedBox::sized(limits.maxWidth, std::nullopt,
                                                              content);
                    })),
            toolkit::Alignment::topCenter, std::nullopt, 1.0);
        ComponentPtr scrolling = std::make_shared<toolkit::CustomScrollView>(
            toolkit::ScrollViewOptions{},
            std::vector<ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                toolkit::EdgeInsets{16, 32, 16, 24},
                std::make_shared<toolkit::SliverToBoxAdapter>(std::move(content)))});

        toolkit::Positioned::Edges noticeEdges;
        noticeEdges.left = noticeEdges.right = noticeEdges.bottom = 16.0;
        ComponentPtr area = std::make_shared<toolkit::Stack>(
            std::vector<ComponentPtr>{
                toolkit::Positioned::fill(std::move(scrolling)),
                std::make_shared<toolkit::Positioned>(noticeEdges, noticePill(context, m_notice))},
            toolkit::Alignment::topLeft, toolkit::StackFit::Expand);

        toolkit::FlexOptions page;
        page.direction = toolkit::Axis::Vertical;
        page.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::DecoratedBox::colored(
            toolkit::Color(scheme.surface),
            std::make_shared<toolkit::Flex>(
                page, std::vector<ComponentPtr>{
                          toolkit::Flexible::expanded(std::make_shared<toolkit::SafeArea>(
                              std::move(area), toolkit::SafeEdges{.bottom = false})),
                          actionBar(context, words)}));
    }

protected:
    void dispose() override { m_noticeTimer.cancel(); }

private:
    ComponentPtr actionBar(toolkit::BuildContext& context, const l10n::AppLocalizations& words)
    {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        auto clearStyle = std::make_shared<lumiq::ButtonStyle>();
        clearStyle->foregroundColor =
            lumiq::StateValue<toolkit::Color>::all(toolkit::Color(scheme.error));
        auto glyph = [](const lumiq::GlyphPtr& shape) {
            return std::make_shared<lumiq::GlyphIcon>(shape, lumiq::GlyphIconOptions{.size = 18});
        };
        auto label = [](const std::string& text) {
            return std::make_shared<toolkit::Text>(QString::fromStdString(text));
        };
        std::function<void()> clear;
        std::function<void()> exit;
        if (!m_busy) {
            clear = [this] { reactive::spawn(clearData(), "clear data"); };
            exit = [this] { reactive::spawn(exitProgram(), "exit after failure"); };
        }
        std::vector<ComponentPtr> buttons{
            std::make_shared<lumiq::ElasticButton>(
                !m_busy, std::make_shared<lumiq::TextButton>(
                             lumiq::LabelButtonOptions{.icon = glyph(broomGlyph()),
                                                       .onPressed = std::move(clear),
                                                       .style = std::move(clearStyle)},
                             label(words.clearData()))),
            std::make_shared<lumiq::ElasticButton>(
                true, std::make_shared<lumiq::OutlinedButton>(
                          lumiq::LabelButtonOptions{.icon = glyph(copyGlyph()),
                                                    .onPressed = [this] { copyDetails(); }},
                          label(words.copy()))),
            std::make_shared<lumiq::ElasticButton>(
                !m_busy,
                std::make_shared<lumiq::FilledButton>(
                    lumiq::LabelButtonOptions{.onPressed = std::move(exit)}, label(words.exit())))};
        ComponentPtr arranged = std::make_shared<toolkit::LayoutBuilder>(
            [buttons](toolkit::BuildContext&,
                      const toolkit::BoxConstraints& limits) -> ComponentPtr {
                if (limits.maxWidth < kErrorActionsRowWidth) {
                    toolkit::FlexOptions stack = errorColumn(toolkit::CrossAxisAlignment::End);
                    stack.spacing = 8;
                    return toolkit::ConstrainedBox::sized(
                        limits.maxWidth, std::nullopt,
                        std::make_shared<toolkit::Flex>(stack, buttons));
                }
                toolkit::FlexOptions row;
                row.mainAxisAlignment = toolkit::MainAxisAlignment::End;
                row.spacing = 8;
                return std::make_shared<toolkit::Flex>(row, buttons);
            });
        return toolkit::DecoratedBox::colored(
            toolkit::Color(lumiq::pageSurfaceColorOf(context)),
            std::make_shared<toolkit::SafeArea>(
                std::make_shared<toolkit::Align>(
                    std::make_shared<toolkit::ConstrainedBox>(
                        toolkit::BoxConstraints{0, kErrorContentWidth, 0, toolkit::kInfinity},
                        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(16, 12),
                                                           std::move(arranged))),
                    toolkit::Alignment::topCenter, std::nullopt, 1.0),
                toolkit::SafeEdges{.top = false}));
    }

    void showNotice(QString text)
    {
        m_noticeTimer.cancel();
        m_notice = ErrorNotice{text, true};
        setState();
        m_noticeTimer = scheduler().timers().schedule(kErrorNoticeShown, [this, text] {
            m_notice = ErrorNotice{text, false};
            setState();
        });
    }

    void copyDetails()
    {
        const InitErrorScreenOptions& options = component().options();
        const QString details = QStringLiteral("=== ERROR ===\n") + options.error +
                                QStringLiteral("\n\n=== STACK TRACE ===\n") + options.stackTrace;
        if (options.writeClipboard)
            options.writeClipboard(details.toStdString());
        showNotice(QString::fromStdString(l10n::AppLocalizations::of(context()).copySuccess()));
    }

    QCoro::Task<void> clearData()
    {
        // What the dialog or the clearing answers after the screen has gone changes nothing.
        const reactive::LifetimeToken::Watch living = alive();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        auto asking = ui::askDestructiveQuestion(
            context(), {.title = QString::fromStdString(words.clearData()),
                        .message = QString::fromStdString(words.clearDataAndExitTip()),
                        .confirm = QString::fromStdString(words.confirm())});
        const bool confirmed = co_await std::move(asking);
        if (!confirmed || !living.isAlive())
            co_return;
        m_busy = true;
        setState();
        std::string failure;
        try {
            co_await component().options().clearData();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!living.isAlive())
            co_return;
        if (!failure.empty()) {
            m_busy = false;
            showNotice(QString::fromStdString(
                l10n::AppLocalizations::of(context()).clearDataFailed(failure)));
            co_return;
        }
        co_await component().options().exit();
    }

    QCoro::Task<void> exitProgram()
    {
        m_busy = true;
        setState();
        co_await component().options().exit();
    }

    std::optional<ErrorNotice> m_notice;
    reactive::TimerHandle m_noticeTimer;
    bool m_busy = false;
};

} // namespace

std::unique_ptr<toolkit::State> InitErrorScreen::createState() const
{
    return std::make_unique<InitErrorScreenState>();
}

} // namespace init_error
