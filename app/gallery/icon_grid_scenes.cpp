/*
 * Shows the icon grid with a selected entry, and the image widget with addresses that do and do
 * not have bytes behind them. All pictures are made in code: the grid's icons carry their SVG
 * inside a data address, while the remote scene writes its bytes into the icon store under the
 * addresses its widgets ask for. Each scene has its own static store, so the entries seeded for
 * one do not show up in the other, and the store outlives the widgets that refer to it.
 */
#include "app/gallery/icon_grid_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/widgets/icons/icon_grid.h"
#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <QBuffer>
#include <QImage>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Encodes the picture in memory as real PNG bytes, so that the widget has to decode them like a
// download. It is a green square with a white band over rows 16 to 31, the middle third of 48.
QByteArray remoteScenePng()
{
    QImage image(QSize(48, 48), QImage::Format_ARGB32);
    image.fill(QColor(0x2E, 0x7D, 0x32));
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            image.setPixelColor(x, y, QColor(0xFF, 0xFF, 0xFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray kRemoteSceneSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='24' "
                                   "height='24'><path d='M12 2 L22 21 L2 21 Z' "
                                   "fill='#1565C0'/></svg>";

// A caption in the page's muted text colour.
class RemoteIconCaption final : public toolkit::StatelessComponent {
public:
    explicit RemoteIconCaption(QString text) : m_text(std::move(text)) {}

    // The colour is looked up while building, so the caption follows the scheme of the theme
    // around it.
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::TextStyle style;
        style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        style.fontSize = 12;
        return std::make_shared<toolkit::Text>(m_text, style);
    }

private:
    QString m_text;
};

// The fixed 48 by 48 box gives every icon the same room, so the captions line up whatever is shown
// above them.
ComponentPtr captioned(const QString& caption, ComponentPtr shown)
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.spacing = 8;
    return toolkit::Flex::column(
        {toolkit::ConstrainedBox::sized(48, 48, std::make_shared<toolkit::Align>(std::move(shown))),
         std::make_shared<RemoteIconCaption>(caption)},
        column);
}

} // namespace

// The fill is placed in the attribute as it is, so it must be a plain SVG colour such as #E50914.
// The bar looks the same after half a turn, hence the remainder by 180: mark 1 gives 37 degrees,
// and mark 5 gives 185, which becomes 5. Marks 0 and 180 both give 0 degrees, but the number in
// the trailing SVG comment still keeps their bytes, and so their addresses, different.
QByteArray sceneIconSvg(const char* fill, int mark)
{
    // The mark turns the bar, so that neighbouring icons of one colour differ.
    const QByteArray angle = QByteArray::number((mark * 37) % 180);
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><circle "
                      "cx='20' cy='20' r='18' fill='") +
           fill +
           "'/><rect x='12' y='17' width='16' height='6' rx='3' fill='#ffffff' "
           "transform='rotate(" +
           angle + " 20 20)'/><!-- " + QByteArray::number(mark) + " --></svg>";
}

// Base64 keeps the quotes, spaces and # signs of the SVG from needing escapes in the address.
std::string sceneIconAddress(const char* fill, int mark)
{
    return "data:image/svg+xml;base64," + sceneIconSvg(fill, mark).toBase64().toStdString();
}

ComponentPtr iconGridScene()
{
    // The names cover the awkward cases for a label: underscores, an empty name, a leading dot and
    // one too long to fit. Each fill is different, so no two addresses are equal and the selected
    // one matches a single icon.
    std::vector<models::IconSetIcon> icons{
        {"Netflix.png", sceneIconAddress("#E50914")},
        {"hong_kong.svg", sceneIconAddress("#D32F2F")},
        {"united_states_of_america.png", sceneIconAddress("#1565C0")},
        {"", sceneIconAddress("#6A1B9A")},
        {".hidden", sceneIconAddress("#00897B")},
        {"a_very_long_icon_file_name_that_is_cut.svg", sceneIconAddress("#F9A825")},
        {"japan.png", sceneIconAddress("#455A64")},
    };
    // Copied out before the vector is moved into the grid below; a reference into it would not be
    // a sound way to keep the address.
    const std::string selected = icons[1].url;
    static widgets::IconStore store{widgets::IconStore::Options{}};
    return inSceneWords(
        std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<widgets::IconStoreScope>(
            store, std::make_shared<views::profiles::IconGridScrollView>(std::vector<ComponentPtr>{
                       std::make_shared<toolkit::SliverToBoxAdapter>(
                           toolkit::ConstrainedBox::sized(std::nullopt, 16)),
                       std::make_shared<views::profiles::SliverIconGrid>(
                           std::move(icons), selected, [](const models::IconSetIcon&) {})}))));
}

ComponentPtr remoteIconScene()
{
    // The scene's own store: the raster and the vector are held already, the failed address
    // never loads (the store downloads nothing).
    static widgets::IconStore store{widgets::IconStore::Options{}};
    // Written on the first call only; rebuilding the scene finds the bytes already in the store.
    static const bool seeded = [] {
        store.remoteIcons().write("https://icons.example/flag.png",
                                  std::make_shared<const QByteArray>(remoteScenePng()));
        store.remoteIcons().write("https://icons.example/logo.svg",
                                  std::make_shared<const QByteArray>(kRemoteSceneSvg));
        return true;
    }();
    (void)seeded;
    // Every icon gets a placeholder of its own. The addresses for flag.png and logo.svg match the
    // keys written above exactly, while gone.png and the empty address have no entry.
    const auto icon = [](const char* address) {
        return std::make_shared<widgets::ImageCacheWidget>(
            address, std::make_shared<widgets::ImagePlaceholder>());
    };
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 28;
    return std::make_shared<widgets::IconStoreScope>(
        store,
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::all(20),
            std::make_shared<toolkit::IconThemeScope>(
                toolkit::IconThemeData{.size = 40},
                toolkit::Flex::row({captioned("no address", icon("")),
                                    captioned("no bytes", icon("https://icons.example/gone.png")),
                                    captioned("raster", icon("https://icons.example/flag.png")),
                                    captioned("vector", icon("https://icons.example/logo.svg"))},
                                   row))));
}

} // namespace ui::gallery
