#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kPanelComponentsSceneSize(1040, 720);
inline constexpr QSizeF kPanelHtmlSceneSize(760, 300);

// Every small view of the panel's page kit: cards, list rows in all their trailing forms, tags,
// badges, key-value rows, buttons idle and busy, options with and without a badge, the info
// card and sheet, the empty state, notices, fitted and emoji text.
[[nodiscard]] toolkit::ComponentPtr panelComponentsScene();
// A panel notice as HTML on a card: headings, emoji, a link, a list, and text colours written
// for a white page that the readable-colour pass corrects for the card below.
[[nodiscard]] toolkit::ComponentPtr panelHtmlScene();

} // namespace ui::gallery
