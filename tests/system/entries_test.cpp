// An entry is stored as it was typed and printed as it was stored, or it is refused and the user is told why.
#include <gmock/gmock.h>

#include <set>

#include "base/bstr.h"
#include "forms/common/print/form_print_book.h"
#include "forms/form_list.h"
#include "host/services/catalog/form_catalog.h"
#include "host/services/store/store_file.h"
#include "print/handler/print_number.h"
#include "tests/support/replay_run.h"
#include "util/text/format.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kNoMinus[] = "マイナスの数値は入力できません";

TEST(Entries, ARefusedEntryIsToldAndLeavesTheCellAndItsOldValue) {
    const struct {
        const char* form;
        const char* cell;
        int item;
        const char* typed;
        const char* told;
    } kCases[] = {
        {"1", "003", 4002, "-1", kNoMinus},  // a part of a date, which the store refuses as well
        {"1", "003", 4002, "1.5", "小数は入力できません"},
        {"10_3", "035", 8434, "-50.5", kNoMinus},                 // a ratio
        {"1", "051", 4050, "1234567890123", "整数部は12桁以内"},  // an amount
        {"1", "051", 4050, "12a", "数値を入力してください"},
        {"1", "006", 4005, "12345678", "半角7文字"},  // a text longer than its item
    };
    std::string steps = "answer yes\n";
    for (const auto& [form, cell, item, typed, told] : kCases) {
        steps += Format("open %s\ntype %s 12\necho %s %s %s\ntype %s %s\nfocus\nitems\necho closing\nclose\n",
                        form, cell, form, cell, typed, cell, typed);
    }
    const Reports all = TestCompany().Play(steps);

    for (const auto& [form, cell, item, typed, told] : kCases) {
        const std::string row = Format("%s %s %s", form, cell, typed);
        SCOPED_TRACE(row);
        const Reports reports = all.After(row);
        EXPECT_THAT(reports.Texts("message"), ElementsAre(HasSubstr(told)));
        EXPECT_THAT(reports.Texts("focus"), ElementsAre(cell));
        EXPECT_EQ(reports.Items()[item], "12");
    }
}

// The typed text stays in its cell to be mended, and every way of leaving it is refused again while the store
// keeps the old value; Escape brings back the stored text. So it is whether the cell, the add-in or the store
// refuses it.
TEST(Entries, ARefusedEntryStaysInItsCellUntilItIsMendedOrDropped) {
    const struct {
        const char* refusal;
        const char* form;
        const char* cell;
        int item;
        const char* typed;
        const char* told;
        const char* other;  // a cell to click on
    } kRefusals[] = {
        {"the cell's", "10_3", "002", 8401, "123", "桁数が多すぎます", "003"},
        {"the add-in's", "10_3", "035", 8434, "-5", kNoMinus, "003"},
        {"the store's", "1", "006", 4005, "12345678", "半角7文字", "022"},
    };
    const struct {
        const char* way;
        const char* steps;  // null for a click on another cell
    } kWays[] = {
        {"Tab", "key Tab"},
        {"Tab again", "key Tab"},
        {"a click on another cell", nullptr},
        {"print", "key F11"},
        {"the bar's print", "click-bar F11"},
        {"preview", "key F12"},
        {"Ctrl+F4", "key Ctrl+F4"},
        {"the menu's close", "key Alt+F\nkey C"},
    };
    std::string steps = "answer yes\n";
    for (const auto& [refusal, form, cell, item, typed, told, other] : kRefusals) {
        steps += Format("open %s\ntype %s 12\necho %s stored\nwindow\nread %s\nenter %s %s\n", form, cell,
                        refusal, cell, cell, typed);
        for (const auto& [way, leave] : kWays) {
            steps += Format("echo %s %s\n", refusal, way) +
                     (leave ? std::string(leave) : Format("click %s", other)) +
                     Format("\nwindow\nfocus\nread %s\nitems\n", cell);
        }
        steps += Format("echo %s escape\nkey Escape\nread %s\nkey Tab\nfocus\nitems\nclose\n", refusal, cell);
    }
    const Reports all = TestCompany().Play(steps);

    for (const auto& [refusal, form, cell, item, typed, told, other] : kRefusals) {
        SCOPED_TRACE(refusal);
        const Reports stored = all.After(Format("%s stored", refusal));
        const auto window = stored.Texts("window");
        const auto shown = stored.Texts("control");
        ASSERT_THAT(window, testing::SizeIs(1));
        ASSERT_THAT(shown, testing::SizeIs(1));
        for (const auto& [way, leave] : kWays) {
            SCOPED_TRACE(way);
            const Reports reports = all.After(Format("%s %s", refusal, way));
            EXPECT_THAT(reports.Texts("message"), ElementsAre(HasSubstr(told)));
            EXPECT_THAT(reports.Texts("window"), ElementsAre(window.front()));
            EXPECT_THAT(reports.Texts("focus"), ElementsAre(cell));
            EXPECT_THAT(reports.Texts("control"), ElementsAre(Format("%s enabled %s", cell, typed)));
            EXPECT_EQ(reports.Items()[item], "12");
        }
        const Reports escaped = all.After(Format("%s escape", refusal));
        EXPECT_THAT(escaped.Texts("message"), testing::IsEmpty());
        EXPECT_THAT(escaped.Texts("control"), ElementsAre(shown.front()));
        EXPECT_THAT(escaped.Texts("focus"), ElementsAre(testing::Not(cell)));
        EXPECT_EQ(escaped.Items()[item], "12");
    }
}

