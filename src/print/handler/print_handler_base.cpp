/*
 * Creates the two call-back objects for the engine, ties them to the handler, and works out field
 * texts and font sizes. A text goes from the field map to an item of the form's PrintBook and from
 * there into the caller's buffer; font fitting measures the same text. Initialize has to succeed
 * before any of this, and BeginDocument starts each document with fresh font sizes.
 */
#include "print/handler/print_handler_base.h"

#include <algorithm>
#include <cstring>

#include "base/guard.h"
#include "base/variant.h"
#include "print/handler/provider_base.h"
#include "print/handler/rw_controller_base.h"
#include "util/text/mbcs.h"

namespace {

// The items below this one are the engine's own: title, date, page number.
constexpr int kFirstFormItem = 1000;

}  // namespace

const PrintFieldBinding* FindPrintFieldBinding(const PrintFieldMap& map, int fieldId) {
    const auto found = map.find(fieldId);
    return found == map.end() ? nullptr : &found->second;
}

// Constructor and destructor are defined here because the header merely declares the classes its
// ComPtr members point to.
CPrintHandlerBase::CPrintHandlerBase() = default;

// Others may still hold references to the call-back objects, which must not keep pointing to a
// destroyed handler.
CPrintHandlerBase::~CPrintHandlerBase() { DetachCallBacks(); }

int CPrintHandlerBase::Initialize() {
    return Guard([this] {
        // On a repeated call the former objects are cut off before new ones replace them.
        DetachCallBacks();
        provider_ = CreateProvider();
        if (!provider_) return false;
        controller_ = CreateRWController();
        if (!controller_) return false;
        // Attached once both objects exist, so a failed creation leaves no half-linked pair.
        provider_->Attach(this);
        controller_->Attach(this);
        return InitializePrintData();
    });
}

IProvider* CPrintHandlerBase::GetProvider() { return provider_.Get(); }

IRWController* CPrintHandlerBase::GetRWController() { return controller_.Get(); }

ComPtr<ProviderBase> CPrintHandlerBase::CreateProvider() { return MakeCom<ProviderBase>(); }

ComPtr<RWControllerBase> CPrintHandlerBase::CreateRWController() { return MakeCom<RWControllerBase>(); }

void CPrintHandlerBase::DetachCallBacks() {
    if (provider_) provider_->Attach(nullptr);
    if (controller_) controller_->Attach(nullptr);
}

bool CPrintHandlerBase::BeginDocument() {
    if (!CanBeginDocument()) return false;
    // A refused document keeps the old sizes. Clearing precedes OnBeginDocument, so that sizes
    // recorded in that step would survive.
    firstSeenFontSizes_.clear();
    OnBeginDocument();
    return true;
}

// False means that no book is open or the read failed. True with no text means that the field is
// unbound or its value is not a string.
bool CPrintHandlerBase::ReadFieldText(int fieldId, std::optional<std::string>& text) {
    IPrintBook* book = PrintBook();
    if (!book) return false;
    const PrintFieldBinding* binding = FindPrintFieldBinding(fieldMap_, fieldId);
    if (!binding) return true;
    Variant value;
    if (!book->GetPrintValue(binding->item, &value)) return false;
    if (binding->type == VT_BSTR && value.vt == VT_BSTR) text = value.ToText();
    return true;
}

bool CPrintHandlerBase::GetPrintFieldText(int fieldId, char* buffer) {
    std::optional<std::string> copied;
    return CopyFieldText(fieldId, buffer, copied);
}

bool CPrintHandlerBase::CopyFieldText(int fieldId, char* buffer, std::optional<std::string>& copied) {
    std::optional<std::string> text;
    if (!ReadFieldText(fieldId, text)) return false;
    if (text) {
        // One byte is left for the terminating zero, which the copy below includes through size()
        // + 1. The caller learns the shortened text, not the full one.
        copied = CutMbcs(*text, kFieldTextCapacity - 1);
        std::memcpy(buffer, copied->c_str(), copied->size() + 1);
    }
    return true;
}

// Counts the bytes of the whole text, before any cut to the buffer; a failed read gives 0.
int CPrintHandlerBase::GetPrintFieldTextLength(int fieldId) {
    std::optional<std::string> text;
    ReadFieldText(fieldId, text);
    return text ? static_cast<int>(text->size()) : 0;
}

bool CPrintHandlerBase::FitFontSize(std::span<const FontFitEntry> table, int itemId,
                                    ItemAttributes& attributes) {
    if (itemId < kFirstFormItem) return false;
    const std::int16_t offered = attributes.fontSize;
    // try_emplace keeps the first size seen for the item, so a size already reduced and offered
    // again is not taken as the base.
    const std::int16_t baseSize = firstSeenFontSizes_.try_emplace(itemId, offered).first->second;
    // Set even if nothing needs fitting: a field shrunk for a long text regains its full size for
    // a short one.
    attributes.fontSize = baseSize;

    const auto row = std::ranges::find(table, itemId, &FontFitEntry::field);
    if (row == table.end()) return false;
    const int length = GetPrintFieldTextLength(itemId);
    if (length <= row->maxLength) return false;
    // With maxLength 20, a text of 32 bytes and a base size of 100, 0.625 * 100 = 62.5 is cut to
    // 62. If 62 is offered next time, the base is still 100 and the result again 62. Without the
    // cast to double, 20 / 32 would be 0.
    attributes.fontSize = static_cast<std::int16_t>(static_cast<double>(row->maxLength) / length * baseSize);
    return true;
}
