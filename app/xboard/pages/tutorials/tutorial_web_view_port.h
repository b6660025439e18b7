#pragma once

#include "app/presentation/clipboard.h"
#include "app/presentation/manual_download.h"

#include "toolkit/widgets/component.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace xbpanel {

// What the embedded web view the guide reader runs in offers it: a runtime to ask for, an
// environment per user-data folder, and the view itself with the events the reader answers.
// The reader relies on nothing else of the platform's web-view library.

enum class TutorialWebVerdict { Allow, Refuse };

struct TutorialWebNavigation {
    // Empty when the request carries none.
    QString url;
    bool mainFrame = true;
};

// The environment one user-data folder gives the web views made in it.
class TutorialWebEnvironment {
public:
    virtual ~TutorialWebEnvironment() = default;
    // Ends the environment and lets go of its folder. Never fails: nobody could act on it, so an
    // environment that will not go is left to the platform.
    virtual QCoro::Task<void> dispose() = 0;
};

// A named function the document's script calls with its arguments and awaits the answer of.
using TutorialHostHandler = std::function<QCoro::Task<bool>(QVariantList arguments)>;

// The view once it exists, for the reader to register its host handlers on.
class TutorialWebViewController {
public:
    virtual ~TutorialWebViewController() = default;
    virtual void addHostHandler(QString name, TutorialHostHandler handler) = 0;
};

// The events of one web view. The platform never opens a new window nor starts a download:
// it hands their address to the reader and drops the request.
struct TutorialWebViewEvents {
    std::function<void(TutorialWebViewController&)> created;
    std::function<void(const QString& line)> consoleMessage;
    std::function<void()> loadStopped;
    std::function<void(int percent)> progressChanged;
    std::function<void(bool mainFrame)> loadFailed;
    std::function<QCoro::Task<TutorialWebVerdict>(TutorialWebNavigation request)>
        navigationRequested;
    std::function<QCoro::Task<void>(QString url)> newWindowRequested;
    std::function<QCoro::Task<void>(QString url)> downloadRequested;
    // Camera, microphone, location and the like.
    std::function<TutorialWebVerdict(const QStringList& resources)> permissionRequested;
    std::function<TutorialWebVerdict()> serverCertificateChallenged;
};

struct TutorialWebViewSpec {
    QString initialHtml;
    QUrl baseUrl;
    QString encoding;
    QString mimeType;
    bool incognito = true;
    std::shared_ptr<TutorialWebEnvironment> environment;
    // A new key makes a new web view; the same key keeps the one shown and its document.
    long long key = 0;
    TutorialWebViewEvents events;
};

// Its calls never throw: the platform's failures are the answers below, which the reader shows.
class TutorialWebViewFactory {
public:
    virtual ~TutorialWebViewFactory() = default;
    virtual void silenceDebugLogging() = 0;
    // The installed runtime's version; empty when there is none, none when it cannot be asked.
    virtual QCoro::Task<std::optional<QString>> runtimeVersion() = 0;
    // Null when the platform cannot make one in the folder.
    virtual QCoro::Task<std::shared_ptr<TutorialWebEnvironment>>
    createEnvironment(QString userDataFolder) = 0;
    [[nodiscard]] virtual toolkit::ComponentPtr webView(TutorialWebViewSpec spec) = 0;
};

// What the guide reader reaches outside itself. Without a factory the platform has no
// embedded web view and the reader draws the guide itself.
struct TutorialReaderPorts {
    std::shared_ptr<TutorialWebViewFactory> webViews;
    // The application's cache folder; the reader's user-data folders go below it.
    QString cacheDirectory;
    // Neither throws: a link nothing opens is a false answer, and a clipboard always takes text.
    presentation::LinkOpener openLink = presentation::openInBrowser;
    presentation::ClipboardWriter writeClipboard = presentation::setClipboardText;
};

} // namespace xbpanel
