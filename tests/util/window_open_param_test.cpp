#include "util/window_open_param.h"

#include <gtest/gtest.h>

TEST(Query, SplitsIntoPairs) {
    const std::pair<const char*, QueryPairs> cases[] = {
        {R"(a=1&b="x & y"&a=2)", {{"a", "2"}, {"b", "x & y"}}},
        {"a=1&b&c=3&d", {{"a", "1"}, {"b&c", "3"}}},
        {R"(a=ab"cd"ef&b="open&c=1)", {{"a", "cd"}, {"b", "open&c=1"}}},
        {"=&表=\x95", {{"", ""}, {"表", "\x95"}}},
    };
    for (const auto& [query, pairs] : cases) EXPECT_EQ(SplitQuery(query), pairs) << query;
}

TEST(WindowOpenParam, KeepsItsOwnCopyOfTheCommand) {
    std::string query = "a=ソ&_MenuVariable=1,000";
    const AddInCommand command{5, "表.AddIn", "Open", query.c_str()};
    WindowOpenParam param(&command);
    query[0] = 'x';

    const WindowOpenRecord& record = *param.Record();
    EXPECT_EQ(record.number, 5);
    EXPECT_STREQ(record.progId, "表.AddIn");
    EXPECT_STREQ(record.command, "Open");
    EXPECT_STREQ(record.query, "a=ソ&_MenuVariable=1,000");
    EXPECT_EQ(record.menuFlag, 1);
    EXPECT_EQ(param.GetValue("a"), "ソ");
    EXPECT_EQ(param.GetInt("_MenuVariable"), 1000);
    EXPECT_FALSE(param.GetInt("A"));

    param.Parse("p\\c?_MenuVariable=0.9");
    EXPECT_EQ(record.menuFlag, 0);
    param.Parse("p\\c?_MenuVariable=1e99");
    EXPECT_EQ(record.menuFlag, 1);
}

TEST(WindowOpenParam, MissingPartsAreNull) {
    EXPECT_EQ(WindowOpenParam(nullptr).Record()->number, -1);
    const AddInCommand noProgId{7, "", "Open", "a=1"};
    WindowOpenParam param(&noProgId);
    EXPECT_EQ(param.Record()->number, 7);
    EXPECT_EQ(param.Record()->command, nullptr);
    param.Parse("p\\c");
    EXPECT_EQ(param.Record()->query, nullptr);
    param.Parse("表?a=1");
    EXPECT_EQ(param.Record()->progId, nullptr);
    EXPECT_FALSE(param.GetValue("a"));
}
