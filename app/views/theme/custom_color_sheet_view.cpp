/*
 * Shows a sheet in which a light and a dark miniature follow the colour being picked. While the
 * sheet is open, the colour lives in one notifier: the palette and the hex input work on it, and
 * each change rebuilds the page. The CustomColorSheet member takes no part in these edits; it
 * receives the colour in confirm() and releases it in dispose(). That order carries the result:
 * confirm() stores the colour and pops the page, and dispose() reports it afterwards.
 */
#include "app/views/theme/custom_color_sheet_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/theme_state.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/theme/custom_color_sheet.h"
#include "app/views/theme/preview/mini_screen.h"
#include "app/views/theme/theme_page_state.h"
#include "app/widgets/palette/hex_color_input.h"
#include "app/widgets/palette/palette.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/rounded_path.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overflow_box.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace views::theme {
namespace {

using toolkit::ComponentPtr;

// The light and the dark miniature seeded by the working colour, beside its hex field.
ComponentPtr colorPreviewCard(reactive::Container& container, lumiq::Argb color,
                              std::function<void(lumiq::Argb)> onChanged)
{
    const bool floating = container.read(providers::floatingBarProvider);
    const bool glass = container.read(liquidGlassProvider);
    std::vector<ComponentPtr> row;
    for (const models::Brightness brightness :
         {models::Brightness::Light, models::Brightness::Dark}) {
        theme::MiniScreenLook look;
        // The scheme is generated anew from the working colour for each brightness, so both
        // miniatures change with every pick.
        look.scheme =
            container.read(providers::genColorSchemeProvider({brightness, color, std::nullopt}));
        look.floatingBar = floating;
        look.glass = glass;
        // 96 / 128 is 0.75, which brings the 96 by 128 miniature to exactly the 72 by 96 of its
        // box.
        constexpr double scale = 96.0 / 128.0;
        // The miniature is laid out at its full 96 by 128 and only then scaled from the top left
        // corner. The OverflowBox is there because the surrounding box is smaller than that
        // layout, and the clip rounds the visible corners. The picture is decoration, so it is
        // kept out of the semantics.
        row.push_back(std::make_shared<toolkit::ExcludeSemantics>(toolkit::ConstrainedBox::sized(
            72, 96,
            std::make_shared<toolkit::ClipPath>(
                [](QSizeF size) {
                    return toolkit::roundedPath(QRectF(QPointF(), size),
                                                toolkit::BorderRadius::circular(16),
                                                toolkit::CornerStyle::Superellipse);
                },
                std::make_shared<toolkit::OverflowBox>(
                    std::make_shared<toolkit::Transform>(
                        QTransform::fromScale(scale, scale),
                        toolkit::ConstrainedBox::sized(96, 128,
                                                       std::make_shared<theme::MiniScreen>(look)),
                        toolkit::Alignment::topLeft),
                    toolkit::Alignment::topLeft)))));
    }
    // The tight fit gives the hex input all the width the two miniatures and the gaps leave over.
    row.push_back(std::make_shared<toolkit::Flexible>(
        std::make_shared<widgets::HexColorInput>(color, std::move(onChanged)), 1,
        toolkit::FlexFit::Tight));
    toolkit::FlexOptions options;
    options.spacing = 12;
    return std::make_shared<lumiq::Card>(
        lumiq::CardOptions{.readOnly = true, .padding = toolkit::EdgeInsets::all(12), .radius = 24},
        toolkit::Flex::row(std::move(row), options));
}

using WorkingColor = toolkit::ValueNotifier<lumiq::Argb>;

// Carries only the inputs of the sheet; whatever changes while it is open belongs to the state
// below. The container is held by reference and must outlive the sheet.
class CustomColorSheetView final : public toolkit::StatefulComponent {
public:
    CustomColorSheetView(reactive::Container& container, lumiq::Argb initial,
                         std::function<void(models::ArgbColor)> onConfirmed)
        : m_container(container), m_initial(initial), m_onConfirmed(std::move(onConfirmed))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    reactive::Container& m_container;
    lumiq::Argb m_initial;
    std::function<void(models::ArgbColor)> m_onConfirmed;
};

// Joins the live colour in m_working with the confirm and close steps of m_sheet. The two are in
// step at the start and again in confirm(), not in between.
class CustomColorSheetViewState final : public toolkit::StateOf<CustomColorSheetView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const lumiq::Argb color = m_working->value();
        ComponentPtr preview =
            colorPreviewCard(component().m_container, color, [this](lumiq::Argb picked) {
                // Forces full opacity whatever alpha the input delivers: 0x00336699 is stored as
                // 0xFF336699. Setting the value triggers the rebuild through m_rebuildOnColor.
                m_working->setValue(picked | 0xFF000000u);
            });
        // The palette gets the notifier itself, whereas the preview gets the plain colour and a
        // callback.
        std::vector<ComponentPtr> items{preview, toolkit::ConstrainedBox::sized(std::nullopt, 16),
                                        std::make_shared<widgets::Palette>(*m_working)};
        // The list runs under the header and down to the bottom edge, so its padding has to keep
        // the first and last item clear of both.
        const toolkit::EdgeInsets padding{16, lumiq::headerExtentOf(context), 16,
                                          lumiq::bottomClearanceOf(context) + 20};
        const int count = static_cast<int>(items.size());
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = std::make_shared<lumiq::LumiqListView>(
                lumiq::LumiqListItems{.itemCount = count,
                                      .itemBuilder =
                                          [items](toolkit::BuildContext&, int index) {
                                              // The builder owns a copy of the items, as it may be
                                              // called after build() has returned.
                                              return items[static_cast<std::size_t>(index)];
                                          }},
                toolkit::ScrollViewOptions{}, padding),
            .title = QString::fromStdString(words.customColor()),
            .actions = {
                lumiq::IconButtonData{.glyph = lumiq::checkGlyph(),
                                      .onPressed = lumiq::sharedCallback([this] { confirm(); }),
                                      .tooltip = QString::fromStdString(words.confirm())}}});
    }

