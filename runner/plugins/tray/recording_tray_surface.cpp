/*
 * Imitates a tray in memory: show and hide change the stored content, and the click methods call
 * the same callbacks a real icon would.
 */
#include "runner/plugins/tray/recording_tray_surface.h"

namespace runner {

bool RecordingTraySurface::show(const TrayContent& content)
{
    // Refused calls count too, and a refusal leaves the content shown before in place.
    ++m_showCount;
    if (!m_accepting)
        return false;
    m_shown = content;
    return true;
}

void RecordingTraySurface::hide()
{
    m_shown.reset();
}

void RecordingTraySurface::clickIcon() const
{
    if (callbacks().iconActivated)
        callbacks().iconActivated();
}

void RecordingTraySurface::requestMenu() const
{
    if (callbacks().menuRequested)
        callbacks().menuRequested();
}

void RecordingTraySurface::choose(qint64 id) const
{
    // The id is passed on as given, without a look at whether the shown menu has such an entry.
    if (callbacks().entrySelected)
        callbacks().entrySelected(id);
}

} // namespace runner
