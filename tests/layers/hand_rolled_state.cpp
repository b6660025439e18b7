#include "tests/layers/hand_rolled_state.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <array>
#include <fstream>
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
constexpr std::array<std::string_view, 8> kScreenFolders = {
    "app/views",          "app/pages",        "app/widgets",      "app/features",
    "app/xboard/widgets", "app/xboard/shell", "app/xboard/pages", "lumiq_ui"};

struct Pattern {
    std::string_view text;
    HandRolled kind;
};

constexpr std::array<Pattern, 3> kPatterns = {{
    {"make_shared<bool>(true)", HandRolled::AliveFlag},
    {".listen(", HandRolled::Listen},
    {"std::vector<reactive::Subscription>", HandRolled::SubscriptionList},
}};

constexpr std::array<HandRolled, 3> kKinds = {HandRolled::AliveFlag, HandRolled::Listen,
                                              HandRolled::SubscriptionList};

// A call without arguments is no subscription (a message named `listen()`, say).
bool occursIn(std::string_view code, std::string_view pattern)
{
    for (std::size_t at = code.find(pattern); at != std::string_view::npos;
         at = code.find(pattern, at + 1)) {
        const std::size_t after = at + pattern.size();
        if (pattern.back() != '(' || after >= code.size() || code[after] != ')')
            return true;
    }
    return false;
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
    }
    return {};
}

std::string describe(const HandRolledUse& use)
{
    return use.file + ":" + std::to_string(use.line) + ": " + std::string(wordOf(use.kind)) +
           ": the screen's state base does this (watch, listen, alive)";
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
                throw std::runtime_error("allow-list line with an unknown word '" + word +
                                         "' (known: alive-flag listen subscription-list): " + line);
            kinds.insert(*kind);
        }
        if (kinds.empty())
            throw std::runtime_error("allow-list line without what the file does: " + line);
        allowed.emplace(trimmed(line.substr(0, colon)), std::move(kinds));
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
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string_view code = codeOf(line);
                for (const Pattern& pattern : kPatterns) {
                    if (occursIn(code, pattern.text))
                        uses.push_back({relative, number, pattern.kind});
                }
            }
        }
    }
    std::ranges::sort(uses, {}, [](const HandRolledUse& use) {
        return std::tuple(use.file, use.line, use.kind);
    });
    return uses;
}

} // namespace layers
