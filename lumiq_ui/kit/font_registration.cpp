/*
 * Enters each pair of the substitution table into Qt's application-wide font substitutions,
 * reading both names as UTF-8.
 */
#include "lumiq_ui/kit/font_registration.h"

#include "lumiq_ui/kit/font_substitutions.h"

#include <QFont>

namespace lumiq {

void registerFontSubstitutions()
{
    for (const FontSubstitution& pair : fontSubstitutions())
        QFont::insertSubstitution(QString::fromUtf8(pair.family),
                                  QString::fromUtf8(pair.substitute));
}

} // namespace lumiq
