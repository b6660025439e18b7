/*
 * Builds the sniffer override page by filling one parts object with the profile id, the keys on
 * offer, the illustration, the quick editor and the add glyph, then moving it into an OverrideView
 * typed by the sniffer spec and section.
 */
#include "app/features/config_pages/sniffer_view.h"

#include "app/features/config_pages/override_view.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/sniffer_override_spec.h"

namespace features::config_pages {

toolkit::ComponentPtr SnifferView::build(toolkit::BuildContext&) const
{
    OverridePageParts<models::SnifferOverrideKey> parts;
    parts.target = providers::ProfileOverrideTarget{m_profileId};
    parts.offered = form::SnifferOverrideSpec::keys();
    parts.illustration = ui::NullStatusIllustration::Sniffer;
    parts.quickEditor = m_quickEditor;
    parts.addGlyph = form::addEntryGlyph();
    return std::make_shared<OverrideView<form::SnifferOverrideSpec, providers::SnifferSection>>(
        m_container, std::move(parts));
}

} // namespace features::config_pages
