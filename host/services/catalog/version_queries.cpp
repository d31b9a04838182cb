/*
 * Maps a version query to the code list of editions for its current case. The queries are read on
 * first use into one static map, which all the functions share. SetVersionCase changes the case
 * there, so the next EditionListOf may answer with another list.
 */
#include "host/services/catalog/version_queries.h"

#include <map>

#include "host/services/catalog/code_lists.h"
#include "host/services/catalog/data_line.h"

namespace services {
namespace {

struct VersionQuery {
    int versionCase = 0;
    std::map<int, int> listOfCase;
    int otherList = 0;
};

int ListId(const DataLine& line, std::string_view word) {
    const int listId = line.IntegerOf(word);
    if (CodeList(listId).empty()) line.Fail("このコードリストはありません: " + std::string(word));
    return listId;
}

std::map<int, VersionQuery> ReadQueries() {
    std::map<int, VersionQuery> queries;
    for (DataLine& line : ReadDataLines(L"version_queries.txt")) {
        VersionQuery& query = queries[line.Integer()];
        query.versionCase = line.Integer();
        std::string word = line.Word();
        // The word in hand is a "case=list" pair while more words follow; the last one is the
        // fallback list. "7 2 1=100 2=101 102" gives query 7 in case 2 list 101, and list 102 in a
        // case such as 5.
        for (; !line.AtEnd(); word = line.Word()) {
            const std::size_t equals = word.find('=');
            query.listOfCase[line.IntegerOf(word.substr(0, equals))] = ListId(line, word.substr(equals + 1));
        }
        query.otherList = ListId(line, word);
    }
    return queries;
}

VersionQuery& QueryOf(int query) {
    static std::map<int, VersionQuery> queries = ReadQueries();
    // An unknown query is inserted with zeros, hence the 0 that callers get for it.
    return queries[query];
}

}  // namespace

int VersionCase(int query) { return QueryOf(query).versionCase; }

void SetVersionCase(int query, int versionCase) { QueryOf(query).versionCase = versionCase; }

int EditionListOf(int query) {
    const VersionQuery& known = QueryOf(query);
    const auto found = known.listOfCase.find(known.versionCase);
    return found == known.listOfCase.end() ? known.otherList : found->second;
}

}  // namespace services
