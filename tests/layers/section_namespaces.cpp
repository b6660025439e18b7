/*
 * Walks the sources below a parent folder, derives the expected namespace from the first folder
 * under it, and scans each file for top-level namespace blocks that lie elsewhere. The scan runs
 * on the text codeOfText returns, so braces and keywords in comments or strings do not mislead it.
 * It counts braces to know when it is at the top level and jumps over each namespace block as a
 * whole. A foreign block is tolerated when a recursive check finds only forward declarations in
 * it.
 */
#include "tests/layers/section_namespaces.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace layers {

namespace {

namespace fs = std::filesystem;

// The section folder's name of a path: the first folder below <parent>, or nothing for a file
// directly in <parent>.
std::optional<std::string> sectionOf(std::string_view relative)
{
    // "tools/x.cpp" gives "tools", and "profiles/custom/rules/x.cpp" gives "profiles": deeper
    // folders do not change the section.
    const std::size_t slash = relative.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    return std::string(relative.substr(0, slash));
}

// The position past the brace that closes the one at `open`, or the text's end.
std::size_t closingOf(std::string_view code, std::size_t open)
{
    // `open` must be the index of a '{', which brings the depth to 1. For "{a{}b}" and open 0 the
    // depth goes 1, 2, 1, 0 and the result is 6, one past the last brace.
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        if (code[at] == '{')
            ++depth;
        else if (code[at] == '}' && --depth == 0)
            return at + 1;
    }
    return code.size();
}

// The name is an optional group, so an unnamed namespace matches with an empty name. The match
// ends on the '{', which callers use to find the brace, and an alias or a using directive does not
// match because no '{' follows the name. The static pattern is compiled once.
const std::regex& namespaceOpening()
{
    static const std::regex pattern(R"(^namespace\s+([A-Za-z_][\w:]*)?\s*\{)");
    return pattern;
}

// Whether a statement (without its ';') only names a type ahead: "class Container",
// "template <typename T> struct Holder", "enum class Mode : int".
bool isForwardDeclaration(std::string_view statement)
{
    // The whole statement has to match, so "class A {}" fails on its braces, and "void f()" or
    // "inline int kLimit = 1" fail for want of a type keyword.
    static const std::regex pattern(R"(^\s*(template\s*<[^{};]*>\s*)?)"
                                    R"((class|struct|union|enum(\s+class|\s+struct)?)\s+)"
                                    R"([A-Za-z_]\w*(\s*:\s*[\w:]+)?\s*$)");
    return std::regex_match(statement.begin(), statement.end(), pattern);
}

// Whether the inside of a namespace block holds only forward declarations of types and
// namespaces holding only those.
bool holdsOnlyForwardDeclarations(std::string_view body)
{
    std::size_t at = 0;
    while (true) {
        while (at < body.size() && std::isspace(static_cast<unsigned char>(body[at])))
            ++at;
        // Reaching the end means nothing else was met, so an empty body counts as forward
        // declarations only.
        if (at >= body.size())
            return true;
        std::match_results<std::string_view::const_iterator> opening;
        if (std::regex_search(body.begin() + at, body.end(), opening, namespaceOpening())) {
            // The match's last character is the '{', hence the minus 1.
            const std::size_t open = at + opening.length(0) - 1;
            const std::size_t close = closingOf(body, open);
            // Takes the text between the braces: close is one past the '}', so two characters are
            // dropped from the span. With open 0 and close 6 that is 4 characters from index 1.
            if (!holdsOnlyForwardDeclarations(body.substr(open + 1, close - open - 2)))
                return false;
            at = close;
            continue;
        }
        // Anything that is not a nested namespace is read up to its next ';', and one statement
        // that is no forward declaration settles the answer for the whole body.
        const std::size_t end = body.find(';', at);
        if (end == std::string_view::npos || !isForwardDeclaration(body.substr(at, end - at)))
            return false;
        at = end + 1;
    }
}

// The "::" after the prefix matters: "views::tools::x" is within "views::tools", but
// "views::toolsets" is not, since "et" follows the shared 12 characters.
bool isWithin(std::string_view name, std::string_view expected)
{
    return name == expected ||
           (name.size() > expected.size() && name.substr(0, expected.size()) == expected &&
            name.substr(expected.size(), 2) == "::");
}

void findInFile(const fs::path& path, const std::string& file, const std::string& expected,
                std::vector<StrayNamespace>& found)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string code = codeOfText(text.str());
    const std::string_view view(code);
    // Counts the braces of classes, functions and other blocks. Namespace blocks that match are
    // skipped whole and never enter the count.
    int depth = 0;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '{') {
            ++depth;
            continue;
        }
        if (code[at] == '}') {
            --depth;
            continue;
        }
        // Keeps the end of a longer identifier, such as my_namespace, from being read as the
        // keyword.
        const bool wordStart =
            at == 0 ||
            !(std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_');
        if (depth != 0 || !wordStart || view.substr(at, 9) != "namespace")
            continue;
        std::match_results<std::string_view::const_iterator> opening;
        // match_continuous ties the match to `at`; the position of the brace is computed from the
        // match's length and would be wrong for a match further on.
        if (!std::regex_search(view.begin() + at, view.end(), opening, namespaceOpening(),
                               std::regex_constants::match_continuous))
            continue;
        const std::string name = opening[1].str();
        const std::size_t open = at + opening.length(0) - 1;
        const std::size_t close = closingOf(view, open);
        // The tests run from cheap to costly: unnamed blocks pass, then the section's own
        // namespace and those nested in it, and only then is the body parsed.
        if (!name.empty() && !isWithin(name, expected) &&
            !holdsOnlyForwardDeclarations(view.substr(open + 1, close - open - 2))) {
            // Line breaks are counted in the processed text, so the number fits the file only as
            // long as codeOfText keeps each of them.
            const int line =
                1 + static_cast<int>(std::count(code.begin(), code.begin() + at, '\n'));
            found.push_back({file, line, name, expected});
        }
        // The loop's own increment then lands just past the closing brace, with depth still 0, so
        // a second block after this one is examined too.
        at = close - 1;
    }
}

} // namespace

std::string describe(const StrayNamespace& stray)
{
    return stray.file + ":" + std::to_string(stray.line) + ": opens namespace " + stray.name +
           "; the code of its section lives in " + stray.expected;
}

std::vector<StrayNamespace> findStrayNamespaces(const fs::path& root, std::string_view parent,
                                                std::string_view outer)
{
    std::vector<StrayNamespace> found;
    const fs::path folder = root / parent;
    // A tree without the parent folder gives an empty result, where the directory iterator would
    // throw.
    if (!fs::is_directory(folder))
        return found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path()))
            continue;
        const auto section = sectionOf(entry.path().lexically_relative(folder).generic_string());
        if (!section)
            continue;
        findInFile(entry.path(), entry.path().lexically_relative(root).generic_string(),
                   std::string(outer) + "::" + *section, found);
    }
    // Iteration order is unspecified; sorting by file and line gives the order the header
    // promises.
    std::ranges::sort(
        found, {}, [](const StrayNamespace& stray) { return std::pair(stray.file, stray.line); });
    return found;
}

} // namespace layers
