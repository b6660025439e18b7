#include "app/gallery/widget_scenes.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/ui/localizations_scope.h"
#include "app/widgets/palette/color_palette.h"
#include "app/widgets/palette/hex_color_input.h"
#include "app/widgets/palette/hsv_sliders.h"
#include "app/widgets/palette/palette.h"
#include "app/widgets/palette/spectrum_view.h"
#include "app/widgets/qr/qr_code_view.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"

#include <QPainterPath>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr double kWidgetSceneColumn = 300;

ComponentPtr inEnglish(ComponentPtr content)
{
    auto words =
        std::make_shared<const l10n::AppLocalizations>(std::make_shared<l10n::MessageRegistry>());
    return std::make_shared<l10n::LocalizationsScope>(
        l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
        std::move(content));
}

// The host of a picker and its hex field: the colour holder both read and write.
class PaletteSceneHost final : public toolkit::StatefulComponent {
public:
    explicit PaletteSceneHost(lumiq::Argb color) : m_color(color) {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
    [[nodiscard]] lumiq::Argb color() const { return m_color; }

private:
    lumiq::Argb m_color;
};

class PaletteSceneHostState final : public toolkit::StateOf<PaletteSceneHost> {
public:
    void initState() override
    {
        m_color.setValue(component().color());
        m_subscription = toolkit::ListenerSubscription(m_color, [this] { setState(); });
    }

    ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.spacing = 12;
        return toolkit::Flex::column(
            {std::make_shared<widgets::Palette>(m_color),
             std::make_shared<widgets::HexColorInput>(
                 m_color.value(), [this](lumiq::Argb color) { m_color.setValue(color); })},
            column);
    }

private:
    toolkit::ValueNotifier<lumiq::Argb> m_color;
    toolkit::ListenerSubscription m_subscription;
};

std::unique_ptr<toolkit::State> PaletteSceneHost::createState() const
{
    return std::make_unique<PaletteSceneHostState>();
}

ComponentPtr sceneColumn(ComponentPtr content)
{
    return toolkit::ConstrainedBox::sized(kWidgetSceneColumn, std::nullopt, std::move(content));
}

ComponentPtr sceneRow(std::vector<ComponentPtr> columns)
{
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 24;
    return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(20),
                                              toolkit::Flex::row(std::move(columns), row));
}

} // namespace

ComponentPtr paletteScene()
{
    // The grid's sixth hue in its fourth tone, so that its swatch is outlined.
    const lumiq::Argb gridColor = widgets::colorGridRows()[4][5];
    widgets::ColorPalette spectrum(0xFF000000);
    spectrum.pickSpectrum(210, 80, kWidgetSceneColumn, kWidgetSceneColumn / 1.2);
    return inEnglish(sceneRow({
        sceneColumn(std::make_shared<PaletteSceneHost>(gridColor)),
        sceneColumn(std::make_shared<widgets::SpectrumView>(
            spectrum.color(), spectrum.spectrumMarker(), [](QPointF, QSizeF) {})),
        sceneColumn(std::make_shared<widgets::HsvSliders>(widgets::HsvColor{1, 200, 0.7, 0.45},
                                                          [](const widgets::HsvColor&) {})),
    }));
}

ComponentPtr qrScene()
{
    // Only a window of the text fits the scene; the rest is cut off.
    auto clipped = [](ComponentPtr content) {
        return std::make_shared<toolkit::ClipPath>(
            [](QSizeF size) {
                QPainterPath path;
                path.addRect(QRectF(QPointF(), size));
                return path;
            },
            toolkit::ConstrainedBox::sized(kWidgetSceneColumn, 240,
                                           std::make_shared<toolkit::Align>(
                                               std::move(content), toolkit::Alignment::topCenter)));
    };
    return sceneRow({
        std::make_shared<widgets::QrCodeView>("https://panel.example.com/s/4f2a9c?token=Zm9vYmFy",
                                              240),
        clipped(std::make_shared<widgets::QrCodeView>(
            QString("A note far longer than any symbol holds. ").repeated(60), 240)),
    });
}

} // namespace ui::gallery
