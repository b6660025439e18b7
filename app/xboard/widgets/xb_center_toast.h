#pragma once

#include "app/xboard/view_models/xb_toast_request.h"

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>

namespace toolkit {
class BuildContext;
class OverlayEntry;
} // namespace toolkit

namespace xbpanel {

struct XbTokens;

// The accent and text colours of a toast tone under the given tokens.
struct XbToastColours {
    toolkit::Color accent;
    toolkit::Color text;
    // The icon is drawn in the accent for warnings, in the text colour otherwise.
    toolkit::Color icon;

    [[nodiscard]] static XbToastColours of(XbToastTone tone, const XbTokens& tokens, bool dark);
};

struct XbToastOptions {
    std::chrono::milliseconds duration = XbToastRequest::kDefaultDuration;
    // None is the rounded information glyph.
    lumiq::GlyphPtr icon = {};
    std::optional<QString> title = {};
    XbToastTone tone = XbToastTone::Warning;
};

// The toast's card as it stands once in: tinted in its tone, the icon, then the message, or a
// title above a smaller message. At most 420 wide.
class XbToastView final : public toolkit::StatelessComponent {
public:
    XbToastView(QString message, XbToastOptions options)
        : m_message(std::move(message)), m_options(std::move(options))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_message;
    XbToastOptions m_options;
};

// Removes its toast at once, without the exit animation; later calls do nothing.
class XbToastDismiss final {
public:
    explicit XbToastDismiss(std::weak_ptr<toolkit::OverlayEntry> entry) : m_entry(std::move(entry))
    {}
    void operator()();
    [[nodiscard]] bool dismissed() const { return m_dismissed; }

private:
    std::weak_ptr<toolkit::OverlayEntry> m_entry;
    bool m_dismissed = false;
};

// The panel's one transient message: a tinted card a little above the middle of the window,
// over everything, that goes by itself after its duration and a 220 ms exit. A newer toast
// removes the one on screen at once. It lets every pointer through to what lies below.
class XbCenterToast final {
public:
    static constexpr std::chrono::milliseconds kMotion{220};

    // Shows a toast in the root overlay of the context; none when there is no overlay.
    static std::shared_ptr<XbToastDismiss> show(toolkit::BuildContext& context, QString message,
                                                XbToastOptions options = {});
    // The 2 s form with every default.
    static std::shared_ptr<XbToastDismiss> showShort(toolkit::BuildContext& context,
                                                     QString message);
    // A toast as the panel's logic asks for it.
    static std::shared_ptr<XbToastDismiss> show(toolkit::BuildContext& context,
                                                const XbToastRequest& request);

    // The toast on screen, or none.
    [[nodiscard]] static std::shared_ptr<XbToastDismiss> current();
};

} // namespace xbpanel