// Told as the focus leaves for another form, the refused entry waits in its cell for the user to come back,
// and is not told again while it waits unchanged, whether the cell or the add-in refused it.
TEST(Entries, ARefusedEntryWaitsInItsCellWhileAnotherFormIsInFront) {
    const struct {
        const char* cell;
        int item;
        const char* typed;
        const char* told;
    } kCases[] = {
        {"002", 8401, "123", "桁数が多すぎます"},
        {"035", 8434, "-5", kNoMinus},
    };
    for (const auto& [cell, item, typed, told] : kCases) {
        SCOPED_TRACE(cell);
        const Reports all = TestCompany().Play(
            Format("answer yes\nopen 10_3\ntype %s 12\nenter %s %s\necho away\nopen 6\nfocus\necho back\n"
                   "open 10_3\nfocus\nread %s\nitems\necho again\nopen 6\nopen 10_3\nread %s\nkey Escape",
                   cell, cell, typed, cell, cell));
        const std::string waiting = Format("%s enabled %s", cell, typed);
        EXPECT_THAT(all.After("away").Texts("message"), ElementsAre(HasSubstr(told)));
        EXPECT_THAT(all.After("away").Texts("focus"), ElementsAre("001"));
        const Reports back = all.After("back");
        EXPECT_THAT(back.Texts("message"), testing::IsEmpty());
        EXPECT_THAT(back.Texts("focus"), ElementsAre(cell));
        EXPECT_THAT(back.Texts("control"), ElementsAre(waiting));
        EXPECT_EQ(back.Items()[item], "12");
        EXPECT_THAT(all.After("again").Texts("message"), testing::IsEmpty());
        EXPECT_THAT(all.After("again").Texts("control"), ElementsAre(waiting));
    }
}

// The store gives every item the length 1, as an application may: a text cell still takes what its kind does.
TEST(Entries, ALongNameIsTakenWholeAndTheStoreHoldsAShortBoxToItsLength) {
    std::string name;
    for (int i = 0; i < 48; ++i) name += "名";
    const Reports run = TestCompany().Play("open 1\n echo name\n type 022 " + name + R"(
        echo postal code
        type 006 12345678
        echo typed
        items)");
    EXPECT_THAT(run.After("name").Texts("message"), testing::IsEmpty());
    EXPECT_THAT(run.After("postal code").Texts("message"), ElementsAre(HasSubstr("半角7文字")));
    EXPECT_EQ(run.After("typed").Items()[4021], name);
    EXPECT_FALSE(run.After("typed").Items().contains(4005));
}

