/*
 * Keeps a ColorPalette model in step with the host's colour holder and shows one of three ways to
 * pick under a segmented control. Sliders and spectrum change the model first and then publish its
 * colour to the holder, while the grid writes to the holder and lets the model follow. Every
 * change of the holder comes back through sync, which ignores a colour the model already has. The
 * mode lives only in the model, so switching it leaves the holder alone.
 */
#include "app/widgets/palette/palette.h"

#include "app/widgets/palette/color_grid_view.h"
#include "app/widgets/palette/color_palette.h"
#include "app/widgets/palette/hsv_sliders.h"
#include "app/widgets/palette/spectrum_view.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/toggles/segmented_control.h"

#include "toolkit/animation/curves.h"
#include "toolkit/widgets/animated_size.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/state.h"

#include <optional>

namespace widgets {
namespace {

constexpr double kPaletteGap = 16;

class PaletteState final : public toolkit::StateOf<Palette> {
public:
    void initState() override { listen(); }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        // Compares holders by address, as a rebuild with the same holder can keep its
        // subscription. Another holder needs a new subscription and then a sync, because its value
        // may already differ from the model's colour.
        if (&static_cast<const Palette&>(old).controller() == &component().controller())
            return;
        listen();
        sync();
    }

    void dispose() override { m_subscription.reset(); }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        ColorPalette& model = this->model();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        using Segments = lumiq::SegmentedControl<PaletteMode>;
        auto segments = std::make_shared<Segments>(
            std::vector<Segments::Segment>{
                {PaletteMode::Grid, QString::fromStdString(words.grid())},
                {PaletteMode::Spectrum, QString::fromStdString(words.spectrum())},
                {PaletteMode::Sliders, QString::fromStdString(words.sliders())}},
            model.mode(), [this](const PaletteMode& mode) {
                setState([this, mode] { this->model().setMode(mode); });
            });
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.spacing = kPaletteGap;
        return toolkit::Flex::column(
            {std::move(segments),
             std::make_shared<toolkit::AnimatedSize>(
                 way(model), lumiq::motionDurationOf(context, kPaletteResize),
                 toolkit::curves::easeOutCubic(), toolkit::Alignment::topCenter)},
            column);
    }

private:
    ColorPalette& model()
    {
        // Made on first use from the holder's value at that moment, so initState has to subscribe
        // but not sync.
        if (!m_model)
            m_model.emplace(component().controller().value());
        return *m_model;
    }

    toolkit::ComponentPtr way(ColorPalette& model)
    {
        switch (model.mode()) {
        case PaletteMode::Sliders:
            return std::make_shared<HsvSliders>(model.hsv(), [this](const HsvColor& hsv) {
                // The model must change before publish, which reads its colour from the model. In
                // the other order the holder would receive the previous colour.
                setState([this, hsv] { this->model().pickHsv(hsv); });
                publish();
            });
        case PaletteMode::Spectrum:
            return std::make_shared<SpectrumView>(
                model.color(), model.spectrumMarker(), [this](QPointF at, QSizeF size) {
                    setState([this, at, size] {
                        this->model().pickSpectrum(at.x(), at.y(), size.width(), size.height());
                    });
                    publish();
                });
        case PaletteMode::Grid:
            break;
        }
        // Also reached from the Grid case above. No setState is needed here, since the holder's
        // notification runs sync, which updates the model and rebuilds.
        return std::make_shared<ColorGridView>(
            model.color(), [this](lumiq::Argb color) { component().controller().setValue(color); });
    }

    void listen()
    {
        m_subscription =
            toolkit::ListenerSubscription(component().controller(), [this] { sync(); });
    }

    // The host's colour, from this picker or from outside (the hex field).
    void sync()
    {
        const lumiq::Argb color = component().controller().value();
        // After a slider or spectrum pick the model already has this colour, so the echo ends
        // here. Going on would pick again from the bare colour, which cannot tell which of several
        // spectrum places was chosen.
        if (model().color() == color)
            return;
        setState([this, color] { model().pick(color); });
    }

    void publish() { component().controller().setValue(model().color()); }

    std::optional<ColorPalette> m_model;
    toolkit::ListenerSubscription m_subscription;
};

} // namespace

std::unique_ptr<toolkit::State> Palette::createState() const
{
    return std::make_unique<PaletteState>();
}

} // namespace widgets
