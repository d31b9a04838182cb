// What holds for every form, in every edition on offer, for a corporation and for an individual. One
// replay imports, fills, previews, prints and closes the form in each; its tables say what to expect.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/handles.h"
#include "forms/common/form_tables.h"
#include "forms/form_list.h"
#include "host/services/catalog/form_catalog.h"
#include "tests/support/replay_run.h"
#include "tests/system/contract_exceptions.h"
#include "util/system/resource_module.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Every code list has this code.
constexpr int kListChoice = 1;
// The first of 13 consecutive fields, 2601 to 2613, which ExpectNumbers joins and compares with
// the corporate number. The personal number may stand in them too.
constexpr int kNumberBoxesField = 2601;
// The first of 12 fields, 2662 to 2673, the other run in which the personal number may stand.
constexpr int kPersonalBoxesField = 2662;

// The editions whose page carries the personal number, as their templates place the boxes that the number
// fills: an individual's, and for form 7, whose filer gives it, a corporation's too.
struct CarryingEditions {
    std::string_view form;
    CellList individual;
    CellList corporation = "";
};
// A form without a row carries the number in no edition. The row of form 5 says that an
// individual's page has it in editions 4 and 5, and a corporation's in none.
constexpr CarryingEditions kCarryingEditions[] = {
    {"1", "4"},      {"2", "4"},      {"3", "4"},    {"3_2", "4"},    {"5", "4 5"}, {"6", "4"},
    {"7", "4", "4"}, {"11", "4 6 7"}, {"13", "4"},   {"14", "4 6"},   {"22", "4"},  {"23", "4"},
    {"24", "4 5"},   {"25", "4 5 6"}, {"26_2", "4"}, {"26_3", "4 6"},
};

bool Lists(CellList list, const std::string& name) { return std::ranges::count(CellNames(list), name) > 0; }
bool Lists(CellList list, int number) { return Lists(list, std::to_string(number)); }

// Only leading blanks go, such as those of a number that does not fill its boxes; trailing ones
// still count in a comparison.
std::string Trimmed(std::string text) {
    TrimLeftSetMbcs(text, " ");
    return text;
}

// One pass through a form, for one edition and one kind of filer. Name() is also the echo that
// starts the pass in the replay, and After() finds its reports by it, so no two rounds of a test
// may share a name.
struct Round {
    int edition;
    bool corporation;
    std::map<std::string, int> inputs;  // the bound cells that show, with their items
    std::map<int, std::string> values;  // all that has been entered up to this round

    std::string Name() const { return Format("edition %d, %s", edition, Filer()); }
    const char* Filer() const { return corporation ? "corporation" : "individual"; }
};

// The parameter is one form. Each test writes the steps of all its rounds into one script, plays
// it once on company_, and then checks the reports round by round. What one round stores is
// therefore still there when the next one opens the form.
class Contract : public testing::TestWithParam<const TodokedeForm*> {
protected:
    // A form without a selector has the single edition 0. Otherwise the order is that of the
    // selector's entries, and the notice test relies on the last being the newest. An entry starts
    // with its code and a blank, where stoi stops reading.
    std::vector<int> Editions() const {
        if (!form_.selector.item) return {0};
        std::vector<int> editions;
        for (const auto& entry :
             company_.Play(Format("open %s\nentries FormSelector", form_.number)).Texts("entry")) {
            editions.push_back(std::stoi(entry));
        }
        return editions;
    }

    bool IsListItem(int item) const {
        return std::ranges::count(form_.body.listItems, item, &ListItem::item);
    }
    bool IsCheckItem(int item) const { return std::ranges::count(form_.body.checkItems, item); }
    bool IsMarked(int item) const { return std::ranges::count(form_.print.marks, item, &ChoiceMarks::item); }
    bool IsJoined(int item) const { return std::ranges::count(form_.print.joinedItems, item); }

    // The fields of the edition that show the item.
    std::vector<int> FieldsOf(int item, const Round& round) const {
        std::vector<int> fields;
        for (const auto& [field, mapped] : FieldItems(form_, round.edition, round.corporation)) {
            // A joined item shares its field with the item after it, and the field is mapped to
            // the first of the two. If item 100 is joined, a field mapped to 100 is found for 101
            // as well.
            if (mapped == item || (mapped == item - 1 && IsJoined(mapped))) fields.push_back(field);
        }
        return fields;
    }

