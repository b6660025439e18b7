#pragma once

#include "app/models/common/stored_item.h"
#include "app/presentation/dialog_presenter.h"
#include "app/presentation/error_text.h"

#include <memory>

namespace l10n {
class AppLocalizations;
}

namespace presentation {

struct Confirmation {
    std::string message;
    // None titles a destructive question by its own answer ("Delete"), any other by "Tip".
    std::optional<std::string> title;
    std::optional<std::string> cancelText;
    std::optional<std::string> confirmText;
    bool destructive = false;
    // Shown instead of the message.
    std::optional<ReleaseNotes> release = std::nullopt;
};

// The common message and confirmation dialogs, banners, the failure summary and the QR-code
// dialog, worded in the current locale. Without a presenter (no root navigator yet) nothing
// is shown and every dialog answers none.
class Dialogs final {
public:
    // `words` outlives the dialogs. Without a core-start inspection no failed start is told
    // apart as refused.
    explicit Dialogs(const l10n::AppLocalizations& words, CoreStartInspection coreStart = {})
        : m_words(words), m_coreStart(std::move(coreStart))
    {}

    // The texts the dialogs are worded in, for what is shown through them.
    [[nodiscard]] const l10n::AppLocalizations& words() const { return m_words; }
    // What the failures shown through them are worded with besides the texts.
    [[nodiscard]] const CoreStartInspection& coreStart() const { return m_coreStart; }

    void setPresenter(std::shared_ptr<DialogPresenter> presenter);

    // Only the confirm button.
    [[nodiscard]] QCoro::Task<std::optional<bool>>
    show(std::string message, std::optional<std::string> title = std::nullopt,
         std::optional<bool> dismissible = std::nullopt);
    // Cancel (false) and confirm (true).
    [[nodiscard]] QCoro::Task<std::optional<bool>> confirm(Confirmation confirmation);
    // The confirmed text, as typed; none when cancelled. An obscure field hides what is typed.
    [[nodiscard]] QCoro::Task<std::optional<std::string>>
    askText(std::string title, std::string label,
            std::function<std::optional<std::string>(const std::string&)> validate,
            bool obscure = false);
    // Asks whether to save the changes.
    [[nodiscard]] QCoro::Task<std::optional<bool>>
    confirmDefault(std::optional<std::string> title = std::nullopt);

    // Logged and shown unless the message is empty.
    void showBanner(const std::string& message, BannerLevel level = BannerLevel::Info,
                    std::function<void()> onTap = {});
    // One failure as an error banner naming it; several as a count whose tap opens the
    // details grouped by message.
    void showFailures(const std::vector<models::UpdatingMessage>& failures);
    [[nodiscard]] QCoro::Task<void> showQrCode(std::string data, std::string caption,
                                               std::string title);

    // Groups in the order each message first occurs.
    [[nodiscard]] static std::vector<FailureGroup>
    groupFailures(const std::vector<models::UpdatingMessage>& failures);

private:
    QCoro::Task<std::optional<bool>> showCommon(AlertDialog dialog);

    const l10n::AppLocalizations& m_words;
    CoreStartInspection m_coreStart;
    std::shared_ptr<DialogPresenter> m_presenter;
};

} // namespace presentation
