/*
 * Builds the form definitions from the installed .items files, once, and keeps them sorted for the
 * life of the process. ReadForm takes the label, title and store lines by their first word and
 * passes any other line to ReadItems. That reads a run of item numbers, then the kind, then an
 * optional start value, in this order, because each step consumes the front of the same DataLine.
 * Any fault throws a Failure, so a partly read catalog is never returned.
 */
#include "host/services/catalog/form_catalog.h"

#include <algorithm>
#include <cstdio>

#include "base/bstr.h"
#include "host/common/host_files.h"
#include "host/services/catalog/code_lists.h"
#include "host/services/catalog/data_line.h"
#include "host/services/catalog/installed_files.h"
#include "host/services/failure.h"

namespace services {
namespace {

constexpr std::pair<std::string_view, ItemKind> kPlainKinds[] = {
    {"text", ItemKind::Text},     {"long-text", ItemKind::LongText}, {"two-digits", ItemKind::TwoDigits},
    {"amount", ItemKind::Amount}, {"decimal", ItemKind::Decimal},    {"check", ItemKind::Check},
};

ItemDefinition ReadKind(DataLine& line) {
    for (const auto& [name, kind] : kPlainKinds) {
        if (!line.Take(name)) continue;
        ItemDefinition item{.kind = kind};
        // A number after a text kind shortens its limit. The item's length is still 0 here, so
        // TextLimit gives the kind's own maximum: "text 40" passes, "text 97" fails against 96.
        if ((kind == ItemKind::Text || kind == ItemKind::LongText) && line.AtNumber()) {
            const int length = line.Integer();
            if (length <= 0 || static_cast<std::size_t>(length) > item.TextLimit())
                line.Fail("長さが種類に合いません。");
            item.length = length;
        }
        return item;
    }
    ItemDefinition item{.kind = ItemKind::List};
    if (line.Take("list")) {
        item.listId = line.Integer();
    } else if (line.Take("edition")) {
        item.versionQuery = line.Integer();
    } else {
        line.Fail("この種類はありません: " + line.Word());
    }
    // Covers both branches, as ListId resolves an edition query to its current list. StartValue
    // relies on this, since it takes the last entry of that list.
    if (CodeList(item.ListId()).empty()) line.Fail("コードリストが見つかりません。");
    return item;
}

void ReadOption(DataLine& line, ItemDefinition& item) {
    if (line.Take("start")) {
        // The start value is text in the file. Convert must come first, because Admits expects the
        // type that belongs to the kind.
        item.start = item.Convert(line.Rest());
        if (!item.start || !item.Admits(*item.start)) line.Fail("初期値が種類に合いません。");
    }
    if (!line.AtEnd()) line.Fail("余分な語があります: " + line.Rest());
}

// "12-15 amount" gives items 12, 13, 14 and 15 the same definition; "12 amount" gives one. A
// misspelt keyword also ends up here and fails as not being a number.
void ReadItems(DataLine& line, FormDefinition& form) {
    const std::string run = line.Word();
    const std::size_t dash = run.find('-');
    const int first = line.IntegerOf(run.substr(0, dash));
    const int last = dash == run.npos ? first : line.IntegerOf(run.substr(dash + 1));
    if (last < first) line.Fail("範囲が逆です: " + run);

    ItemDefinition item = ReadKind(line);
    ReadOption(line, item);
    for (int id = first; id <= last; ++id) {
        // emplace leaves an existing item alone and reports it, so overlapping runs are refused
        // instead of the later one winning.
        if (!form.items.emplace(id, item).second) line.Fail("項目が重複しています: " + std::to_string(id));
    }
}

IID ReadInterface(DataLine& line) {
    IID iid{};
    if (FAILED(IIDFromString(ToWide(line.Word()).c_str(), &iid)))
        line.Fail("インターフェイス ID が不正です。");
    return iid;
}

FormDefinition ReadForm(const std::wstring& fileName, std::wstring_view extension) {
    FormDefinition form;
    // Needs a name that ends in the extension, as InstalledFiles ensures: "10_3.items" gives
    // "10_3".
    form.entry.number = ToAnsi(fileName.substr(0, fileName.size() - extension.size()));
    for (DataLine& line : ReadDataLines(L"forms\\" + fileName)) {
        if (line.Take("label")) {
            form.entry.label = line.Rest();
        } else if (line.Take("title")) {
            form.entry.title = line.Rest();
        } else if (line.Take("store")) {
            while (!line.AtEnd()) form.storeInterfaces.push_back(ReadInterface(line));
        } else {
            ReadItems(line, form);
        }
    }
    if (form.entry.label.empty() || form.entry.title.empty() || form.storeInterfaces.empty()) {
        throw Failure(ToAnsi(fileName) + ": label、title、store の行が必要です。");
    }
    return form;
}

// "10_3" comes after "8" and "10_2".
std::pair<int, int> OrderOf(const FormDefinition& form) {
    // Both numbers start at zero and sscanf leaves the second alone when there is no "_", so "8"
    // sorts as (8, 0), before "8_1" as (8, 1).
    std::pair<int, int> order;
    std::sscanf(form.entry.number.c_str(), "%d_%d", &order.first, &order.second);
    return order;
}

// Only those on the list of installed files: one that an older install left could take another form's values.
std::vector<FormDefinition> ReadForms() {
    constexpr std::wstring_view folder = L"forms", extension = L".items";
    std::vector<FormDefinition> forms;
    for (const std::wstring& name : InstalledFiles(HostDataPath(L""), folder, extension))
        forms.push_back(ReadForm(name, extension));
    if (forms.empty()) throw Failure("様式の定義ファイルがありません。\n" + ToAnsi(HostDataPath(folder)));
    std::ranges::sort(forms, {}, OrderOf);
    return forms;
}

}  // namespace

const ItemDefinition* FormDefinition::Find(int item) const {
    const auto found = items.find(item);
    return found == items.end() ? nullptr : &found->second;
}

const std::vector<FormDefinition>& FormCatalog() {
    // The vector is not changed after this, so pointers from FindForm and Find stay valid.
    static const std::vector<FormDefinition> forms = ReadForms();
    return forms;
}

}  // namespace services
