/*
 * Answers the print engine's questions about a form's page, such as its template, element
 * variants, font sizes and field texts, from the form's tables, the edition and the kind of
 * company. InitializePrintData has to succeed first, since it sets the PrintBook, corporation_ and
 * the field map that the others use. While texts are copied, two flags record whether boxes of the
 * personal number were placed and filled.
 */
#include "forms/common/print/form_print_handler.h"

#include <algorithm>

#include "base/variant.h"
#include "family/host_services.h"
#include "forms/common/form_tables.h"
#include "util/text/mbcs.h"

int CTodokedeNPrintHandler::Terminate() {
    printBook_.Reset();
    return 1;
}

bool CTodokedeNPrintHandler::GetPrintFieldText(int fieldId, char* buffer) {
    std::optional<std::string> copied;
    // A field whose copy fails returns before either flag is touched.
    if (!CopyFieldText(fieldId, buffer, copied)) return false;
    if (!IsPersonalNumberBox(fieldId)) return true;
    placedPersonalNumber_ = true;
    // The engine's buffer may still hold the text of another field.
    if (copied && !IsBlankMbcs(copied->c_str())) carriedPersonalNumber_ = true;
    return true;
}

int CTodokedeNPrintHandler::GetElementVariant(int elementId, int) {
    return VariantOf(form_, elementId, Edition(), corporation_);
}

int CTodokedeNPrintHandler::SelectPrintLayout(int) { return TemplateOf(form_, Edition(), corporation_); }

bool CTodokedeNPrintHandler::AdjustFontSizes(int itemId, ItemAttributes& attributes) {
    return FitFontSize(form_.print.fontFit, itemId, attributes);
}

bool CTodokedeNPrintHandler::InitializePrintData() {
    auto printBook = CreatePrintBook();
    if (!printBook || printBook->Open() != 1) return false;
    printBook_ = std::move(printBook);
    // Set before the map is built, because FieldItems takes it to choose the fields.
    corporation_ = IsCorporation();
    // Some fields depend on the edition, so the PrintBook comes first.
    BuildPrintFieldMap();
    return true;
}

ComPtr<IPrintBook> CTodokedeNPrintHandler::CreatePrintBook() const {
    return CreateComObject<IPrintBook>(kTodokedeAddInClass, CLSCTX_INPROC_SERVER, form_.printBookIid);
}

void CTodokedeNPrintHandler::BuildPrintFieldMap() {
    if (!FieldMap().empty()) return;
    for (const auto& [field, item] : FieldItems(form_, Edition(), corporation_)) FieldMap()[field] = {item};
}

int CTodokedeNPrintHandler::Edition() {
    Variant edition;
    // Without an open PrintBook or a selector, the variant stays empty and its integer is
    // returned.
    if (printBook_ && form_.selector.item != 0) printBook_->GetPrintValue(form_.selector.item, &edition);
    return edition.ToInt();
}

bool CTodokedeNPrintHandler::IsPersonalNumberBox(int fieldId) {
    const PrintFieldBinding* binding = FindPrintFieldBinding(FieldMap(), fieldId);
    if (!binding) return false;
    return std::ranges::any_of(form_.print.boxes, [&](const NumberBoxes& boxes) {
        // The map leads from the field to its pseudo item; a run of 12 boxes covers pseudoItem to
        // pseudoItem + 11.
        return binding->item >= boxes.pseudoItem && binding->item < boxes.pseudoItem + boxes.Count() &&
               TakesPersonalNumber(boxes.source, corporation_);
    });
}
