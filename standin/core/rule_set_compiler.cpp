/*
 * Classifies a rule set by the look of its entries and writes all but the classical kind back out
 * in compiled form. The file is read whole and reduced to bare entries, whose shape decides the
 * behavior. A file that already starts with the marker is answered at once, with nothing written.
 */
#include "standin/core/rule_set_compiler.h"

#include "standin/core/core_error.h"

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QSaveFile>

#include <algorithm>

namespace standin {

namespace {

// The stand-in's compiled form: a marker line, then the entries.
constexpr char kCompiledMarker[] = "MRS-STANDIN\n";

// In YAML only list items count, freed of dash and quotes, so "- 'example.com'" gives
// "example.com"; in text a line that passes the first filter is an entry as it stands.
QList<QByteArray> entriesOf(const QByteArray& content, bool yaml)
{
    QList<QByteArray> entries;
    for (QByteArray line : content.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line.startsWith("payload:"))
            continue;
        if (yaml) {
            if (!line.startsWith('-'))
                continue;
            line = line.mid(1).trimmed();
            if (line.size() >= 2 && (line.front() == '\'' || line.front() == '"'))
                line = line.mid(1, line.size() - 2);
        }
        entries.append(line);
    }
    return entries;
}

bool isAddressRange(const QByteArray& entry)
{
    const auto [address, length] = QHostAddress::parseSubnet(QString::fromLatin1(entry));
    return !address.isNull() || !QHostAddress(QString::fromLatin1(entry)).isNull();
}

} // namespace

nlohmann::ordered_json compileRuleSetFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CoreError("rule_set_error", "unable to read " + path.toStdString());
    const QByteArray content = file.readAll();
    if (content.startsWith(kCompiledMarker))
        return {{"behavior", "domain"}, {"format", "mrs"}};
    const bool yaml = content.trimmed().startsWith("payload:");
    const QList<QByteArray> entries = entriesOf(content, yaml);
    std::string behavior = "domain";
    // One comma, as in "DOMAIN,example.com", makes the whole set classical. The emptiness check is
    // needed because all_of is true for no entries, which would turn an empty set into ipcidr.
    if (std::any_of(entries.begin(), entries.end(),
                    [](const QByteArray& entry) { return entry.contains(','); }))
        behavior = "classical";
    else if (!entries.isEmpty() && std::all_of(entries.begin(), entries.end(), isAddressRange))
        behavior = "ipcidr";
    if (behavior != "classical") {
        // QSaveFile replaces the target only on commit, so a failed write leaves an earlier
        // compiled file as it was.
        QSaveFile compiled(path + QStringLiteral(".mrs"));
        if (!compiled.open(QIODevice::WriteOnly) || compiled.write(kCompiledMarker) < 0 ||
            compiled.write(entries.join('\n')) < 0 || !compiled.commit())
            throw CoreError("rule_set_error", "unable to write " + path.toStdString() + ".mrs");
    }
    return {{"behavior", behavior}, {"format", yaml ? "yaml" : "text"}};
}

} // namespace standin