protected:
    void initState() override
    {
        // The notifier must exist before the subscription below and before the first build(),
        // which both dereference it.
        m_working = std::make_shared<WorkingColor>(component().m_initial);
        m_sheet.emplace(component().m_initial, component().m_onConfirmed);
        // Any change of the colour rebuilds the page, which is how the miniatures and the hex
        // input get to see it.
        m_rebuildOnColor = toolkit::ListenerSubscription(*m_working, [this] { setState(); });
    }
    // The sheet's page has left the screen: only now may a confirmed colour go on.
    void dispose() override
    {
        // closed() has to come before the reset, since the confirmed colour is stored inside
        // m_sheet and would be lost with it.
        if (m_sheet)
            m_sheet->closed();
        m_sheet.reset();
        m_rebuildOnColor.reset();
    }

private:
    void confirm()
    {
        // Edits went to the notifier alone, so m_sheet still has the initial colour here. Without
        // this pick, confirm() would store that one.
        m_sheet->pick(m_working->value());
        m_sheet->confirm();
        // Popping only starts the way out; the callback runs later, from dispose().
        if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context()))
            navigator->pop();
    }

    // Declared before the subscription, so that it is destroyed after it.
    std::shared_ptr<WorkingColor> m_working;
    toolkit::ListenerSubscription m_rebuildOnColor;
    std::optional<CustomColorSheet> m_sheet;
};

std::unique_ptr<toolkit::State> CustomColorSheetView::createState() const
{
    return std::make_unique<CustomColorSheetViewState>();
}

} // namespace

void showCustomColorSheet(toolkit::BuildContext& context, reactive::Container& container,
                          lumiq::Argb initial, std::function<void(models::ArgbColor)> onConfirmed)
{
    lumiq::SheetProps props;
    props.detents = {0.9};
    // The sheet runs as a spawned task and this function returns at once, so the result can arrive
    // only through onConfirmed. The builder copies the callback instead of moving it and so can
    // run more than once.
    reactive::spawn(lumiq::showSheet(
                        [&container, initial, onConfirmed = std::move(onConfirmed)](
                            toolkit::BuildContext&) -> ComponentPtr {
                            return std::make_shared<CustomColorSheetView>(container, initial,
                                                                          onConfirmed);
                        },
                        context, props),
                    "custom colour sheet");
}

} // namespace views::theme
