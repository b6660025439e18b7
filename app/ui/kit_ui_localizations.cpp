/*
 * Answers each phrase the kit asks for by calling the method of the same name on the held catalog
 * words and converting the result to a QString. Nothing is cached here: each call goes back to
 * m_words and returns a string of its own. load() builds the object around freshly loaded words.
 */
#include "app/ui/kit_ui_localizations.h"

namespace l10n {

std::shared_ptr<const lumiq::UiLocalizations>
KitUiLocalizations::load(std::shared_ptr<MessageRegistry> registry, const Locale& locale)
{
    // The registry is moved on to the delegate, so this function keeps no share of it.
    return std::make_shared<const KitUiLocalizations>(
        AppUiLocalizationsDelegate::load(std::move(registry), locale));
}

QString KitUiLocalizations::close() const
{
    // m_words is dereferenced without a check, here and in the getters below, so the constructor
    // must be given a non-null pointer. fromStdString() reads the bytes as UTF-8, so the catalog's
    // texts must be in that encoding.
    return QString::fromStdString(m_words->close());
}

QString KitUiLocalizations::select() const
{
    return QString::fromStdString(m_words->select());
}

QString KitUiLocalizations::more() const
{
    return QString::fromStdString(m_words->more());
}

QString KitUiLocalizations::search() const
{
    return QString::fromStdString(m_words->search());
}

QString KitUiLocalizations::sort() const
{
    return QString::fromStdString(m_words->sort());
}

QString KitUiLocalizations::back() const
{
    return QString::fromStdString(m_words->back());
}

QString KitUiLocalizations::hidePassword() const
{
    return QString::fromStdString(m_words->hidePassword());
}

QString KitUiLocalizations::showPassword() const
{
    return QString::fromStdString(m_words->showPassword());
}

QString KitUiLocalizations::submit() const
{
    return QString::fromStdString(m_words->submit());
}

QString KitUiLocalizations::reset() const
{
    return QString::fromStdString(m_words->reset());
}

QString KitUiLocalizations::noSearchResults() const
{
    return QString::fromStdString(m_words->noSearchResults());
}

QString KitUiLocalizations::clearSearch() const
{
    return QString::fromStdString(m_words->clearSearch());
}

QString KitUiLocalizations::dialog() const
{
    return QString::fromStdString(m_words->dialog());
}

QString KitUiLocalizations::showMore() const
{
    return QString::fromStdString(m_words->showMore());
}

QString KitUiLocalizations::showLess() const
{
    return QString::fromStdString(m_words->showLess());
}

QString KitUiLocalizations::cancel() const
{
    return QString::fromStdString(m_words->cancel());
}

QString KitUiLocalizations::cut() const
{
    return QString::fromStdString(m_words->cut());
}

QString KitUiLocalizations::copy() const
{
    return QString::fromStdString(m_words->copy());
}

QString KitUiLocalizations::paste() const
{
    return QString::fromStdString(m_words->paste());
}

QString KitUiLocalizations::selectAll() const
{
    return QString::fromStdString(m_words->selectAll());
}

} // namespace l10n
