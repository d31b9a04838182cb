// A stored value that the page would not print as it is stops the print, and the stop names it so that the
// user finds it: only what the page of the edition prints, each by its cell or by the line of the page that
// prints it, as much of each kind as the message holds, and every character as it stands.
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "forms/common/form_tables.h"
#include "forms/form_list.h"
#include "host/engine/page/definition.h"
#include "host/layout/placement.h"
#include "host/services/store/store_file.h"
#include "tests/support/fake_add_in.h"
#include "tests/support/replay_run.h"
#include "tests/system/contract_exceptions.h"
#include "tests/system/editions.h"
#include "util/text/format.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr char kStop[] = "保存されているとおりには印刷できません";
constexpr char kTypeAgain[] = "欄を入力し直してから";
constexpr char kCannotType[] = "ここでは入力できません";

std::vector<std::string> Stops(const Reports& reports) {
    std::vector<std::string> stops;
    for (const std::string& message : reports.Texts("message")) {
        if (message.find(kStop) != std::string::npos) stops.push_back(message);
    }
    return stops;
}

// The company with these values stored in the form's file, as an older release or an application left them.
const TestCompany& Stored(const TestCompany& company, const std::string& form, services::Values values) {
    company.Play("echo made");
    services::SaveValues(ToWide(company.DataFolder() + "\\form_" + form + ".dat"), std::move(values));
    return company;
}

class Pages : public testing::TestWithParam<const TodokedeForm*> {
protected:
    std::set<int> Editions() const { return EditionsOnAnyOffer(form_); }

    // The fields that our page places in the edition, in the template and with the variants that the
    // handler asks for.
    std::set<int> Placed(int edition, bool corporation) const {
        const layout::Placement placement = layout::Place(
            sheet_, {.templateId = TemplateOf(form_, edition, corporation), .variantOf = [&](int element) {
                         return VariantOf(form_, element, edition, corporation);
                     }});
        std::set<int> placed;
        for (const layout::PlacedCell& cell : placement.cells) {
            for (const layout::PlacedField& field : cell.fields) placed.insert(field.id);
        }
        return placed;
    }

    bool IsNumberBox(int item) const {
        return std::ranges::any_of(form_.print.boxes, [item](const NumberBoxes& boxes) {
            return item >= boxes.pseudoItem && item < boxes.pseudoItem + boxes.Count();
        });
    }

    const TodokedeFormInfo& form_ = *GetParam()->info;
    const layout::Sheet sheet_ =
        engine::ReadDefinition(PrintFolder(), Format("Todokede%s.rfd", form_.number));
};

// Of what the map answers, the check before a print looks at exactly the fields that our page of the edition
// places: it passes by none that the page prints, and stops for none that the page leaves out. The number
// boxes are answered in every edition, and the page places them where the number was checked.
TEST_P(Pages, HoldTheCheckToWhatTheyPlaceInTheEdition) {
    const auto row = std::ranges::find(kContractExceptions, form_.number, &ContractExceptions::form);
    const CellList unplaced = row != std::end(kContractExceptions) ? row->unplacedFields : "";
    const auto names = CellNames(unplaced);
    for (const int edition : Editions()) {
        for (const bool corporation : {true, false}) {
            SCOPED_TRACE(Format("edition %d, %s", edition, corporation ? "corporation" : "individual"));
            const std::set<int> placed = Placed(edition, corporation);
            const auto checked = CheckedFieldItems(form_, edition, corporation);
            for (const auto& [field, item] : FieldItems(form_, edition, corporation)) {
                if (IsNumberBox(item) || std::ranges::count(names, std::to_string(field))) continue;
                EXPECT_EQ(checked.contains(field), placed.contains(field))
                    << "field " << field << " of item " << item << " is "
                    << (placed.contains(field) ? "placed and not checked" : "checked and not placed");
            }
        }
    }
}

