/*
 * Builds the ownership index on the file in the application's data folder and hands it out by
 * shared pointer.
 */
#include "app/xboard/storage/xboard_database_provider.h"

#include "app/providers/app_path_provider.h"

namespace xbpanel {

const reactive::Provider<std::shared_ptr<XboardDatabase>> xboardDatabaseProvider{
    [](reactive::Ref& ref) {
        return std::make_shared<XboardDatabase>(
            XboardDatabase::pathIn(*ref.read(providers::appPathProvider)));
    },
    reactive::Lifetime::Kept};

} // namespace xbpanel