// An edit is stored when the focus leaves its cell, when another form comes to the front and when the form
// closes. A refusal is told once that is done, so the focus stays where it went, and before any question.
TEST(Entries, ARefusalOnLeavingACellIsToldOnceItHasBeenLeft) {
    const struct {
        const char* name;
        const char* cell;
        int item;
        const char* typed;
        const char* told;
        const char* leave;  // then closes the forms
        const char* focus;  // where it went; null when no form is left
    } kCases[] = {
        {"to the header", "003", 4002, "-1", kNoMinus,
         "click FormSelector\nfocus\nclick 003\nkey Escape\nclose", "FormSelector"},
        {"from a cell's refusal", "051", 4050, "12a", "数値を入力してください",
         "click FormSelector\nfocus\nclick 051\nkey Escape\nclose", "FormSelector"},
        {"to another form", "003", 4002, "-1", kNoMinus, "open 6\nfocus\nclose\nkey Escape\nclose", "001"},
        {"by closing", "003", 4002, "-1", kNoMinus, "close", nullptr},
        {"by printing", "003", 4002, "-1", kNoMinus, "print page.pdf\nkey Escape\nclose", nullptr},
    };
    std::string steps = "answer yes\n";
    for (const auto& [name, cell, item, typed, told, leave, focus] : kCases) {
        steps += Format("open 1\ntype %s 12\necho %s\nenter %s %s\n%s\nopen 1\nitems\nclose\n", cell, name,
                        cell, typed, leave);
    }
    const Reports all = TestCompany().Play(steps);

    for (const auto& [name, cell, item, typed, told, leave, focus] : kCases) {
        SCOPED_TRACE(name);
        const Reports reports = all.After(name);
        const auto messages = reports.Texts("message");
        EXPECT_THAT(messages, Contains(HasSubstr(told)).Times(1));
        EXPECT_THAT(messages.empty() ? "" : messages.front(), HasSubstr(told));
        if (focus) {
            EXPECT_THAT(reports.Texts("focus"), ElementsAre(focus));
        }
        EXPECT_EQ(reports.Items()[item], "12");
    }
}

// The page would carry the old value, which the user has just typed over, and the reason would open inside
// the dialog or the preview. The focus stays in the cell to be mended.
TEST(Entries, ARefusalOnPrintingOrPreviewingIsToldFirstAndStopsIt) {
    std::string steps = "answer yes\nopen 1\ntype 003 12\nwindow\n";
    for (const char* key : {"F11", "F12"}) {
        steps += Format("echo %s\nenter 003 -1\nkey %s\nwindow\nfocus\nitems\nkey Escape\n", key, key);
    }
    const Reports all = TestCompany().Play(steps);

    const auto form = all.Texts("window");
    ASSERT_THAT(form, testing::Not(testing::IsEmpty()));
    for (const char* key : {"F11", "F12"}) {
        SCOPED_TRACE(key);
        const Reports reports = all.After(key);
        EXPECT_THAT(reports.Texts("message"), ElementsAre(HasSubstr(kNoMinus)));
        EXPECT_THAT(reports.Texts("window"), ElementsAre(form.front())) << "no dialog or preview opened";
        EXPECT_THAT(reports.Texts("focus"), ElementsAre("003"));
        EXPECT_EQ(reports.Items()[4002], "12");
    }
}

// Emptied by Delete, a list cell opens its list with nothing chosen, as an empty one does: the arrow key then
// chooses the first entry, and not the one that was deleted.
TEST(Entries, AListCellThatDeleteEmptiedOpensWithNothingChosen) {
    const Reports run = TestCompany().Play(R"(open 1
        choose 058 3
        key Delete
        echo emptied
        items
        read 058
        key F4
        key Down
        key Enter
        echo chosen
        items)");
    EXPECT_FALSE(run.After("emptied").Items().contains(4057));
    EXPECT_THAT(run.After("emptied").Texts("control"), ElementsAre("058 enabled "));
    EXPECT_EQ(run.After("chosen").Items()[4057], "1");
}

// A stored text is shown whole, each character that a cell cannot show given by the mark with which a print
// stop names it, and stays as it is stored while the cell is only passed through.
TEST(Entries, AStoredTextIsShownWholeWithAMarkForEachCharacterThatCannotBePrinted) {
    using namespace std::string_literals;
    const TestCompany company;
    company.Play("echo made");
    services::SaveValues(ToWide(company.DataFolder() + "\\form_14.dat"),
                         {{6447, "見本\0商事の件"s}, {6448, "A\r\nB\tC"s}});
    const Reports run = company.Play("open 14\ncells\nclick 048\nkey Tab\nkey Tab\nitems");
    EXPECT_EQ(run.Cells()["048"].text, "見本［U+0000］商事の件");
    EXPECT_EQ(run.Cells()["049"].text, "A［改行］［改行］B［タブ］C");
    EXPECT_THAT(run.Texts("message"), testing::IsEmpty());
    EXPECT_EQ(run.Items()[6448], "A\r\nB\tC");
    EXPECT_EQ(run.Items()[6447], "見本\0商事の件"s);
}