// An item that the check looks at in the edition and that no cell of the edition shows is named by a line of
// the page.
TEST_P(Pages, NameEveryLineWhoseItemHasNoCellInTheEdition) {
    for (const int edition : Editions()) {
        for (const bool corporation : {true, false}) {
            SCOPED_TRACE(Format("edition %d, %s", edition, corporation ? "corporation" : "individual"));
            const auto switched = SwitchedCells(form_, edition, corporation);
            std::set<int> shown;
            for (const auto& [cell, item] : CellItems(form_)) {
                if (!switched.contains(cell) || switched.at(cell)) shown.insert(item);
            }
            for (const auto& [field, item] : CheckedFieldItems(form_, edition, corporation)) {
                if (item >= kFirstPseudoItem || shown.contains(item)) continue;
                EXPECT_NE(PageLineOf(form_, edition, corporation, item).heading, 0)
                    << "field " << field << " of item " << item;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, Pages, testing::ValuesIn(TodokedeForms()),
                         [](const auto& form) { return std::string("Form") + form.param->number; });

// Our page of form 24's newest edition prints neither 事業区分 in words nor its second line, and that of form
// 25's edition 6 only five lines of 参考事項; form 25's edition 5 prints all ten, and the lines that it
// prints still stop it.
TEST(PrintStop, ComesOnlyForWhatThePageOfTheEditionPrints) {
    const struct {
        const char* form;
        services::Values stored;
        bool stops;
    } kCases[] = {
        {"24", {{7031, "事業区分\tX"}, {7032, "二行目\tX"}}, false},
        {"25", {{7248, 6}, {7239, "参考\tX"}, {7240, "参考\tX"}, {7243, "参考\tX"}}, false},
        {"25", {{7248, 5}, {7240, "参考\tX"}}, true},
    };
    for (const auto& [form, stored, stops] : kCases) {
        SCOPED_TRACE(Format("form %s, %s", form, stops ? "printed" : "not printed"));
        const TestCompany company;
        const Reports run =
            Stored(company, form, stored).Play(Format("answer yes\nopen %s\nprint page.pdf", form));
        EXPECT_THAT(Stops(run), SizeIs(stops ? 1 : 0));
        EXPECT_THAT(run.Texts("template"), SizeIs(stops ? 0 : 1));
    }
}

// Form 13's 参考事項 has five lines on paper and three cells: the last two lines can only be changed where
// the value came from.
TEST(PrintStop, NamesAnItemWithoutACellByTheLineOfThePageThatPrintsIt) {
    const TestCompany company;
    const Reports run = Stored(company, "13", {{6240, "三行目\tX"}, {6241, "四行目\tX"}, {6242, "五行目\tX"}})
                            .Play("answer yes\nopen 13\nprint page.pdf\nfocus");
    const auto stops = Stops(run);
    ASSERT_THAT(stops, SizeIs(1));
    const std::string& stop = stops.front();
    const auto typeAgain = stop.find(kTypeAgain), cannotType = stop.find(kCannotType);
    const auto third = stop.find("欄「参考事項」の3番目：三行目"),
               fourth = stop.find("用紙の「参考事項」4行目：四行目"),
               fifth = stop.find("用紙の「参考事項」5行目：五行目");
    ASSERT_NE(cannotType, std::string::npos) << stop;
    EXPECT_LT(typeAgain, third) << stop;
    EXPECT_LT(third, cannotType) << stop;
    EXPECT_LT(cannotType, fourth) << stop;
    EXPECT_LT(fourth, fifth) << stop;
    EXPECT_NE(fifth, std::string::npos) << stop;
    EXPECT_THAT(stop, Not(HasSubstr("6241"))) << stop;
    EXPECT_THAT(run.Texts("focus"), ElementsAre("041"));
}

// More cells of both kinds than the message holds: each kind names what fits and says how many more it has.
TEST(PrintStop, ThatNamesMoreThanTheMessageHoldsSaysHowManyMoreOfEachKindThereAre) {
    const std::string longText(60, 'a');
    services::Values stored;
    // 一月ごとの期間, where numbers belong.
    for (int item = 6247; item <= 6294; ++item) stored[item] = longText;
    stored[6241] = "四行目\tX";
    stored[6242] = "五行目\tX";
    const TestCompany company;
    const auto stops = Stops(Stored(company, "13", stored).Play("answer yes\nopen 13\nprint page.pdf"));
    ASSERT_THAT(stops, SizeIs(1));
    const std::string& stop = stops.front();
    EXPECT_LE(stop.size(), 1023u);

    // By kind: the cells named, and how many more the kind says it has.
    std::map<std::string, std::pair<int, int>> kinds;
    std::string kind;
    std::istringstream lines(stop);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kTypeAgain) || line.find(kCannotType) != line.npos) kind = line;
        int more = 0;
        if (line.find("：") != line.npos) {
            ++kinds[kind].first;
        } else if (std::sscanf(line.c_str(), "ほかに%d欄あります。", &more) == 1) {
            kinds[kind].second += more;
        }
    }
    ASSERT_THAT(kinds, SizeIs(2)) << stop;
    const auto& [typeAgain, cannotType] = std::pair(kinds.begin()->second, kinds.rbegin()->second);
    const auto toType = kinds.begin()->first.starts_with(kTypeAgain) ? typeAgain : cannotType;
    const auto fixed = kinds.begin()->first.starts_with(kTypeAgain) ? cannotType : typeAgain;
    EXPECT_GT(toType.first, 5) << stop;
    EXPECT_EQ(toType.first + toType.second, 48) << stop;
    EXPECT_EQ(fixed.first + fixed.second, 2) << stop;
    EXPECT_GT(fixed.first, 0) << stop;
}