    // It differs from those of the items around it, and from round to round.
    std::string ValueFor(int item, const Round& round, int ordinal) const {
        if (item == form_.numberCheck.item) return kCorporateNumber;
        if (IsListItem(item) || IsCheckItem(item) || IsMarked(item)) return std::to_string(kListChoice);
        // The three items from closingDateItem on get 9, 10 and 11. The general number at the end
        // goes up to 98, which no month or day could be.
        const int closingDatePart = item - form_.numberCheck.closingDateItem;
        if (closingDatePart >= 0 && closingDatePart < 3) return std::to_string(9 + closingDatePart);
        const auto holdsItem = [item](const NumberRun& run) {
            return item >= run.firstItem && item <= run.lastItem;
        };
        // For item 8406 in round 0 this is 表8406-0, which takes 8 bytes, as 表 takes two. The
        // second of them is a backslash, so the text also shows whether two-byte characters
        // survive storing and printing.
        const std::string text = Format("表%d-%d", item, ordinal);
        // A box on paper may take fewer bytes, such as a postal code's.
        const services::ItemDefinition* kept = items_.Find(item);
        // Digits replace the text where the form prints a number, where this edition has no field
        // for the item, and where the item's limit is shorter than the text. A limit of 0 does not
        // count as one.
        const bool number = std::ranges::any_of(form_.print.numbers, holdsItem) ||
                            FieldsOf(item, round).empty() ||
                            (kept && kept->TextLimit() && kept->TextLimit() < text.size());
        // The number has two digits, 10 to 98. Item 8406 gives 50 in round 0 and 57 in round 1,
        // and its neighbour 8407 gives 51 in round 0, so a value that lands in the wrong place or
        // is left from the round before is noticed.
        return number ? std::to_string(10 + (item + 7 * ordinal) % 89) : text;
    }

    // Writes the steps that fill the cells, and records in the round what they should lead to:
    // inputs gets each bound cell that shows, values each value entered.
    std::string EnterSteps(Round& round, int ordinal) const {
        const auto switched = SwitchedCells(form_, round.edition, round.corporation);
        std::string steps;
        for (const auto& [cell, item] : CellItems(form_)) {
            if (item >= kFirstPseudoItem || (switched.contains(cell) && !switched.at(cell))) continue;
            // Recorded before the check below, so that a cell filled in an earlier round must
            // still be reached by Tab and be found on paper in this one.
            round.inputs[cell] = item;
            // A cell that never moves is tried once.
            const bool tried = round.values.contains(item) && (!switched.contains(cell) || IsCheckItem(item));
            // A cell that is switched by edition or filer gets a new value in each round that
            // shows it. A check item is clicked only once, as a second click would clear it while
            // values still expects 1.
            if (tried) continue;
            const std::string value = round.values[item] = ValueFor(item, round, ordinal);
            steps += IsCheckItem(item) ? "click " + cell + "\n"
                                       : (IsListItem(item) ? "choose " : "type ") + cell + " " + value + "\n";
        }
        return steps;
    }

    std::string Steps(Round& round, int ordinal) const {
        std::string steps =
            Format("echo %s\nfiler %s\nopen %s\n", round.Name().c_str(), round.Filer(), form_.number);
        if (form_.selector.item) steps += Format("choose FormSelector %d\n", round.edition);
        if (ordinal == 0) steps += "key F5\n";
        // This has to come before the Tab steps, whose number depends on the inputs that it fills
        // in.
        steps += EnterSteps(round, ordinal);
        // Spare presses for stops that are not bound cells. With 40 inputs Tab is pressed 46
        // times, and each press is followed by a report of where the focus is.
        constexpr size_t kOtherTabStops = 6;
        for (size_t i = 0; i < round.inputs.size() + kOtherTabStops; ++i) steps += "key Tab\nfocus\n";
        // The first close ends the preview, the second the form. The items are listed only after
        // the form is opened again, so ExpectValues sees what was stored and not what the open
        // form still held.
        return steps + "cells\nkey F12\nwindow\nclose\nprint page.pdf\nclose\nmodule\n" +
               Format("open %s\nitems\nclose\n", form_.number);
    }

