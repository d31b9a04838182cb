// What the print handlers of all forms share. The engine's requests arrive here through ProviderBase and
// RWControllerBase; a form supplies its field map, its PrintBook and its choices of layout.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "base/com_object.h"
#include "print/handler/print_book_base.h"
#include "print/handler/print_handler.h"

class ProviderBase;
class RWControllerBase;

struct PrintFieldBinding {
    int item;
    VARTYPE type = VT_BSTR;
};

// By print field.
using PrintFieldMap = std::map<int, PrintFieldBinding>;

// Null when the map has no such field.
const PrintFieldBinding* FindPrintFieldBinding(const PrintFieldMap& map, int fieldId);

// A field whose font shrinks when its text has more than maxLength bytes.
struct FontFitEntry {
    int field;
    int maxLength;
};

class CPrintHandlerBase : public ComObject<IPrintHandler> {
public:
    CPrintHandlerBase();
    ~CPrintHandlerBase() override;

    void __stdcall SetPreviewMode(int preview) override { preview_ = preview != 0; }
    int __stdcall Initialize() override;
    int __stdcall Terminate() override { return 1; }
    IProvider* __stdcall GetProvider() override;
    IRWController* __stdcall GetRWController() override;
    void __stdcall SetPrintSettings(const PrintSettings* settings) override { settings_ = settings; }

    bool IsPreview() const { return preview_; }
    const PrintSettings* Settings() const { return settings_; }
    int ExtraValue() const { return extraValue_; }
    virtual void SetExtraValue(int value) { extraValue_ = value; }

    bool BeginDocument();
    // The buffer holds kFieldTextCapacity bytes. It stays as it is for a field that has no text; false
    // when the value could not be read.
    virtual bool GetPrintFieldText(int fieldId, char* buffer);
    virtual int GetPrintFieldTextLength(int fieldId);
    // The element to print instead; 0 for the one laid out.
    virtual int GetElementVariant(int /*elementId*/, int /*argument*/) { return 0; }
    // The template; 0 when the form has only one.
    virtual int SelectPrintLayout(int /*argument*/) { return 0; }
    // True when the size was reduced.
    virtual bool AdjustFontSizes(int /*itemId*/, ItemAttributes& /*attributes*/) { return false; }

    // Steps of the engine in which no notification form takes part.
    virtual void OnProviderCall5() {}
    virtual void OnProviderCall6(int) {}
    virtual int OnProviderCall8() { return 1; }
    virtual int OnProviderCall13() { return 0; }
    virtual int OnProviderCall14(int) { return 1; }
    virtual void OnProviderCall17(int, int, int) {}
    virtual int OnProviderCall21(int, int) { return 1; }
    virtual int OnProviderCall22(int, int) { return 1; }
    virtual int OnProviderCall23(int, int) { return 1; }
    virtual int OnProviderCall24() { return 0; }

protected:
    // Fills FieldMap and opens the PrintBook.
    virtual bool InitializePrintData() = 0;
    // Null while none is open.
    virtual IPrintBook* PrintBook() = 0;
    virtual bool CanBeginDocument() { return true; }
    virtual void OnBeginDocument() {}
    virtual ComPtr<ProviderBase> CreateProvider();
    virtual ComPtr<RWControllerBase> CreateRWController();

    PrintFieldMap& FieldMap() { return fieldMap_; }
    // GetPrintFieldText, which also tells what the buffer was given: nothing when it stays as it is.
    bool CopyFieldText(int fieldId, char* buffer, std::optional<std::string>& copied);
    // True when the size was reduced.
    bool FitFontSize(std::span<const FontFitEntry> table, int itemId, ItemAttributes& attributes);

private:
    bool ReadFieldText(int fieldId, std::optional<std::string>& text);
    void DetachCallBacks();

    PrintFieldMap fieldMap_;
    ComPtr<ProviderBase> provider_;
    ComPtr<RWControllerBase> controller_;
    const PrintSettings* settings_ = nullptr;
    // The size that the layout gave each field, so that fitting it again does not shrink it twice.
    std::map<int, std::int16_t> firstSeenFontSizes_;
    bool preview_ = false;
    int extraValue_ = 0;
};