// A cell is named by the caption that the user reads beside it in the edition, with the heading above it
// where the caption alone would not tell it from another, and with its part where the caption covers several.
TEST(PrintStop, NamesACellByTheCaptionThatTheEditionShowsBesideIt) {
    const struct {
        const char* form;
        services::Values stored;
        std::vector<std::string> lines;
        const char* focus;
    } kCases[] = {
        {"10_3",
         {{8428, "卸売\tX"}, {8429, "東京\tX"}, {8435, "大阪\tX"}},
         {"欄「事業内容」：卸売［タブ］X", "欄「イ 納税地等」の1番目：東京［タブ］X",
          "欄「ロ 納税地等」の1番目：大阪［タブ］X"},
         "029"},
        {"10_3",
         {{8421, "1\t"}, {8423, "3\t"}},
         {"欄「設立年月日」の年：1［タブ］", "欄「設立年月日」の日：3［タブ］"},
         "022"},
        {"24",
         {{7028, "一行目\tX"}, {7029, "二行目\tX"}},
         {"欄「事業の内容」の1番目：一行目［タブ］X", "欄「事業の内容」の2番目：二行目［タブ］X"},
         "029"},
    };
    for (const auto& [form, stored, lines, focus] : kCases) {
        SCOPED_TRACE(Format("form %s, focus %s", form, focus));
        const TestCompany company;
        const Reports run =
            Stored(company, form, stored).Play(Format("answer yes\nopen %s\nprint page.pdf\nfocus", form));
        const auto stops = Stops(run);
        ASSERT_THAT(stops, SizeIs(1));
        for (const std::string& line : lines) EXPECT_THAT(stops.front(), HasSubstr(line)) << stops.front();
        EXPECT_THAT(stops.front(), Not(HasSubstr("欄0"))) << stops.front();
        EXPECT_THAT(run.Texts("focus"), ElementsAre(focus));
    }
}

// A text that holds a NUL, a line break or a tab is named whole, each such character shown where it stands.
TEST(PrintStop, NamesAStoredTextWithEveryCharacterThatCannotBePrinted) {
    using namespace std::string_literals;
    const TestCompany company;
    const auto stops = Stops(Stored(company, "1", {{4026, "\0AB"s}, {4027, "AB\0CD"s}, {4028, "A\nB\tC"s}})
                                 .Play("answer yes\nopen 1\nprint page.pdf"));
    ASSERT_THAT(stops, SizeIs(1));
    EXPECT_THAT(stops.front(), HasSubstr("欄「代表者住所」の2番目：［U+0000］AB\n"));
    EXPECT_THAT(stops.front(), HasSubstr("欄「代表者住所 電話番号」の1番目：AB［U+0000］CD\n"));
    EXPECT_THAT(stops.front(), HasSubstr("欄「代表者住所 電話番号」の2番目：A［改行］B［タブ］C"));
}

}  // namespace
