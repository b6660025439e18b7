/*
 * Watches whether an update is on offer and builds either a zero-sized box or a green pill that
 * opens the update dialog. The watched provider reduces the update to a bool, so the builder knows
 * only that one exists; the tap handler reads the update itself when the tap comes.
 */
#include "app/xboard/shell/tabs/home/home_update_pill.h"

#include "app/ui/watch.h"
#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_update_dialog.h"

#include "reactive/ref.h"

#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"

namespace xbpanel {
namespace {

constexpr toolkit::Color kUpdateGreen{0xFF2E8B57};

const reactive::Provider<bool> homeUpdateAvailableProvider{
    [](reactive::Ref& ref) { return ref.watch(availableUpdateProvider).has_value(); }};

} // namespace

toolkit::ComponentPtr HomeUpdatePill::build(toolkit::BuildContext&) const
{
    // Copied out of the members so that the builder captures the container and a bool, not this,
    // and does not depend on how long this component lives.
    reactive::Container& container = m_container;
    const bool large = m_size == HomePillSize::Large;
    return std::make_shared<ui::Watch<bool>>(
        container, homeUpdateAvailableProvider,
        [&container, large](toolkit::BuildContext& context,
                            const bool& available) -> toolkit::ComponentPtr {
            if (!available)
                return toolkit::ConstrainedBox::sized(0, 0);
            toolkit::GestureCallbacks callbacks;
            // The update may have gone since the pill was drawn, so it is read again here; if none
            // is left, the tap does nothing.
            callbacks.onTap = [&container, &context] {
                if (const auto update = container.read(availableUpdateProvider))
                    showXbUpdateDialog(context, container, *update);
            };
            XbEmojiTextOptions text;
            text.style = xbTextStyle(large ? 13 : 11, 600, kUpdateGreen);
            text.maxLines = 1;
            return std::make_shared<toolkit::GestureDetector>(
                std::move(callbacks),
                xbSurface({.fill = kUpdateGreen.withAlpha(0.08),
                           .border = kUpdateGreen.withAlpha(0.22),
                           .radius = 999},
                          large ? toolkit::EdgeInsets{12, 6, 12, 6}
                                : toolkit::EdgeInsets{9, 4, 9, 4},
                          std::make_shared<XbEmojiText>(QStringLiteral("🎉 有新版本啦"), text)),
                toolkit::HitTestBehavior::Opaque);
        });
}

} // namespace xbpanel
