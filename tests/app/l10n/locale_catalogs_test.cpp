/*
 * Checks translated messages in Russian, French, Japanese and Korean with two tables, one for
 * messages that vary with a count and one for messages that place arguments. A row loads its
 * language through loaded(), calls its message on the returned instance and compares the whole
 * text. Count rows also ask ICU for the category, so the table's category column is verified apart
 * from the catalog. Loading changes the locale for all instances, so a row must load its language
 * right before it reads the message.
 */
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace l10n {
namespace {

// Makes `language` current; every instance answers in the current locale.
std::shared_ptr<const AppLocalizations> loaded(const char* language)
{
    // Script and country stay unset, so a row selects its catalog by language alone.
    return test_support::loadMessages({language, std::nullopt, std::nullopt});
}

// Asks ICU directly for the plural category, without going through AppLocalizations, so a mistake
// in the catalog cannot hide a mistake in a table row.
std::string icuCategory(const char* language, double count)
{
    // The status is both input and output: ICU functions return early when handed one that already
    // holds a failure, so it has to start as U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(language), status));
    EXPECT_TRUE(U_SUCCESS(status));
    std::string category;
    // toUTF8String appends to its argument, which is why the string starts out empty.
    rules->select(count).toUTF8String(category);
    return category;
}

using Message = std::function<std::string(const AppLocalizations&, double)>;

// This wrapper and the ones below give messages with different parameter lists the single
// signature of Message, so that a table row can name one as a plain function.
std::string yearsAgo(const AppLocalizations& m, double n)
{
    return m.yearsAgo(n);
}

std::string yearsAgoShort(const AppLocalizations& m, double n)
{
    return m.yearsAgoShort(n);
}

// The number as the caller formats it, so that a form showing it is told from one showing
// the count.
std::string shownText(double n)
{
    // The cast drops a fraction, so 1.5 would become "#1"; the rows that reach this function use
    // whole counts.
    return "#" + std::to_string(static_cast<long long>(n));
}

std::string itemsCount(const AppLocalizations& m, double n)
{
    return m.itemsCount(n);
}

std::string accessControlSelectedCount(const AppLocalizations& m, double n)
{
    return m.accessControlSelectedCount(n);
}

std::string proxiesCount(const AppLocalizations& m, double n)
{
    return m.proxiesCount(n, shownText(n));
}

// The count selects the form and the text is what the form may show. Not every form uses the text:
// in French a count of 0 gives "0 règle", built from the count, while 12 gives "#12 règles", built
// from the text.
std::string rulesCount(const AppLocalizations& m, double n)
{
    return m.rulesCount(n, shownText(n));
}

// Each row's count falls in the row's CLDR category under ICU's rules for the language, and
// the message shows the form that the catalog gives for that category.
TEST(LocaleCatalogs, PluralMessagesTakeTheFormOfTheirCategory)
{
    struct Case {
        const char* language;
        // A double, so that fractions can be tested. In Russian 1.5 is "other", a category that
        // whole numbers do not reach there.
        double count;
        const char* category;
        Message message;
        const char* expected;
    };
    // The Russian rows sit at the edges of the rules. The last digit decides, so 21 and 101 go
    // with 1, and 22 and 104 go with 2 to 4, but numbers ending in 11 to 14 are "many", as 11, 12,
    // 14 and 111 show. In French 0 counts as "one", and 2000000 is "many" because it is a whole
    // number of millions. Japanese and Korean have one category, so there 0, 1 and 2 must share a
    // form.
    const Case cases[] = {
        {"ru", 1, "one", yearsAgo, "1 год назад"},
        {"ru", 21, "one", yearsAgo, "21 год назад"},
        {"ru", 101, "one", yearsAgo, "101 год назад"},
        {"ru", 2, "few", yearsAgo, "2 года назад"},
        {"ru", 3, "few", yearsAgo, "3 года назад"},
        {"ru", 4, "few", yearsAgo, "4 года назад"},
        {"ru", 22, "few", yearsAgo, "22 года назад"},
        {"ru", 104, "few", yearsAgo, "104 года назад"},
        {"ru", 0, "many", yearsAgo, "0 лет назад"},
        {"ru", 5, "many", yearsAgo, "5 лет назад"},
        {"ru", 11, "many", yearsAgo, "11 лет назад"},
        {"ru", 12, "many", yearsAgo, "12 лет назад"},
        {"ru", 14, "many", yearsAgo, "14 лет назад"},
        {"ru", 20, "many", yearsAgo, "20 лет назад"},
        {"ru", 25, "many", yearsAgo, "25 лет назад"},
        {"ru", 111, "many", yearsAgo, "111 лет назад"},
        {"ru", 1.5, "other", yearsAgo, "1.5 года назад"},
        {"ru", 5, "many", yearsAgoShort, "5 л. назад"},
        {"ru", 1, "one", yearsAgoShort, "1 г. назад"},
        {"ru", 2, "few", yearsAgoShort, "2 г. назад"},
        {"ru", 21, "one", yearsAgoShort, "21 г. назад"},
        {"ru", 1, "one", proxiesCount, "#1 прокси"},
        {"ru", 3, "few", proxiesCount, "#3 прокси"},
        {"ru", 5, "many", proxiesCount, "#5 прокси"},
        {"ru", 1, "one", rulesCount, "#1 правило"},
        {"ru", 2, "few", rulesCount, "#2 правила"},
        {"ru", 11, "many", rulesCount, "#11 правил"},
        {"fr", 0, "one", accessControlSelectedCount, "0 sélectionnée"},
        {"fr", 1, "one", accessControlSelectedCount, "1 sélectionnée"},
        {"fr", 2, "other", accessControlSelectedCount, "2 sélectionnées"},
        {"fr", 2000000, "many", itemsCount, "2000000 éléments"},
        {"fr", 1, "one", yearsAgo, "il y a 1 an"},
        {"fr", 1, "one", yearsAgoShort, "il y a 1 a"},
        {"fr", 0, "one", rulesCount, "0 règle"},
        {"fr", 1, "one", rulesCount, "1 règle"},
        {"fr", 12, "other", rulesCount, "#12 règles"},
        {"ja", 0, "other", yearsAgo, "0 年前"},
        {"ja", 1, "other", yearsAgo, "1 年前"},
        {"ja", 2, "other", yearsAgo, "2 年前"},
        {"ja", 1, "other", yearsAgoShort, "1 年前"},
        {"ja", 1, "other", proxiesCount, "プロキシ #1 件"},
        {"ja", 1, "other", rulesCount, "ルール #1 件"},
        {"ja", 2, "other", rulesCount, "ルール #2 件"},
        {"ko", 0, "other", yearsAgo, "0년 전"},
        {"ko", 1, "other", yearsAgo, "1년 전"},
        {"ko", 2, "other", yearsAgo, "2년 전"},
        {"ko", 1, "other", yearsAgoShort, "1년 전"},
        {"ko", 1, "other", proxiesCount, "프록시 #1개"},
        {"ko", 1, "other", rulesCount, "규칙 #1개"},
        {"ko", 2, "other", rulesCount, "규칙 #2개"},
    };
    for (const Case& c : cases) {
        // std::to_string prints six decimals, so the trace of a failing row reads like "ru
        // 21.000000".
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        // Guards the table itself: if the category were wrong, the row would exercise another form
        // than the one it claims to cover.
        EXPECT_EQ(icuCategory(c.language, c.count), c.category);
        // The instance from loaded() lives until the end of this statement, which is long enough
        // because the message returns its text by value.
        EXPECT_EQ(c.message(*loaded(c.language), c.count), c.expected);
    }
}

// Arguments stand where each language puts them, some twice, and line breaks stay.
TEST(LocaleCatalogs, ArgumentsStandInEachLanguagesOrder)
{
    struct Case {
        const char* language;
        // The arguments are fixed inside each lambda, since the messages take different numbers
        // and types of them. What remains is one signature that needs just the localizations.
        std::function<std::string(const AppLocalizations&)> message;
        const char* expected;
    };
    const Case cases[] = {
        {"ru", [](const AppLocalizations& m) { return m.customIssueDialerLoop("A", "B"); },
         "A подключается через B, а B снова ведёт к A, поэтому подключение зацикливается"},
        {"ru", [](const AppLocalizations& m) { return m.invalidOfCount(3, 10); },
         "Недействительно: 3 из 10"},
        {"ru", [](const AppLocalizations& m) { return m.profileExpiresIn("1.1.2030", 1); },
         "Истекает 1.1.2030, осталось дней: 1"},
        {"ru", [](const AppLocalizations& m) { return m.accessControlSelectedCount(1); },
         "Выбрано: 1"},
        {"ru", [](const AppLocalizations& m) { return m.failedItem("a", "b"); }, "a: b"},
        {"ru", [](const AppLocalizations& m) { return m.locationPermissionGuide("P"); },
         "1. Откройте Системные настройки > Конфиденциальность и безопасность\n"
         "2. Выберите Службы геолокации\n"
         "3. Найдите и отметьте P в списке\n"
         "\n"
         "После настройки вернитесь в приложение и продолжайте работу. Спасибо за "
         "сотрудничество."},
        {"fr", [](const AppLocalizations& m) { return m.customIssueDialerLoop("A", "B"); },
         "A se connecte via B, qui renvoie à A\u00a0; la connexion boucle"},
        {"fr", [](const AppLocalizations& m) { return m.profileExpiresIn("D", 0); },
         "Expire le D, 0 jour restant"},
        {"fr", [](const AppLocalizations& m) { return m.profileExpiresIn("D", 5); },
         "Expire le D, 5 jours restants"},
        {"fr", [](const AppLocalizations& m) { return m.clearDataFailed("x"); },
         "Impossible d\u2019effacer les données\u00a0: x"},
        {"ja", [](const AppLocalizations& m) { return m.customIssueDialerLoop("A", "B"); },
         "A は B 経由で接続しますが、B から再び A に戻るため、ループになります"},
        {"ja", [](const AppLocalizations& m) { return m.invalidOfCount(3, 10); },
         "10 件中 3 件が無効"},
        {"ja", [](const AppLocalizations& m) { return m.failedItem("a", "b"); }, "a：b"},
        {"ja", [](const AppLocalizations& m) { return m.hotkeyConflictWith("X"); },
         "「X」で使用中です。保存するとこちらに移動します。"},
        {"ja", [](const AppLocalizations& m) { return m.portTip("P"); },
         "P は 1024〜49151 の範囲で指定してください"},
        {"ja", [](const AppLocalizations& m) { return m.locationPermissionGuide("P"); },
         "1. システム設定 > プライバシーとセキュリティ を開く\n"
         "2. 位置情報サービス を選択\n"
         "3. リストで P を見つけてチェックを入れる\n"
         "\n"
         "設定が完了したらアプリに戻ると、通常どおり使用できます。ご協力ありがとうございます。"},
        {"ko", [](const AppLocalizations& m) { return m.customIssueDialerLoop("A", "B"); },
         "A이(가) B을(를) 거쳐 다시 A(으)로 돌아오므로 다이얼이 순환합니다"},
        {"ko", [](const AppLocalizations& m) { return m.invalidOfCount(3, 10); },
         "10개 중 3개 무효"},
        {"ko", [](const AppLocalizations& m) { return m.profileExpiresIn("D", 5); },
         "D 만료, 5일 남음"},
        {"ko", [](const AppLocalizations& m) { return m.accessControlSelectedCount(1); },
         "1개 선택됨"},
        {"ko", [](const AppLocalizations& m) { return m.failedItem("a", "b"); }, "a: b"},
        {"ko", [](const AppLocalizations& m) { return m.hotkeyConflictWith("X"); },
         "이미 “X”에서 사용 중입니다. 저장하면 이쪽으로 옮겨집니다."},
        {"ko", [](const AppLocalizations& m) { return m.locationPermissionGuide("P"); },
         "1. 시스템 설정 > 개인정보 보호 및 보안을 엽니다\n"
         "2. 위치 서비스를 선택합니다\n"
         "3. 목록에서 P을(를) 찾아 체크합니다\n"
         "\n"
         "완료되면 앱으로 돌아와 계속하세요. 협조해 주셔서 감사합니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(c.message(*loaded(c.language)), c.expected);
    }
}

} // namespace
} // namespace l10n
