#pragma once

#include "app/presentation/dialog_presenter.h"

#include "lumiq_ui/controls/input_dialog.h"
#include "toolkit/widgets/global_key.h"

#include <vector>

namespace application {

// Draws the application's dialogs with the kit, on the navigator of the alert host that holds
// the keyboard focus (the root navigator when none does): alerts on its alert
// dialog (a destructive one with its last button in the error colour), text input on its input
// dialog, banners on the banner host above the navigator. Banners that come before the
// navigator is built wait for showWaitingBanners; dialogs without a navigator answer none.
// Failure details open in the kit's sheet, a section for each message.
// How the kit's input dialog asks the question: its title, label, first text (selected), the
// check as the user types, and a hidden field for a secret.
[[nodiscard]] lumiq::InputDialogOptions
inputDialogOptionsOf(const presentation::TextInputDialog& dialog);

class RootDialogPresenter final : public presentation::DialogPresenter {
public:
    explicit RootDialogPresenter(toolkit::GlobalKey navigatorKey)
        : m_navigatorKey(std::move(navigatorKey))
    {}

    QCoro::Task<std::optional<bool>> showAlert(presentation::AlertDialog dialog) override;
    // An alert with the data's QR code above its caption, or the too-long text when no symbol
    // holds the data; completes when it closes.
    QCoro::Task<void> showQrCode(presentation::QrCodeDialog dialog) override;
    QCoro::Task<std::optional<std::string>>
    showTextInput(presentation::TextInputDialog dialog) override;
    bool showBanner(presentation::Banner banner) override;
    // Opens the details in a sheet and returns; nothing without a navigator.
    void showFailureDetails(presentation::FailureDetails details) override;

    // Shows the banners that came while there was no navigator yet.
    void showWaitingBanners();

private:
    // A context inside the root navigator, or none before it is built.
    [[nodiscard]] toolkit::BuildContext* rootContext() const;
    // Where a dialog goes: inside the focused alert host's navigator, else the root one.
    [[nodiscard]] toolkit::BuildContext* dialogContext() const;

    toolkit::GlobalKey m_navigatorKey;
    std::vector<presentation::Banner> m_waiting;
};

} // namespace application