    // Stores the round's edition, opens the form as the round's filer, plays the steps and closes it.
    std::string OpenStored(const Round& round, const std::string& steps) const {
        std::string opening = Format("echo %s\nfiler %s\n", round.Name().c_str(), round.Filer());
        // Unlike choosing in the selector, this can store an edition that the selector does not
        // offer. It must come before the form is opened, which reads it.
        if (form_.selector.item) opening += Format("set %d %d\n", form_.selector.item, round.edition);
        return opening + Format("open %s\n", form_.number) + steps + "close\n";
    }

    // A bound cell must exist even in a round that hides it; whether it is active is checked only
    // for switched cells. Tab must reach every cell in inputs.
    void ExpectCells(const Round& round, const Reports& reports) const {
        const auto cells = reports.Cells();
        for (const auto& [cell, item] : CellItems(form_))
            EXPECT_TRUE(cells.contains(cell)) << "bound cell " << cell;
        for (const auto& [cell, shows] : SwitchedCells(form_, round.edition, round.corporation)) {
            EXPECT_TRUE(cells.contains(cell) && cells.at(cell).active == shows) << "switched cell " << cell;
        }
        const auto reached = reports.Texts("focus");
        for (const auto& [cell, item] : round.inputs) {
            EXPECT_TRUE(std::ranges::count(reached, cell)) << "Tab never reaches " << cell;
        }
    }

