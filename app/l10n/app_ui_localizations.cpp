#include "app/l10n/app_ui_localizations.h"

#include "app/l10n/app_localization_delegate.h"
#include "app/l10n/app_localizations.h"

namespace l10n {

AppUiLocalizations::AppUiLocalizations(std::shared_ptr<const AppLocalizations> catalog)
    : m_catalog(std::move(catalog))
{}

std::string AppUiLocalizations::close() const
{
    return m_catalog->close();
}

std::string AppUiLocalizations::select() const
{
    return m_catalog->select();
}

std::string AppUiLocalizations::more() const
{
    return m_catalog->more();
}

std::string AppUiLocalizations::search() const
{
    return m_catalog->search();
}

std::string AppUiLocalizations::sort() const
{
    return m_catalog->sort();
}

std::string AppUiLocalizations::back() const
{
    return m_catalog->back();
}

std::string AppUiLocalizations::hidePassword() const
{
    return m_catalog->hidePassword();
}

std::string AppUiLocalizations::showPassword() const
{
    return m_catalog->showPassword();
}

std::string AppUiLocalizations::submit() const
{
    return m_catalog->submit();
}

std::string AppUiLocalizations::reset() const
{
    return m_catalog->reset();
}

std::string AppUiLocalizations::noSearchResults() const
{
    return m_catalog->noSearchResults();
}

std::string AppUiLocalizations::clearSearch() const
{
    return m_catalog->clearSearch();
}

std::string AppUiLocalizations::dialog() const
{
    return m_catalog->dialog();
}

std::string AppUiLocalizations::showMore() const
{
    return m_catalog->showMore();
}

std::string AppUiLocalizations::showLess() const
{
    return m_catalog->showLess();
}

std::string AppUiLocalizations::cancel() const
{
    return m_catalog->cancel();
}

std::string AppUiLocalizations::cut() const
{
    return m_catalog->cut();
}

std::string AppUiLocalizations::copy() const
{
    return m_catalog->copy();
}

std::string AppUiLocalizations::paste() const
{
    return m_catalog->paste();
}

std::string AppUiLocalizations::selectAll() const
{
    return m_catalog->selectAll();
}

std::shared_ptr<const AppUiLocalizations>
AppUiLocalizationsDelegate::load(std::shared_ptr<MessageRegistry> registry, const Locale& locale)
{
    return std::make_shared<const AppUiLocalizations>(
        AppLocalizationDelegate::load(std::move(registry), locale));
}

} // namespace l10n
