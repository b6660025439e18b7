#include "app/common/system/url_scheme.h"

#include "app/common/platform/win/registry_key.h"

namespace common {

void registerUrlScheme(const UrlSchemeRegistration& plan, const std::string&, const std::string&)
{
    const std::wstring path = L"Software\\Classes\\" + wideText(plan.scheme);
    RegistryKey scheme(path, KEY_READ | KEY_WRITE, true);
    if (!scheme.isOpen())
        throwRegistryError("Cannot open the URL scheme key", scheme.status());
    setText(scheme.handle(), L"URL Protocol", L"");
    RegistryKey command(path + L"\\shell\\open\\command", KEY_READ | KEY_WRITE, true);
    if (!command.isOpen())
        throwRegistryError("Cannot open the URL scheme command key", command.status());
    setText(command.handle(), nullptr, wideText(plan.commandText()));
}

} // namespace common