    void ExpectCaptions(const Round& round, const Reports& reports) const {
        // Loaded as data, the library only supplies its strings: none of its code runs.
        const UniqueLibrary addIn(LoadLibraryExA("KvVelnir.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE));
        auto captions = CellCaptions(form_);
        // The changes that hold for this round replace the form's usual captions, cell by cell.
        // Where two of them name the same cell, the later one wins.
        for (const auto& [when, caption] : form_.body.captionChanges) {
            if (when.Holds(round.edition, round.corporation)) captions[caption.cell] = caption;
        }
        const auto cells = reports.Cells();
        for (const auto& [cell, caption] : captions) {
            const std::string text = LoadModuleString(addIn.get(), caption.text);
            EXPECT_TRUE(caption.text == 0 || !text.empty()) << "no string " << caption.text;
            // Exactly one of the two must be true: the caption has its cell, or it is listed as an
            // exception. An exception that no longer applies thus fails the test as well.
            EXPECT_NE(cells.contains(cell), Lists(exceptions_.captionsWithoutCell, cell))
                << "caption " << cell;
            if (!cells.contains(cell) || IsBlankMbcs(text.c_str())) continue;
            EXPECT_EQ(cells.at(cell).text, text) << "caption " << cell;
        }
    }

    // Follows one value to the page. The fields are a copy because the lookup by index below adds
    // an empty text for a field that was not reported.
    void ExpectOnPaper(int item, const Round& round, std::map<int, std::string> fields) const {
        const std::string& value = round.values.at(item);
        // The corporate number counts as printed from the start, since its digits are spread over
        // boxes that ExpectNumbers checks.
        bool printed = item == form_.numberCheck.item;
        for (const ChoiceMarks& marks : form_.print.marks) {
            if (marks.item != item) continue;
            for (int i = 0; i < marks.count; ++i) {
                for (const int field : FieldsOf(marks.pseudoItem + i, round)) {
                    printed |= fields.contains(field);
                    // Each choice has its own field, found through a pseudo item. With firstValue
                    // 1 and count 3, the field of the first choice must hold the ring and the
                    // other two must be empty.
                    EXPECT_EQ(fields[field], marks.firstValue + i == kListChoice ? "○" : "")
                        << "field " << field;
                }
            }
        }
        for (const int field : FieldsOf(item, round)) {
            if (!fields.contains(field) || IsMarked(item)) continue;
            printed = true;
            const std::string text = Trimmed(fields[field]);
            if (IsListItem(item) || IsCheckItem(item)) {
                // The page need not show the code that was entered, so it is only checked that
                // something is there.
                EXPECT_NE(text, "") << "field " << field;
            } else if (IsJoined(item) || IsJoined(item - 1)) {
                // The field holds the texts of both joined items, so each is looked for as a part
                // of it.
                EXPECT_THAT(text, HasSubstr(value)) << "field " << field;
            } else {
                // A field with a decimal place prints an entered 50 as 50.0.
                EXPECT_THAT(text, testing::AnyOf(value, value + ".0")) << "field " << field;
            }
        }
        // Unlike the other exceptions, a listed item may also be printed, because it can lack a
        // place in one edition and have one in another.
        EXPECT_TRUE(printed || Lists(exceptions_.unprintedItems, item))
            << "item " << item << " is not on paper";
    }

    // Everything entered up to this round must be in the store, even if its cell is now hidden. On
    // paper, only the items whose cells show in this round are looked for.
    void ExpectValues(const Round& round, const Reports& reports) const {
        auto saved = reports.Items();
        for (const auto& [item, value] : round.values) EXPECT_EQ(saved[item], value) << "item " << item;
        for (const auto& [cell, item] : round.inputs) {
            if (round.values.contains(item)) ExpectOnPaper(item, round, reports.Fields());
        }
    }

    void ExpectNumbers(const Round& round, const Reports& reports) const {
        const std::string boxes = Trimmed(reports.Boxes(kNumberBoxesField, 13));
        const bool typed = std::ranges::any_of(
            round.inputs, [this](const auto& input) { return input.second == form_.numberCheck.item; });
        if (typed && round.corporation) {
            EXPECT_EQ(boxes, kCorporateNumber);
        }
        // Joining all fields in the order of their numbers finds the personal number even when
        // each box holds a single digit. The checks after the return apply only to a page that has
        // it.
        std::string page;
        for (const auto& [field, text] : reports.Fields()) page += text;
        if (page.find(kPersonalNumber) == std::string::npos) return;
        EXPECT_TRUE(!round.corporation || form_.personalNumber.anyFiler)
            << "a corporation's page has the personal number";
        EXPECT_THAT(reports.Texts("note"), ElementsAre(HasSubstr("個人番号の記載あり")));
        // The number may fill either run of boxes, so both are searched as one text.
        EXPECT_THAT(boxes + reports.Boxes(kPersonalBoxesField, 12), HasSubstr(kPersonalNumber));
    }

    // Takes the reports of the whole replay: a field counts as placed if any page printed in it
    // had the field. A field listed as an exception must be on none of them.
    void ExpectEveryFieldPlaced(const std::vector<Round>& rounds, const Reports& all) const {
        const auto placed = all.Fields();
        for (const Round& round : rounds) {
            for (const auto& [field, item] : FieldItems(form_, round.edition, round.corporation)) {
                EXPECT_NE(placed.contains(field), Lists(exceptions_.unplacedFields, field))
                    << "field " << field;
            }
        }
    }

    bool CarriesPersonalNumber(const Round& round) const {
        const auto row = std::ranges::find(kCarryingEditions, form_.number, &CarryingEditions::form);
        return row != std::end(kCarryingEditions) &&
               Lists(round.corporation ? row->corporation : row->individual, round.edition);
    }

    static ContractExceptions ExceptionsOf(std::string_view number) {
        const auto row = std::ranges::find(kContractExceptions, number, &ContractExceptions::form);
        return row != std::end(kContractExceptions) ? *row : ContractExceptions{};
    }

    // This stays the first member, as items_ and exceptions_ are initialized from it in the order
    // of declaration.
    const TodokedeFormInfo& form_ = *GetParam()->info;
    const services::FormDefinition& items_ = *services::FindForm(
        [this](const services::FormDefinition& each) { return each.entry.number == form_.number; });
    const ContractExceptions exceptions_ = ExceptionsOf(form_.number);
    const TestCompany company_;
};

TEST_P(Contract, WhatIsTypedIsSavedAndPrintedInItsPlace) {
    std::vector<Round> rounds;
    std::string steps = Format("answer yes\npersonal-number %s\n", kPersonalNumber);
    for (const int edition : Editions()) {
        for (const bool corporation : {true, false}) {
            Round round{edition, corporation};
            // The store keeps what earlier rounds entered, so the new round starts out expecting
            // all of it.
            if (!rounds.empty()) round.values = rounds.back().values;
            // The count of rounds so far is the ordinal that varies the values. The round is added
            // only afterwards, because Steps fills in its inputs and values.
            steps += Steps(round, rounds.size());
            rounds.push_back(round);
        }
    }
    const Reports all = company_.Play(steps);
    // A failed replay would make every check below fail as well, and without rounds the test would
    // pass having checked nothing.
    ASSERT_FALSE(HasFailure() || rounds.empty());

    for (const Round& round : rounds) {
        SCOPED_TRACE(round.Name());
        const Reports reports = all.After(round.Name());
        ExpectCells(round, reports);
        ExpectCaptions(round, reports);
        ExpectValues(round, reports);
        ExpectNumbers(round, reports);
        EXPECT_THAT(reports.Texts("window"), ElementsAre(StartsWith("印刷プレビュー")));
        // Each round both previews and prints, and only the printing may be counted.
        EXPECT_THAT(reports.Texts("usage"), Contains(StartsWith("print ")).Times(1));
        EXPECT_THAT(reports.Texts("module"), ElementsAre("idle"));
    }
    ExpectEveryFieldPlaced(rounds, all);
    // The page may carry the personal number, but no cell on the screen may show it.
    for (const auto& [cell, shown] : all.Cells()) EXPECT_NE(shown.text, kPersonalNumber) << cell;
}

// An application may store a number as it computed it, with more decimals than its cell takes. Its cell shows
// it as its field prints it, cut to the decimals, in every edition: where rounding would show one more in the
// last place, .96 tells the two apart.
TEST_P(Contract, AStoredNumberWithMoreDecimalsShowsInItsCellAsItsFieldPrintsIt) {
    std::map<std::string, int> numberCells;
    std::string steps = "answer yes\n";
    for (const auto& [cell, item] : CellItems(form_)) {
        const services::ItemDefinition* kept = items_.Find(item);
        if (!kept || !kept->IsNumber() || IsListItem(item) || item == form_.selector.item) continue;
        numberCells[cell] = item;
        // Whole numbers that the item's kind takes, with a separator in an amount.
        const int whole = kept->kind == ItemKind::Amount    ? 1'234'000 + item
                          : kept->kind == ItemKind::Decimal ? 100 + item % 89
                                                            : 10 + item % 89;
        // A Decimal item 8400 is stored as 134.96: cut to one decimal it reads 134.9, rounded it
        // would read 135.0. These steps come once, before all rounds, so every round opens the
        // same stored numbers.
        steps += Format("set %d %d.96\n", item, whole);
    }
    ASSERT_FALSE(numberCells.empty());

    std::vector<Round> rounds;
    for (const int edition : Editions()) {
        for (const bool corporation : {true, false}) {
            steps += OpenStored(rounds.emplace_back(Round{edition, corporation}), "cells\nprint page.pdf\n");
        }
    }
    const Reports all = company_.Play(steps);

    // The cell and the field may group or pad the digits differently, so blanks and commas are
    // left out of the comparison.
    const auto plain = [](std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == ','; });
        return text;
    };
    // The items that were compared in at least one round. The loop at the end uses them to catch a
    // number that was skipped in every round, which would otherwise pass unnoticed.
    std::set<int> compared;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.Name());
        const Reports reports = all.After(round.Name());
        EXPECT_THAT(reports.Texts("usage"), Contains(StartsWith("print ")));
        const auto cells = reports.Cells();
        const auto fields = reports.Fields();
        const auto switched = SwitchedCells(form_, round.edition, round.corporation);
        for (const auto& [cell, item] : numberCells) {
            if (switched.contains(cell) && !switched.at(cell)) continue;
            ASSERT_TRUE(cells.contains(cell)) << "cell " << cell;
            for (const int field : FieldsOf(item, round)) {
                if (!fields.contains(field)) continue;
                compared.insert(item);
                const std::string shown = plain(cells.at(cell).text);
                // Without this, a cell and a field that are both empty would count as equal.
                EXPECT_NE(shown, "") << "cell " << cell;
                EXPECT_EQ(shown, plain(fields.at(field))) << "cell " << cell << ", field " << field;
            }
        }
    }
    for (const auto& [cell, item] : numberCells) {
        EXPECT_TRUE(compared.contains(item) || Lists(exceptions_.unprintedItems, item))
            << "item " << item << " is not on paper";
    }
}

