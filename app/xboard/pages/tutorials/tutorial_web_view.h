#pragma once

#include "app/xboard/pages/tutorials/tutorial_web_view_port.h"

#include "reactive/timer_service.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>

namespace xbpanel {

// One guide in an embedded web view of its own: a throw-away user-data folder per attempt,
// incognito, no navigation away from the document, no windows, no downloads, no permissions.
// Every address that would leave the document goes through one policy: a guide of the same
// panel site opens in the application, anything else that resolves outside it, and links with
// user information or that do not resolve are refused. Each preparation, retry, time-out,
// error and removal starts a new attempt, and whatever an older attempt still receives is
// dropped; an environment that arrives for an old attempt is disposed with its folder.
// Without an embedded web view the guide is drawn by `TutorialHtmlFallback`.
class TutorialWebView final : public toolkit::StatefulComponent {
public:
    static constexpr qsizetype kMaxDocumentBytes = 2 * 1024 * 1024;
    static constexpr reactive::Milliseconds kRuntimeWait{5'000};
    static constexpr reactive::Milliseconds kEnvironmentWait{10'000};
    static constexpr reactive::Milliseconds kLoadWait{20'000};
    static constexpr reactive::Milliseconds kDisposeWait{3'000};
    static constexpr reactive::Milliseconds kRemovalPause{150};
    static constexpr int kRemovalTries = 3;
    static constexpr char kReadyLine[] = "__xb_tutorial_ready__";
    static constexpr char kRuntimeDownloadPage[] =
        "https://developer.microsoft.com/microsoft-edge/webview2/";

    struct Options {
        QString html;
        QUrl baseUri;
        // Completes once the other guide has closed again; never throws.
        std::function<QCoro::Task<void>(long long id)> onOpenTutorial;
        QUrl documentUrl;
        TutorialReaderPorts ports;
    };

    explicit TutorialWebView(Options options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    // The guide's address on the panel site: the base with the fragment "/docs/" and the id.
    [[nodiscard]] static QUrl documentUrlOf(const QUrl& baseUri, long long tutorialId);

    [[nodiscard]] const Options& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Options m_options;
};

} // namespace xbpanel
