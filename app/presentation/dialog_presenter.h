#pragma once

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace presentation {

enum class BannerLevel { Info, Success, Warning, Error };

struct DialogButton {
    std::string text;
    // What the dialog answers when this button closes it.
    bool result = false;
    friend bool operator==(const DialogButton&, const DialogButton&) = default;
};

// A found release as the update offer shows it: its tag and the body it was published with.
struct ReleaseNotes {
    std::string tag;
    std::optional<std::string> body;
    friend bool operator==(const ReleaseNotes&, const ReleaseNotes&) = default;
};

// The common alert: a title, a selectable rich-text message (or a release's notes, drawn in
// their place) and its buttons in order.
struct AlertDialog {
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;
    bool destructive = false;
    // Closing by tapping outside, which answers none.
    bool dismissible = true;
    std::optional<ReleaseNotes> release = std::nullopt;
    friend bool operator==(const AlertDialog&, const AlertDialog&) = default;
};

struct Banner {
    std::string message;
    BannerLevel level = BannerLevel::Info;
    std::function<void()> onTap;
};

// Failures sharing one message, listed under it.
struct FailureGroup {
    std::string message;
    std::vector<std::string> labels;
    friend bool operator==(const FailureGroup&, const FailureGroup&) = default;
};

struct FailureDetails {
    std::string title;
    std::vector<FailureGroup> groups;
    friend bool operator==(const FailureDetails&, const FailureDetails&) = default;
};

// The data as a QR code above the caption, or the too-long text when it does not fit.
struct QrCodeDialog {
    std::string title;
    std::string data;
    std::string caption;
    std::string tooLongText;
    std::string closeText;
    friend bool operator==(const QrCodeDialog&, const QrCodeDialog&) = default;
};

// One line of text to ask for. While the user types, a message from validate shows under the
// field and keeps the confirm button from answering.
struct TextInputDialog {
    std::string title;
    std::string label;
    std::string value;
    std::function<std::optional<std::string>(const std::string&)> validate;
    std::string cancelText;
    std::string confirmText;
    // A secret: the field hides what is typed.
    bool obscure = false;
};

// The screens' side of the dialogs: shows them over the root navigator. Dialogs decides
// their content; a presenter only draws it and reports how it was closed.
class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;

    // The pressed button's result, or none when dismissed.
    virtual QCoro::Task<std::optional<bool>> showAlert(AlertDialog dialog) = 0;
    virtual QCoro::Task<void> showQrCode(QrCodeDialog dialog) = 0;
    // The confirmed text, or none when cancelled or dismissed.
    virtual QCoro::Task<std::optional<std::string>> showTextInput(TextInputDialog dialog) = 0;
    // False when the root navigator has no banner host.
    virtual bool showBanner(Banner banner) = 0;
    virtual void showFailureDetails(FailureDetails details) = 0;
};

} // namespace presentation
