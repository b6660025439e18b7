#include "tests/layers/hand_rolled_state.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace layers {

namespace {

namespace fs = std::filesystem;

// The folders whose states build on ui::ScreenState (the application's) or on
// toolkit::StateLifetime (the kit's). The panel's providers and services are left out: a holder
// listens through its Ref, which is the container's own way.
constexpr std::array<std::string_view, 9> kScreenFolders = {
    "app/views",          "app/pages",        "app/widgets",      "app/features", "app/ui",
    "app/xboard/widgets", "app/xboard/shell", "app/xboard/pages", "lumiq_ui"};

struct Pattern {
    std::string_view text;
    HandRolled kind;
    // A match right after this word is no use of the kind ("this->listen(" is the state base's).
    std::string_view notAfter = {};
};

constexpr std::array<Pattern, 4> kPatterns = {{
    {"make_shared<bool>(true)", HandRolled::AliveFlag},
    {".listen(", HandRolled::Listen},
    {"->listen(", HandRolled::Listen, "this"},
    {"std::vector<reactive::Subscription>", HandRolled::SubscriptionList},
}};

constexpr std::array<HandRolled, 4> kKinds = {HandRolled::AliveFlag, HandRolled::Listen,
                                              HandRolled::SubscriptionList, HandRolled::BuildWrite};

// A call without arguments is no subscription (a message named `listen()`, say).
bool occursIn(std::string_view code, const Pattern& pattern)
{
    const std::string_view text = pattern.text;
    for (std::size_t at = code.find(text); at != std::string_view::npos;
         at = code.find(text, at + 1)) {
        if (!pattern.notAfter.empty() && code.substr(0, at).ends_with(pattern.notAfter))
            continue;
        const std::size_t after = at + text.size();
        if (text.back() != '(' || after >= code.size() || code[after] != ')')
            return true;
    }
    return false;
}

// A write to a member in a build. The body of each "ComponentPtr build(...)" or
// "ComponentPtr Type::build(...)" definition is read up to its matching brace, without comments and
// string literals; in it a member is "m_name" or "this->name", written by "=", a compound
// assignment, "++" or "--", or a call of push_back, emplace_back, clear, insert, erase, reset or
// emplace on it, or std::erase_if, std::erase or std::exchange of it. Lambda bodies are skipped:
// they run later (a tap, a list's item builder), not while building. What the check does not see: a
// write in a helper that build calls, a lambda called at once, a write through a local reference or
// pointer, a write into a member's element or field ("m_rows[i] =", "m_state.x ="), and a call of
// the member's other mutating functions
// ("m_back.sync(...)").
constexpr std::array<std::string_view, 10> kCompoundAssignments = {
    "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="};
constexpr std::array<std::string_view, 7> kMutatingCalls = {
    "push_back", "emplace_back", "clear", "insert", "erase", "reset", "emplace"};
constexpr std::array<std::string_view, 3> kMutatingFunctions = {"std::erase_if(", "std::erase(",
                                                                "std::exchange("};

bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::size_t skipSpaces(std::string_view code, std::size_t at)
{
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])) != 0)
        ++at;
    return at;
}

std::size_t wordEnd(std::string_view code, std::size_t at)
{
    while (at < code.size() && isWordChar(code[at]))
        ++at;
    return at;
}

// The bracket closing the one at `open` ('(', '[' or '{'), or npos.
std::size_t matching(std::string_view code, std::size_t open)
{
    const char opening = code[open];
    const char closing = opening == '(' ? ')' : opening == '[' ? ']' : '}';
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        if (code[at] == opening)
            ++depth;
        else if (code[at] == closing && --depth == 0)
            return at;
    }
    return std::string_view::npos;
}

// Where the body opens of the build whose parameters open at `paren`, or npos for a declaration.
std::size_t buildBodyOpen(std::string_view code, std::size_t paren)
{
    const std::size_t close = matching(code, paren);
    if (close == std::string_view::npos)
        return close;
    for (std::size_t at = skipSpaces(code, close + 1); at < code.size();
         at = skipSpaces(code, wordEnd(code, at))) {
        if (code[at] == '{')
            return at;
        const std::string_view word = code.substr(at, wordEnd(code, at) - at);
        if (word != "const" && word != "override" && word != "final" && word != "noexcept")
            break;
    }
    return std::string_view::npos;
}

