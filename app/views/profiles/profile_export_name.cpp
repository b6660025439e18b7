#include "app/views/profiles/profile_export_name.h"

#include <QString>

namespace views::profiles {

std::string profileExportName(const std::string& label)
{
    QString name = QString::fromStdString(label);
    for (QChar& character : name)
        if (QStringView(u"\\/:*?\"<>|").contains(character))
            character = u'_';
    if (!name.endsWith(u".yaml", Qt::CaseInsensitive) &&
        !name.endsWith(u".yml", Qt::CaseInsensitive))
        name += u".yaml";
    return name.toStdString();
}

} // namespace views::profiles