TEST(Entries, ARatioPrintsAsTypedAndANegativeOneIsNotTaken) {
    const Reports all = TestCompany().Play(R"(answer yes
        open 10_3
        type 035 50.5
        type 035 -50.5
        key Escape
        echo typed
        items
        print page.pdf)");
    EXPECT_EQ(all.After("typed").Items()[8434], "50.5");
    EXPECT_EQ(all.After("typed").Fields()[2390], "  50.5");
}

TEST(Entries, APrintSettingThatIsPutBackIsTold) {
    const Reports all = TestCompany().Play(R"(answer yes
        open 1
        key F11
        echo copies
        type Edit_Copies 0
        read Edit_Copies
        click Push_Option
        choose TabControl_Option 1
        click Check_PrintDate
        click Radio_Shiteibi
        echo date
        type DateEditor_Shiteibi 2017/02/30
        read DateEditor_Shiteibi)");
    const Reports copies = all.After("copies");
    EXPECT_THAT(copies.Texts("message"), ElementsAre(HasSubstr("1から9999までの数値")));
    EXPECT_THAT(copies.Texts("control"), ElementsAre("Edit_Copies enabled 1"));
    const Reports date = all.After("date");
    EXPECT_THAT(date.Texts("message"), ElementsAre(HasSubstr("日付が正しくありません")));
    EXPECT_THAT(date.Texts("control"), ElementsAre(testing::Not(HasSubstr("2017/02/30"))));
}

// Every value that a number item takes, as the host's data files define the items, reaches paper as it is,
// unless the form's cell refuses it. The values are the edges of what the cells let through.
TEST(Entries, EveryNumberThatAnItemTakesPrintsAsItIsOrItsCellRefusesIt) {
    constexpr double kProbes[] = {-999999999999, -1000, -999.9, -50.5, -1,   -0.1, 0,     0.1,         0.5, 1,
                                  9.9,           12.3,  50.5,   99,    99.9, 100,  999.9, 999999999999};
    std::set<std::string> refusing;
    for (const TodokedeForm* entry : TodokedeForms()) {
        const TodokedeFormInfo& form = *entry->info;
        const auto* items =
            services::FindForm([&](const auto& each) { return each.entry.number == form.number; });
        ASSERT_TRUE(items) << form.number;
        for (const auto& [item, definition] : items->items) {
            if (!definition.IsNumber()) continue;
            SCOPED_TRACE(Format("form %s, item %d", form.number, item));
            const auto run = std::ranges::find_if(form.print.numbers, [item](const NumberRun& each) {
                return item >= each.firstItem && item <= each.lastItem;
            });
            // Without a run the page would get the Book's value unformatted.
            ASSERT_NE(run, form.print.numbers.end());
            for (const double value : kProbes) {
                const auto stored = definition.Convert(value);
                if (!stored || !definition.Admits(*stored)) continue;
                std::string text;
                const bool fits = FormatPrintNumber(value, text, run->format.digits, run->format.decimals,
                                                    run->format.flags);
                const bool asTyped = fits && ParseNumberText(text) == value;
                EXPECT_EQ(MisprintingFormat(form, item, value, Exactness::Whole) != nullptr, !asTyped)
                    << value << " prints as " << text;
                if (asTyped) continue;
                refusing.insert(Format("%s %d", form.number, item));
                // A box too narrow for what its item takes is a fault of the tables, not of the entry.
                EXPECT_TRUE(value < 0 && !(run->format.flags & NumberFormat::MinusSign))
                    << value << " prints as " << text;
            }
        }
    }
    // Of all the items that take a minus sign, only the ratio of form 10_3 has none on paper.
    EXPECT_THAT(refusing, ElementsAre("10_3 8434"));
}

}  // namespace