// The body with the bodies of its lambdas turned to spaces, newlines kept. A '[' after a word, a
// ')' or a ']' indexes; elsewhere it opens a lambda when a brace follows its parameters and
// specifiers.
std::string withoutLambdaBodies(std::string body)
{
    for (std::size_t at = body.find('['); at != std::string::npos; at = body.find('[', at + 1)) {
        std::size_t before = at;
        while (before > 0 && std::isspace(static_cast<unsigned char>(body[before - 1])) != 0)
            --before;
        if (before > 0 && (isWordChar(body[before - 1]) || body[before - 1] == ')' ||
                           body[before - 1] == ']' || body[before - 1] == '['))
            continue;
        std::size_t next = matching(body, at);
        if (next == std::string::npos)
            break;
        next = skipSpaces(body, next + 1);
        if (next < body.size() && body[next] == '(') {
            next = matching(body, next);
            if (next == std::string::npos)
                break;
            ++next;
        }
        while (next < body.size() &&
               (isWordChar(body[next]) ||
                std::string_view(" \t\r\n-><:&*").find(body[next]) != std::string_view::npos))
            ++next;
        if (next >= body.size() || body[next] != '{')
            continue;
        const std::size_t close = matching(body, next);
        for (std::size_t inside = next; inside < body.size() && inside <= close; ++inside) {
            if (body[inside] != '\n')
                body[inside] = ' ';
        }
    }
    return body;
}

bool startsWithAny(std::string_view code, std::size_t at, auto&& texts)
{
    return std::ranges::any_of(
        texts, [&](std::string_view text) { return code.substr(at, text.size()) == text; });
}

// Whether the member named at [name, end), written from `start` ("this->" or the name), is
// written there.
bool writesMember(std::string_view code, std::size_t start, std::size_t end)
{
    std::size_t before = start;
    while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1])) != 0)
        --before;
    if (before >= 2 && (code.substr(before - 2, 2) == "++" || code.substr(before - 2, 2) == "--"))
        return true;
    for (const std::string_view function : kMutatingFunctions) {
        if (before >= function.size() &&
            code.substr(before - function.size(), function.size()) == function)
            return true;
    }
    const std::size_t after = skipSpaces(code, end);
    if (after >= code.size())
        return false;
    if (code[after] == '=')
        return after + 1 >= code.size() || code[after + 1] != '=';
    if (startsWithAny(code, after, kCompoundAssignments) ||
        startsWithAny(code, after, std::array<std::string_view, 2>{"++", "--"}))
        return true;
    if (code[after] != '.')
        return false;
    const std::size_t call = skipSpaces(code, after + 1);
    const std::size_t callEnd = wordEnd(code, call);
    const std::size_t paren = skipSpaces(code, callEnd);
    return paren < code.size() && code[paren] == '(' &&
           std::ranges::find(kMutatingCalls, code.substr(call, callEnd - call)) !=
               kMutatingCalls.end();
}

// The offsets in `body` of the members it writes.
std::vector<std::size_t> memberWrites(std::string_view body)
{
    std::vector<std::size_t> writes;
    for (std::size_t at = 0; at < body.size();) {
        if (!isWordChar(body[at])) {
            ++at;
            continue;
        }
        const std::size_t end = wordEnd(body, at);
        const std::string_view word = body.substr(at, end - at);
        const bool qualified =
            at > 0 && (body[at - 1] == '.' || body[at - 1] == '>' || body[at - 1] == ':');
        if (word == "this" && body.substr(end, 2) == "->" && end + 2 < body.size() &&
            isWordChar(body[end + 2])) {
            const std::size_t nameEnd = wordEnd(body, end + 2);
            if (writesMember(body, at, nameEnd))
                writes.push_back(at);
            at = nameEnd;
            continue;
        }
        if (!qualified && word.starts_with("m_") && writesMember(body, at, end))
            writes.push_back(at);
        at = end;
    }
    return writes;
}

