#include "app/xboard/models/bootstrap_endpoint.h"

#include "app/xboard/models/bootstrap_format_error.h"

#include <QString>

namespace xbpanel {

BootstrapEndpoint BootstrapEndpoint::fromDynamic(const records::Json& value)
{
    if (value.is_string())
        return {value.get<std::string>(), BootstrapRegion::Unknown};
    if (!value.is_object())
        return {};
    const auto url = value.find("url");
    if (url == value.end() || !url->is_string())
        throw BootstrapFormatError("A bootstrap endpoint needs a text \"url\"");
    BootstrapEndpoint endpoint{url->get<std::string>(), BootstrapRegion::Unknown};
    const auto region = value.find("region");
    if (region != value.end() && region->is_string()) {
        const std::string lower =
            QString::fromStdString(region->get<std::string>()).toLower().toStdString();
        endpoint.region = records::fromWire<BootstrapRegion>(lower);
    }
    return endpoint;
}

BootstrapEndpoint BootstrapEndpoint::withUrl(std::string newUrl) const
{
    return {std::move(newUrl), region};
}

std::string BootstrapEndpoint::toString() const
{
    return "BootstrapEndpoint(url: " + url + ", region: " + std::string(records::toWire(region)) +
           ")";
}

} // namespace xbpanel
