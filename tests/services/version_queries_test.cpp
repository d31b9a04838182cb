#include "host/services/catalog/version_queries.h"

#include <gtest/gtest.h>

#include "host/services/catalog/item_definition.h"

namespace services {
namespace {

TEST(VersionQueries, ASelectorStartsAtTheNewestEditionOfItsCase) {
    const struct {
        int query;
        int versionCase;
        int newest;
    } cases[] = {{9, 1, 1}, {26, 6, 5}, {40, 3, 4}, {40, 0, 6}, {61, 2, 3}, {104, 11, 7}};
    for (const auto& [query, versionCase, newest] : cases) {
        SetVersionCase(query, versionCase);
        const ItemDefinition selector{.kind = ItemKind::List, .versionQuery = query};
        EXPECT_EQ(selector.StartValue(), Value(newest)) << query << " " << versionCase;
    }
}

}  // namespace
}  // namespace services
