#include "app/xboard/storage/xboard_database_provider.h"

namespace xbpanel {

const reactive::Provider<std::shared_ptr<XboardDatabase>> xboardDatabaseProvider{
    [](reactive::Ref&) { return std::make_shared<XboardDatabase>(XboardDatabase::defaultPath()); },
    reactive::Lifetime::Kept};

} // namespace xbpanel
