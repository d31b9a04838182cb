/*
 * Parses the code lists on the first CodeList call and then hands out views into one static map,
 * which is never changed afterwards.
 */
#include "host/services/catalog/code_lists.h"

#include <map>

#include "host/services/catalog/data_line.h"

namespace services {
namespace {

using CodeLists = std::map<int, std::vector<ListEntry>>;

CodeLists ReadCodeLists() {
    CodeLists lists;
    std::vector<ListEntry>* list = nullptr;
    for (DataLine& line : ReadDataLines(L"code_lists.txt")) {
        if (line.Take("list")) {
            // A number that heads two sections gets the entries of both, in file order.
            list = &lists[line.Integer()];
        } else {
            if (!list) line.Fail("list の行が先に必要です。");
            // Braces evaluate left to right, so the code is taken before the rest becomes the
            // text.
            list->push_back({line.Integer(), line.Rest()});
        }
    }
    return lists;
}

}  // namespace

std::span<const ListEntry> CodeList(int listId) {
    static const CodeLists lists = ReadCodeLists();
    const auto found = lists.find(listId);
    if (found == lists.end()) return {};
    return found->second;
}

}  // namespace services
