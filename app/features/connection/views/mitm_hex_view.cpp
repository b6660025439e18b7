#include "app/features/connection/views/mitm_hex_view.h"

#include "app/features/connection/views/connection_glyphs.h"
#include "app/l10n/app_localizations.h"
#include "app/mitm/mitm_hex_rows.h"
#include "app/presentation/clipboard.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/text_components.h"

namespace features::connection {

namespace {

class MitmHexViewState final : public ui::ScreenState<MitmHexView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        lumiq::IconButtonData copy;
        copy.glyph = copyGlyph();
        copy.tooltip = QString::fromStdString(messages.copyAsBase64());
        copy.onPressed =
            lumiq::sharedCallback([this] { reactive::spawn(copyAsBase64(), "mitm hex base64"); });
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::make_shared<toolkit::LayoutBuilder>(
                [this](toolkit::BuildContext& at, const toolkit::BoxConstraints& constraints) {
                    return dump(at, constraints.maxWidth);
                }),
            .title = component().title(),
            .actions = {std::move(copy)}});
    }

private:
    toolkit::ComponentPtr dump(toolkit::BuildContext& context, double width) const
    {
        const std::string& bytes = component().content().bytes;
        toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        style.fontFamily = QStringLiteral("JetBrainsMono");
        style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurface);
        // Measured once per text scale: the kit's measure is remade when the scale changes.
        const QSizeF zero = lumiq::Measure::of(context).measureText({QStringLiteral("0"), style});
        const int offsetWidth = ::mitm::hexOffsetWidth(bytes.size());
        const int perRow = ::mitm::hexBytesPerRow(offsetWidth, zero.width(), width);
        const auto rows = int(::mitm::hexRowCount(bytes.size(), perRow));
        toolkit::TextOptions line;
        line.maxLines = 1;
        line.softWrap = false;
        std::vector<toolkit::ComponentPtr> slivers{std::make_shared<toolkit::SliverToBoxAdapter>(
            toolkit::ConstrainedBox::sized(std::nullopt, lumiq::headerExtentOf(context) + 8))};
        if (component().content().truncated) {
            toolkit::TextStyle note =
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
            note.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
            slivers.push_back(
                std::make_shared<toolkit::SliverToBoxAdapter>(std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{16, 0, 16, 8},
                    std::make_shared<toolkit::Text>(
                        QString::fromStdString(
                            l10n::AppLocalizations::of(context).httpBodyTruncated()),
                        note))));
        }
        slivers.push_back(std::make_shared<toolkit::SliverPadding>(
            toolkit::EdgeInsets{16, 0, 16, lumiq::bottomClearanceOf(context) + 20},
            std::make_shared<toolkit::SliverFixedExtentList>(
                zero.height() + 4,
                toolkit::SliverChildBuilderDelegate{
                    [content = component().content(), perRow, offsetWidth, style,
                     line](toolkit::BuildContext&, int index) -> toolkit::ComponentPtr {
                        return std::make_shared<toolkit::Text>(
                            QString::fromStdString(::mitm::hexRowText(
                                content.bytes, std::size_t(index), perRow, offsetWidth)),
                            style, line);
                    },
                    rows,
                    {}})));
        return std::make_shared<toolkit::CustomScrollView>(toolkit::ScrollViewOptions{},
                                                           std::move(slivers));
    }

    QCoro::Task<void> copyAsBase64()
    {
        // A copy finished after the page has gone says nothing.
        const reactive::LifetimeToken::Watch shown = alive();
        reactive::Container& container = component().container();
        auto encoding = reactive::runInBackground(
            [](const std::string& bytes) {
                return QByteArray::fromStdString(bytes).toBase64().toStdString();
            },
            component().content().bytes);
        const std::string encoded = co_await std::move(encoding);
        if (!shown.isAlive()) {
            presentation::setClipboardText(encoded);
            co_return;
        }
        presentation::copyTextWithNotice(encoded, providers::dialogsOf(container));
    }
};

} // namespace

std::unique_ptr<toolkit::State> MitmHexView::createState() const
{
    return std::make_unique<MitmHexViewState>();
}

} // namespace features::connection