// Stored data may hold any edition, on offer or not; the page decides whether it carries the number, and
// carries it exactly in the editions of the table. An edition that is not on offer prints as the newest that
// is.
TEST_P(Contract, TheNoticeAndTheNoteFollowExactlyThePagesThatCarryThePersonalNumber) {
    constexpr int kLastEdition = 7;
    const std::vector<int> offered = Editions();
    std::vector<Round> rounds;
    std::string steps = Format("answer yes\npersonal-number %s\n", kPersonalNumber);
    // A form with a selector is stored with each edition from 1 to 7, whatever it offers; one
    // without runs once per filer, as edition 0.
    for (int edition = form_.selector.item ? 1 : 0; edition <= (form_.selector.item ? kLastEdition : 0);
         ++edition) {
        for (const bool corporation : {true, false}) {
            steps += OpenStored(rounds.emplace_back(Round{edition, corporation}), "print page.pdf\n");
        }
    }
    const Reports all = company_.Play(steps);
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.Name());
        const Reports reports = all.After(round.Name());
        std::string page;
        for (const auto& [field, text] : reports.Fields()) page += text;
        // An edition that is not on offer is judged as the last one offered. Form 10_3 offers 3
        // and 4, so a stored 1 or 7 is looked up as 4.
        const bool carried = CarriesPersonalNumber(
            {std::ranges::count(offered, round.edition) ? round.edition : offered.back(), round.corporation});
        EXPECT_EQ(page.find(kPersonalNumber) != std::string::npos, carried) << "the number on the page";
        EXPECT_THAT(reports.Texts("usage"), Contains(StartsWith("print ")));
        EXPECT_EQ(reports.Texts("note").size(), carried ? 1u : 0u);
        // Only messages with these words are counted, as printing may bring up others.
        EXPECT_EQ(std::ranges::count_if(reports.Texts("message"),
                                        [](const std::string& text) {
                                            return text.find("個人番号が記載されています") != text.npos;
                                        }),
                  carried ? 1 : 0);
    }
}

