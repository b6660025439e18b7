#include "app/models/quelt_config/rule_patterns.h"

namespace models {

const QRegularExpression& rulesHeaderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^rules\\s*[:\uFF1A]$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& nestedRuleSetPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(\\(\\s*RULE-SET\\s*,\\s*)([^,()]+?)(\\s*[,)])"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& leadingRuleSetPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\s*RULE-SET\\s*,\\s*)([^,]+?)(\\s*(?:,|$))"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

std::vector<std::string> ruleSetNamesMatching(const QRegularExpression& pattern,
                                              const std::string& text)
{
    std::vector<std::string> names;
    auto matches = pattern.globalMatch(QString::fromStdString(text));
    while (matches.hasNext())
        names.push_back(matches.next().captured(2).toStdString());
    return names;
}

std::string renameRuleSetMatches(const QRegularExpression& pattern, const std::string& text,
                                 const RenameMap& names, MatchScope scope)
{
    const QString subject = QString::fromStdString(text);
    QString result;
    qsizetype copied = 0;
    auto matches = pattern.globalMatch(subject);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const std::string name = match.captured(2).toStdString();
        result += QStringView(subject).mid(copied, match.capturedStart(0) - copied);
        result += match.captured(1);
        result += QString::fromStdString(renamed(names, name));
        result += match.captured(3);
        copied = match.capturedEnd(0);
        if (scope == MatchScope::First)
            break;
    }
    if (copied == 0)
        return text;
    result += QStringView(subject).mid(copied);
    return result.toStdString();
}

} // namespace models
