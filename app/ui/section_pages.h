#pragma once

#include "app/enum/app_setting_enums.h"
#include "app/models/core/external_provider.h"

#include "reactive/provider.h"
#include "toolkit/widgets/component.h"

#include <functional>
#include <memory>
#include <vector>

namespace common {
class CommonPrint;
}
namespace reactive {
class Container;
}
namespace toolkit {
class ScrollController;
}

namespace ui {

// A page of a section, built over the container of the screen that opens it.
using SectionPage = std::function<toolkit::ComponentPtr(reactive::Container&)>;

// What one section of the screens opens or shows of another. The sections know nothing of each
// other: the program fills this where it builds them and hands it on through the container, so
// a section is built alone in a test and the program decides which page a row leads to. An
// empty builder is a page not there: a row that would open it is not offered, an action that
// would open it opens nothing, a part that would show it is left out.
struct SectionPages {
    // The tools page's rows.
    SectionPage theme;
    SectionPage hotKeys;
    SectionPage backupAndRestore;
    SectionPage advancedConfig;
    SectionPage general;
    // The statement alone, without the buttons of a first start's consent.
    SectionPage disclaimer;
    SectionPage developer;
    SectionPage about;

    // The advanced configuration page's rows.
    SectionPage network;
    SectionPage customProxies;

    // The dashboard's feed card opens these in a sheet, which scrolls them with `scroll`; their
    // failed polls go to `logger`, when given.
    std::function<toolkit::ComponentPtr(reactive::Container&, models::RequestFeed,
                                        toolkit::ScrollController* scroll,
                                        common::CommonPrint* logger)>
        requests;
    std::function<toolkit::ComponentPtr(reactive::Container&, toolkit::ScrollController* scroll,
                                        common::CommonPrint* logger)>
        dnsQueries;
    // The profiles and proxies pages in their sheet form, as the dashboard's cards open them.
    SectionPage profilesSheet;
    SectionPage proxiesSheet;
    // The core's providers as the proxies section lists them, under a profile's detail.
    std::function<toolkit::ComponentPtr(reactive::Container&,
                                        std::vector<models::ExternalProvider>)>
        externalProviders;
};
using SectionPagesPtr = std::shared_ptr<const SectionPages>;

// The pages as the program fills them; none are there until it installs them.
inline const reactive::Provider<SectionPagesPtr> sectionPagesProvider{
    [](reactive::Ref&) { return std::make_shared<const SectionPages>(); },
    reactive::Lifetime::Kept};

} // namespace ui