// Without a registered number, an individual's page that has the boxes is still noted, without the words
// that the number is on it; a page without the boxes is not noted at all.
TEST(PersonalNumberNote, AnIndividualsEmptyBoxesAreNotedWithoutTheWords) {
    const TestCompany company;
    // No step registers a personal number. Form 6 is opened with edition 3 stored, while
    // kCarryingEditions lists only edition 4 for it, so its page has no boxes.
    const Reports all = company.Play(
        "answer yes\nfiler individual\n"
        "echo boxes\nopen 1\nprint boxes.pdf\nclose\n"
        "echo none\nset 5035 3\nopen 6\nprint none.pdf\nclose\n");
    const Reports boxes = all.After("boxes");
    ASSERT_THAT(boxes.Texts("message"), Contains(HasSubstr("個人番号が登録されていません")));
    EXPECT_THAT(boxes.Texts("note"), ElementsAre(Not(HasSubstr("個人番号の記載あり"))));
    EXPECT_THAT(boxes.Texts("message"), Not(Contains(HasSubstr("個人番号が記載されています"))));
    // Shows that the page was really printed; otherwise the missing note would prove nothing.
    EXPECT_THAT(all.After("none").Texts("usage"), Contains(StartsWith("print ")));
    EXPECT_THAT(all.After("none").Texts("note"), IsEmpty());
}

// Each form becomes a test of its own, named like Form10_3. GoogleTest takes only letters, digits
// and underscores in such a name.
INSTANTIATE_TEST_SUITE_P(Forms, Contract, testing::ValuesIn(TodokedeForms()),
                         [](const auto& form) { return std::string("Form") + form.param->number; });

}  // namespace
