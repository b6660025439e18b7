/*
 * Takes the place of the screen, so that code which asks for confirmation runs through without a
 * user and a test can read what was shown. Alerts, banners and failure details are kept in order
 * of arrival.
 */
#pragma once

#include "app/presentation/dialog_presenter.h"

#include <string>
#include <vector>

namespace providers_test {

// Answers every dialog with its confirm button and keeps what it was asked to show.
class RecordingPresenter final : public presentation::DialogPresenter {
public:
    QCoro::Task<std::optional<bool>> showAlert(presentation::AlertDialog dialog) override
    {
        alerts.push_back(std::move(dialog));
        co_return true;
    }
    // Finishes at once and, unlike the other requests, leaves no record.
    QCoro::Task<void> showQrCode(presentation::QrCodeDialog) override { co_return; }
    bool showBanner(presentation::Banner banner) override
    {
        banners.push_back(std::move(banner));
        return true;
    }
    void showFailureDetails(presentation::FailureDetails details) override
    {
        // The parameter hides the field of the same name, so this-> is needed to reach the field.
        this->details.push_back(std::move(details));
    }

    [[nodiscard]] std::vector<std::string> bannerTexts() const
    {
        std::vector<std::string> texts;
        for (const presentation::Banner& banner : banners)
            texts.push_back(banner.message);
        return texts;
    }

    std::vector<presentation::AlertDialog> alerts;
    std::vector<presentation::Banner> banners;
    std::vector<presentation::FailureDetails> details;
};

} // namespace providers_test