// The lines of `code` (comments and literals blanked) where a build writes a member.
std::set<int> buildWriteLines(std::string_view code)
{
    std::set<int> lines;
    constexpr std::string_view kReturnType = "ComponentPtr";
    for (std::size_t at = code.find(kReturnType); at != std::string_view::npos;
         at = code.find(kReturnType, at + 1)) {
        if (at > 0 && isWordChar(code[at - 1]))
            continue;
        const std::size_t name = skipSpaces(code, at + kReturnType.size());
        std::size_t nameEnd = name;
        while (nameEnd < code.size() && (isWordChar(code[nameEnd]) || code[nameEnd] == ':'))
            ++nameEnd;
        const std::string_view qualifiedName = code.substr(name, nameEnd - name);
        if (qualifiedName != "build" && !qualifiedName.ends_with("::build"))
            continue;
        const std::size_t paren = skipSpaces(code, nameEnd);
        if (paren >= code.size() || code[paren] != '(')
            continue;
        const std::size_t open = buildBodyOpen(code, paren);
        const std::size_t close = open == std::string_view::npos ? open : matching(code, open);
        if (close == std::string_view::npos)
            continue;
        const std::string body = withoutLambdaBodies(std::string(code.substr(open, close - open)));
        for (const std::size_t write : memberWrites(body))
            lines.insert(
                1 + static_cast<int>(std::count(code.begin(), code.begin() + open + write, '\n')));
    }
    return lines;
}

} // namespace

std::string_view wordOf(HandRolled kind)
{
    switch (kind) {
    case HandRolled::AliveFlag:
        return "alive-flag";
    case HandRolled::Listen:
        return "listen";
    case HandRolled::SubscriptionList:
        return "subscription-list";
    case HandRolled::BuildWrite:
        return "build-write";
    }
    return {};
}

std::string describe(const HandRolledUse& use)
{
    const std::string_view fix =
        use.kind == HandRolled::BuildWrite
            ? "a build writes no state: didChangeDependencies, didUpdateComponent, a listen or a "
              "post-frame callback does"
            : "the screen's state base does this (watch, listen, alive)";
    return use.file + ":" + std::to_string(use.line) + ": " + std::string(wordOf(use.kind)) + ": " +
           std::string(fix);
}

std::map<std::string, std::set<HandRolled>> readHandRolledAllowList(const fs::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read the allow-list " + file.string());
    std::map<std::string, std::set<HandRolled>> allowed;
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        const auto colon = line.find(':');
        std::set<HandRolled> kinds;
        std::istringstream words(colon == std::string::npos ? std::string()
                                                            : line.substr(colon + 1));
        for (std::string word; words >> word;) {
            const auto* kind = std::ranges::find(kKinds, word, wordOf);
            if (kind == kKinds.end())
                throw std::runtime_error(
                    "allow-list line with an unknown word '" + word +
                    "' (known: alive-flag listen subscription-list build-write): " + line);
            kinds.insert(*kind);
        }
        if (kinds.empty())
            throw std::runtime_error("allow-list line without what the file does: " + line);
        allowed[trimmed(line.substr(0, colon))].merge(kinds);
    }
    return allowed;
}

std::vector<HandRolledUse> findHandRolledUses(const fs::path& root)
{
    std::vector<HandRolledUse> uses;
    for (const std::string_view folder : kScreenFolders) {
        const fs::path base = root / folder;
        if (!fs::exists(base))
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base)) {
            if (!entry.is_regular_file() || !isSourceFile(entry.path()))
                continue;
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            std::istringstream lines(text);
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number) {
                const std::string_view code = codeOf(line);
                std::vector<HandRolled> kinds;
                for (const Pattern& pattern : kPatterns) {
                    if (occursIn(code, pattern) &&
                        std::ranges::find(kinds, pattern.kind) == kinds.end())
                        kinds.push_back(pattern.kind);
                }
                for (const HandRolled kind : kinds)
                    uses.push_back({relative, number, kind});
            }
            for (const int number : buildWriteLines(codeOfText(text)))
                uses.push_back({relative, number, HandRolled::BuildWrite});
        }
    }
    std::ranges::sort(uses, {}, [](const HandRolledUse& use) {
        return std::tuple(use.file, use.line, use.kind);
    });
    return uses;
}

} // namespace layers
