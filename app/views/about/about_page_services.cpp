/*
 * Defines the provider with a null default, so readers must check the pointer before use.
 */
#include "app/views/about/about_page_services.h"

namespace views::about {

const reactive::Provider<const AboutPagePorts*> aboutPageServicesProvider{
    [](reactive::Ref&) -> const AboutPagePorts* { return nullptr; }};

} // namespace views::about
