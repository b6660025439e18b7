/*
 * Defines the ports provider with a null default, so readers must check the pointer.
 */
#include "app/views/developer/developer_page_services.h"

namespace views::developer {

const reactive::Provider<const DeveloperPagePorts*> developerPageServicesProvider{
    [](reactive::Ref&) -> const DeveloperPagePorts* { return nullptr; }};

} // namespace views::developer
