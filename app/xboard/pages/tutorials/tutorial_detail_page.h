#pragma once

#include "app/xboard/pages/tutorials/tutorial_web_view_port.h"
#include "app/xboard/providers/panel_holders.h"

#include "reactive/notifier.h"
#include "reactive/provider.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace reactive {
class Container;
}

namespace xbpanel {

// What the detail page hands a reader: the locked-down document, the address its relative
// references resolve against, the way to open another guide, and the guide's id.
struct TutorialReaderContent {
    QString html;
    QUrl baseUri;
    // Completes once the other guide has closed again, or at once when it may not open.
    std::function<QCoro::Task<void>(long long id)> onOpenTutorial;
    long long tutorialId = 0;
    // Changes with the guide and the palette only: a reader under it keeps its loaded document
    // when the page is rebuilt for anything else.
    toolkit::Key key;
};

using TutorialReaderBuilder =
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const TutorialReaderContent&)>;

// What the guide reader reaches outside itself; none means the defaults of the ports, with no
// embedded web view.
extern const reactive::NotifierProvider<PanelHolder<std::shared_ptr<const TutorialReaderPorts>>>
    tutorialReaderPortsProvider;

// The reader the detail page shows a guide in: `TutorialWebView` on the ports above, which
// draws the guide itself where no embedded web view is offered.
extern const reactive::Provider<std::shared_ptr<const TutorialReaderBuilder>>
    tutorialReaderBuilderProvider;

// One guide of the panel, under a refresh action, in the reader of the holder above. A guide
// with no text says so; a link to another guide opens it only while the session that opened
// this one lasts. A new session builds a fresh body, and a change of the loaded guide or of the
// theme's brightness a fresh reader.
class TutorialDetailPage final : public toolkit::StatefulComponent {
public:
    static constexpr double kMaxWidth = 960;

    TutorialDetailPage(reactive::Container& container, long long tutorialId)
        : m_container(container), m_tutorialId(tutorialId)
    {}

    // The resource base of a guide: its own when usable, else the panel's API address when
    // usable, else a placeholder that is never contacted.
    [[nodiscard]] static QUrl resourceBaseOf(const std::optional<std::string>& own,
                                             const std::string& apiEndpoint);

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] long long tutorialId() const { return m_tutorialId; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    long long m_tutorialId;
};

} // namespace xbpanel
