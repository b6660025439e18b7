/*
 * Builds scenes of the colour picker, the QR view and the icon widgets from data made in the code,
 * with no files or network sources. The helpers supply shared layout: fixed-width columns, a
 * padded row and an icon size scope. Only the first picker column is live, since its host keeps
 * the colour in a notifier and rebuilds when it changes; the spectrum and sliders beside it get
 * fixed values and empty callbacks. Icon sources are data URIs generated on the spot and shown
 * through a store that belongs to the scene.
 */
#include "app/gallery/widget_scenes.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/ui/localizations_scope.h"
#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"
#include "app/widgets/palette/color_palette.h"
#include "app/widgets/palette/hex_color_input.h"
#include "app/widgets/palette/hsv_sliders.h"
#include "app/widgets/palette/palette.h"
#include "app/widgets/palette/spectrum_view.h"
#include "app/widgets/qr/qr_code_view.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateless_component.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Also the width handed to the spectrum's calculation in paletteScene, so the marker follows when
// the column is resized.
constexpr double kWidgetSceneColumn = 300;

// The registry is new and no catalog is loaded into it, so its texts are the built-in English ones
// whatever language the application is using.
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
    // Read by the state for its starting colour only; later changes live in the state's notifier
    // and never come back here.
    [[nodiscard]] lumiq::Argb color() const { return m_color; }

private:
    lumiq::Argb m_color;
};

class PaletteSceneHostState final : public toolkit::StateOf<PaletteSceneHost> {
public:
    // The starting colour is set before the listener is attached, so this first assignment does
    // not trigger setState while the state is still being initialised.
    void initState() override
    {
        m_color.setValue(component().color());
        m_subscription = toolkit::ListenerSubscription(m_color, [this] { setState(); });
    }

    // The picker receives the notifier and can write to it directly, while the hex field receives
    // a plain value and a callback. Either edit changes m_color, whose listener calls setState,
    // and the next build hands the new value to the field. Without that rebuild the field would
    // keep its old colour after a pick.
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
    // Declared before the subscription, because members are destroyed in reverse order: the
    // listener goes first, while the notifier still exists.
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

// Columns are aligned at the top, so contents of unequal height start on one line. Three columns
// of 300 need 3 * 300 + 2 * 24 + 2 * 20 = 988 in width.
ComponentPtr sceneRow(std::vector<ComponentPtr> columns)
{
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 24;
    return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(20),
                                              toolkit::Flex::row(std::move(columns), row));
}

// A sunset of stripes, as a PNG data URI.
QString rasterIconSource()
{
    // A QImage made this way starts with undefined pixels. The opaque gradient fill below covers
    // all 96 by 96 of them, so it has to stay first.
    QImage image(QSize(96, 96), QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 96);
    sky.setColorAt(0, QColor(0xFF, 0x8A, 0x3D));
    sky.setColorAt(1, QColor(0x7B, 0x2F, 0xBE));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(0xFF, 0xE0, 0x66));
    painter.setPen(Qt::NoPen);
    // The disc spans y from 38 to 82, and the dark band drawn next starts at 64 and hides its
    // lower part. Swapping the two calls would put the whole sun in front of the ground.
    painter.drawEllipse(QPointF(48, 60), 22, 22);
    painter.fillRect(QRect(0, 64, 96, 32), QColor(0x1F, 0x2A, 0x44));
    // Painting has to be finished before the image is read for saving; the painter would otherwise
    // stay active on it until the function returns.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Base64 uses ASCII characters only, so the conversion from Latin-1 loses nothing.
    return "data:image/png;base64," + QString::fromLatin1(bytes.toBase64());
}

// Encoding the markup as base64 also keeps the '#' of its colours out of the URI, where a bare one
// would start a fragment.
QString vectorIconSource()
{
    const QByteArray svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>"
        "<circle cx='12' cy='12' r='11' fill='#1E88E5'/>"
        "<path d='M7 12.5l3.2 3.2L17.5 8.4' stroke='#fff' stroke-width='2.4' fill='none' "
        "stroke-linecap='round' stroke-linejoin='round'/></svg>";
    return "data:image/svg+xml;base64," + QString::fromLatin1(svg.toBase64());
}

// Icons of one size in the theme's icon colour.
class IconSizeScope final : public toolkit::StatelessComponent {
public:
    IconSizeScope(double side, ComponentPtr child) : m_side(side), m_child(std::move(child)) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The merge sets the size alone and takes the rest from the icon theme around it. The
        // child is passed as a copy of the pointer, since build may run again on the same
        // component.
        return toolkit::IconThemeScope::merge(context, {.size = m_side}, m_child);
    }

private:
    double m_side;
    ComponentPtr m_child;
};

// All six icons take their size from the scope, so one list serves both rows. The monogram texts
// test splitting by character: the flag is two code points and four UTF-16 units, the rocket one
// code point and two units, and each Han character a single unit.
ComponentPtr iconRow(double side)
{
    toolkit::FlexOptions row;
    row.spacing = 20;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    return std::make_shared<IconSizeScope>(
        side, toolkit::Flex::row(
                  {
                      std::make_shared<widgets::CommonTargetIcon>(rasterIconSource()),
                      std::make_shared<widgets::CommonTargetIcon>(vectorIconSource()),
                      std::make_shared<widgets::GroupMonogram>(
                          QString::fromUtf8("\U0001F1ED\U0001F1F0 hong kong")),
                      std::make_shared<widgets::GroupMonogram>(QString::fromUtf8("\u9999\u6E2F")),
                      std::make_shared<widgets::GroupMonogram>(QString::fromUtf8("\U0001F680")),
                      std::make_shared<widgets::CommonTargetIcon>(""),
                  },
                  row));
}

} // namespace

// The store is built on the first call and lives until the process ends, so it outlasts the
// returned tree, which is still in use after this function has returned.
ComponentPtr iconsScene()
{
    // The scene's own store, so that it shows the same whatever ran before it.
    static widgets::IconStore store{widgets::IconStore::Options{}};
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 24;
    return std::make_shared<widgets::IconStoreScope>(
        store, std::make_shared<toolkit::Padding>(
                   toolkit::EdgeInsets::all(20),
                   toolkit::Flex::column({iconRow(24), iconRow(48)}, column)));
}

ComponentPtr paletteScene()
{
    // The grid's sixth hue in its fourth tone, so that its swatch is outlined.
    const lumiq::Argb gridColor = widgets::colorGridRows()[4][5];
    widgets::ColorPalette spectrum(0xFF000000);
    // The area is 300 wide and 300 / 1.2 = 250 high, so the point (210, 80) lies 70 % across and
    // 32 % down. Colour and marker are then read from the same object, which keeps them in
    // agreement.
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
        // The box is fixed at 300 by 240 and the clip follows the size it is given at layout.
        // Aligning to the top keeps the beginning of the text in view, so the overflow is lost
        // from the end.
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
    // The sentence has 41 characters with its trailing space, so 60 repeats make 2460 bytes. That
    // is above the 2331 bytes a version 40 symbol holds at correction level M; 56 repeats, 2296
    // bytes, would fit one.
    return sceneRow({
        std::make_shared<widgets::QrCodeView>("https://panel.example.com/s/4f2a9c?token=Zm9vYmFy",
                                              240),
        clipped(std::make_shared<widgets::QrCodeView>(
            QString("A note far longer than any symbol holds. ").repeated(60), 240)),
    });
}

} // namespace ui::gallery
