// The code lists of code_lists.txt, read once.
#pragma once

#include <span>
#include <string>

namespace services {

struct ListEntry {
    int code;
    std::string text;
};

// Empty for an unknown list. The entries stay for the life of the process.
std::span<const ListEntry> CodeList(int listId);

}  // namespace services
