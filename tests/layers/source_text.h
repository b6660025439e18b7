#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace layers {

// Whether the checks read a file as C++ source.
bool isSourceFile(const std::filesystem::path& path);

// The code of a line without what follows "//", so that prose naming a call is no call. Good
// enough for this tree, which puts no "//" inside a string literal that also names a checked call.
std::string_view codeOf(std::string_view line);

// The whole text of a file with its comments and the insides of its string and character
// literals turned to spaces, newlines kept, so that a check reading across lines finds no call in
// prose and keeps the line numbers. Raw strings and digit separators are read as C++ reads them.
std::string codeOfText(std::string_view text);

// The text without the spaces, tabs and carriage returns around it: a line of an allow-list.
std::string trimmed(std::string text);

} // namespace layers
