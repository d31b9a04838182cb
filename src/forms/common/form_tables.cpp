/*
 * Works out what the constant tables of a form come to: which cells, items, captions, print fields
 * and templates count for an edition and a kind of filer. The functions keep no state and read
 * nothing but the form and their arguments. Those that build a map let a later row overwrite an
 * earlier one, while those that pick a single row take the first that fits, so the order of rows
 * in a table matters in both. ForEachMappedField is the one walk over the print runs, and what the
 * print map, the check before a print and the page lines say of a field all rests on it.
 */
#include "forms/common/form_tables.h"

#include <algorithm>
#include <ranges>

#include "util/text/format.h"
#include "util/text/mbcs.h"

std::vector<std::string> CellNames(CellList list) {
    std::vector<std::string> names;
    for (const auto part : std::views::split(std::string_view(list), ' ')) {
        const std::string word(part.begin(), part.end());
        const size_t dash = word.find('-');
        if (dash == std::string::npos) {
            // Two blanks in a row give an empty word, which names no cell.
            if (!word.empty()) names.push_back(word);
            continue;
        }
        const int last = std::stoi(word.substr(dash + 1));
        // stoi stops at the dash, so "192-209" runs from 192 up to and including 209. The numbers
        // are padded to three digits, "7-9" giving 007, 008 and 009, whereas a word without a dash
        // is kept just as written. A dash in a word that is not a range of numbers makes stoi
        // throw.
        for (int cell = std::stoi(word); cell <= last; ++cell) names.push_back(Format("%03d", cell));
    }
    return names;
}

std::string WindowName(const TodokedeFormInfo& form) { return Format("Todokede%sWin", form.number); }

std::string BodyName(const TodokedeFormInfo& form, int ordinal) {
    return Format("Todokede%s_Body%d", form.number, ordinal);
}

std::string LabelName(const TodokedeFormInfo& form, int ordinal) {
    return Format("Todokede%s_Label%d", form.number, ordinal);
}

std::map<std::string, int> CellItems(const TodokedeFormInfo& form) {
    std::map<std::string, int> items;
    // The binding is a copy, so counting item up leaves the table as it is. A cell named by
    // several runs keeps the item of the last.
    for (auto [cells, item] : form.body.cells) {
        for (const std::string& cell : CellNames(cells)) items[cell] = item++;
    }
    return items;
}

std::map<std::string, Caption> CellCaptions(const TodokedeFormInfo& form) {
    std::map<std::string, Caption> captions;
    // The form's own captions come second and so replace the shared ones for the same cell.
    for (const auto table : {form.body.sharedCaptions, form.body.captions}) {
        for (const Caption& caption : table) captions[caption.cell] = caption;
    }
    return captions;
}

ValueCaptionPlace ValueCaptionOf(const TodokedeFormInfo& form, const std::string& cell,
                                 const std::function<bool(const std::string& caption)>& stands) {
    // The first match returns, so here the form's own rows come first, the reverse of
    // CellCaptions.
    for (const auto table : {form.body.valueCaptions, form.body.sharedValueCaptions}) {
        for (const ValueCaption& row : table) {
            const auto cells = CellNames(row.cells);
            const auto at = std::ranges::find(cells, cell);
            // An empty heading is not asked about. A row whose caption does not stand is passed
            // over, so that a later row can still name the same cell.
            if (at == cells.end() || !stands(row.caption) || (*row.heading && !stands(row.heading))) continue;
            return {&row, static_cast<std::size_t>(at - cells.begin())};
        }
    }
    return {};
}

std::string OneLineCaption(std::string_view text) {
    constexpr std::string_view kWideBlank = "\x81\x40";
    std::string line;
    // Goes by whole characters, since the two bytes of a wide blank could also meet as the end of
    // one character and the start of the next.
    for (std::string_view rest = text, character; !rest.empty(); rest.remove_prefix(character.size())) {
        character = FirstCharMbcs(rest);
        if (character != " " && character != "\n" && character != "\r" && character != kWideBlank)
            line += character;
    }
    return line;
}

std::map<std::string, bool> SwitchedCells(const TodokedeFormInfo& form, int edition, bool corporation) {
    std::map<std::string, bool> shown;
    for (const auto& [when, cells] : form.body.groups) {
        for (const std::string& cell : CellNames(cells)) shown[cell] = when.Holds(edition, corporation);
    }
    return shown;
}

namespace {

// Calls visit(run, line, field, item) for every field that the edition maps, the line counting from 0.
template <class Visit>
void ForEachMappedField(const TodokedeFormInfo& form, int edition, bool corporation, const Visit& visit) {
    // Shared runs count their items from the form's item base, the form's own give them in full.
    // The own runs come second, so in FieldItems they win a field that both map.
    for (const auto& [runs, base] :
         {std::pair(form.print.taxpayerFields, form.itemBase), std::pair(form.print.fields, 0)}) {
        for (const PrintRun& run : runs) {
            if (!run.when.Holds(edition, corporation)) continue;
            // With field 20, item 5, count 3, itemStep 2 and a base of 1000, fields 20, 21 and 22
            // get items 1005, 1007 and 1009.
            for (int i = 0; i < run.count; ++i)
                visit(run, i, run.field + i, base + run.item + i * run.itemStep);
        }
    }
}

}  // namespace

std::map<int, int> FieldItems(const TodokedeFormInfo& form, int edition, bool corporation) {
    std::map<int, int> items;
    ForEachMappedField(form, edition, corporation,
                       [&](const PrintRun&, int, int field, int item) { items[field] = item; });
    return items;
}

std::map<int, int> CheckedFieldItems(const TodokedeFormInfo& form, int edition, bool corporation) {
    std::map<int, int> items = FieldItems(form, edition, corporation);
    for (const auto& [when, fields] : form.print.unplaced) {
        if (!when.Holds(edition, corporation)) continue;
        // Field lists are read as numbers, so the padding that CellNames adds to a range does no
        // harm. Erasing a field that is not mapped changes nothing.
        for (const std::string& field : CellNames(fields)) items.erase(std::stoi(field));
    }
    return items;
}

int TemplateOf(const TodokedeFormInfo& form, int edition, bool corporation) {
    const TemplateChoice* choice = FirstThatHolds(form.print.templates, edition, corporation);
    return choice ? choice->id : 0;
}

int VariantOf(const TodokedeFormInfo& form, int element, int edition, bool corporation) {
    const auto row = std::ranges::find_if(form.print.variants, [&](const ElementVariant& variant) {
        return variant.element == element && variant.when.Holds(edition, corporation);
    });
    return row != form.print.variants.end() ? row->variant : 0;
}

PageLine PageLineOf(const TodokedeFormInfo& form, int edition, bool corporation, int item) {
    PageLine found;
    ForEachMappedField(form, edition, corporation, [&](const PrintRun& run, int line, int, int mapped) {
        if (mapped == item && !found.heading) found = {run.heading, run.heading ? line + 1 : 0};
    });
    return found;
}

int EditionListOf(const TodokedeFormInfo& form, int versionCase) {
    const auto lists = form.selector.lists;
    // A row for kAnyOtherCase fits every case, so it has to stand last: no row behind it is ever
    // reached.
    const auto row = std::ranges::find_if(lists, [versionCase](const SelectorList& list) {
        return list.versionCase == versionCase || list.versionCase == kAnyOtherCase;
    });
    return row != lists.end() ? row->list : 0;
}
