#include "app/xboard/models/trim_base_url.h"

#include <QString>

namespace xbpanel {

std::string trimBaseUrl(const std::string& text)
{
    const std::string url = QString::fromStdString(text).trimmed().toStdString();
    if (url.empty())
        return url;
    const std::size_t separator = url.find("://");
    const std::size_t keep = separator == std::string::npos ? 1 : separator + 3;
    std::size_t end = url.size();
    while (end > keep && url[end - 1] == '/')
        --end;
    return url.substr(0, end);
}

} // namespace xbpanel
