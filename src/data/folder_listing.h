// What the file list and folder list of the "File" object show: the plain
// files or the subfolders of one folder, hidden (dot) names left out, sorted
// by name without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zezo {

// Names of the files of folder matching patterns (see name_pattern.h).
// Returns 0 or the errno of reading the folder.
int listFiles(const std::string& folder, std::u16string_view patterns, std::vector<std::u16string>& names);

// Names of the subfolders of folder (links to folders included).
int listSubfolders(const std::string& folder, std::vector<std::u16string>& names);

// The absolute form of a folder path: joined to the current folder when
// relative, "." and ".." and doubled separators resolved, no final "/"
// except for the root.
std::string absoluteFolder(const std::string& path);

// Sorts names without regard to case (names that differ only in case in
// character order, so the order is always the same).
void sortNames(std::vector<std::u16string>& names);

}  // namespace zezo
