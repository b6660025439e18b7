/*
 * Takes the place of the user in dialog tests: it stores each alert, text input, banner and
 * failure detail it is given and replies at once from preset fields. Code awaiting a dialog
 * therefore goes on without suspending there. The replies must be set before the action under test
 * asks.
 */
#pragma once

#include "app/presentation/dialog_presenter.h"

#include <deque>
#include <string>
#include <vector>

namespace providers_test {

// Answers every alert with alertAnswer (its confirm button unless changed), every text input from
// typed (cancelling once it is used up), and keeps what it was asked to show.
class RecordingPresenter final : public presentation::DialogPresenter {
public:
    QCoro::Task<std::optional<bool>> showAlert(presentation::AlertDialog dialog) override
    {
        alerts.push_back(std::move(dialog));
        co_return alertAnswer;
    }
    // QR codes are accepted without a record.
    QCoro::Task<void> showQrCode(presentation::QrCodeDialog) override { co_return; }
    QCoro::Task<std::optional<std::string>>
    showTextInput(presentation::TextInputDialog dialog) override
    {
        inputs.push_back(std::move(dialog));
        // With "a" and "b" queued, two inputs get those texts and a third gets nullopt. A queued
        // empty string still counts as an answer.
        if (typed.empty())
            co_return std::nullopt;
        std::string text = std::move(typed.front());
        typed.pop_front();
        co_return text;
    }
    bool showBanner(presentation::Banner banner) override
    {
        banners.push_back(std::move(banner));
        return true;
    }
    void showFailureDetails(presentation::FailureDetails details) override
    {
        // The parameter hides the member of the same name, hence this->.
        this->details.push_back(std::move(details));
    }

    [[nodiscard]] std::vector<std::string> bannerTexts() const
    {
        // Messages in the order shown, with repeats kept.
        std::vector<std::string> texts;
        for (const presentation::Banner& banner : banners)
            texts.push_back(banner.message);
        return texts;
    }

    std::vector<presentation::AlertDialog> alerts;
    std::optional<bool> alertAnswer = true;
    std::vector<presentation::TextInputDialog> inputs;
    std::deque<std::string> typed;
    std::vector<presentation::Banner> banners;
    std::vector<presentation::FailureDetails> details;
};

} // namespace providers_test
