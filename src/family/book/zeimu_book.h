// A Book is the only road between a form's window or PrintBook and the host's data store. Operations that
// answer an int answer non-zero for success or yes, unless they name a value.
#pragma once

#include <string>

#include "base/variant.h"
#include "suite/common_services.h"
#include "suite/data_store.h"
#include "suite/kit_cell.h"
#include "util/text/hojin_bango.h"

enum class InputMode : int { Free = 0, Digits = 1, Check = 2 };

// How the cell of an item shows its value and how it may be edited.
struct ItemValueInfo {
    CellValueType valueType = CellValueType::Text;
    int displayMode = 0;
    InputMode inputMode = InputMode::Free;
    bool enabled = true;
    bool readOnly = false;
    int listId = 0;
    int digits = 4;
    int decimals = 0;
    int formatFlag = 1;
    int limit = 0;
    int groupFlag = 1;
    int textLimit = 96;
    int extra = 0;
    // A computed item, which the user can choose to overwrite.
    bool overwriteGroup = false;
};

// The codes that TakeLastError hands out.
enum class BookError : int {
    Store = 2,         // with the store's reason
    WriteRefused = 3,  // the data set may not be written, or cannot be found
};

// The collector, where there is one, is told of every item that changed.
struct IZeimuBookBase : IUnknown {
    // It has no identifier of its own: each form names one for it.
    static constexpr IID kIid = {};

    virtual int __stdcall Open(AccessMode mode, int activate) = 0;
    // Saves what has changed.
    virtual int __stdcall Close() = 0;
    // Without info the value is read, but the answer is 0.
    virtual int __stdcall GetValue(int item, int index, VARIANT* value, ItemValueInfo* info) = 0;
    // Unless forced, an item that may not be edited keeps its value, and the answer is still 1.
    virtual int __stdcall SetValue(int item, int index, const VARIANT* value, INPCommonSettings* collector,
                                   int force) = 0;
    virtual int __stdcall GetItemInfo(int item, int index, ItemValueInfo* info) = 0;
    // Names the item that ApplyContext acts on.
    virtual int __stdcall SetContext(int item, int index) = 0;
    virtual int __stdcall ApplyContext(int overwrite, INPCommonSettings* collector) = 0;
    virtual int __stdcall TurnOnCheckItem(int item, int index, INPCommonSettings* collector) = 0;
    virtual int __stdcall IsItemEnabled(const int* item, const int* index) = 0;
    virtual int __stdcall GetRecordCount() = 0;
    virtual int __stdcall SelectRecord(int index) = 0;
    // 0 when nothing has changed.
    virtual int __stdcall NotifyChangedItems(INPCommonSettings* collector) = 0;
    virtual int __stdcall Save() = 0;
    virtual int __stdcall ImportAndSave(INPCommonSettings* collector) = 0;
    // 0 while a notice is pending.
    virtual int __stdcall GetStoreStatus() = 0;
    virtual int __stdcall IsModified() = 0;
    virtual int __stdcall GetStoreNotice(StoreNotice* notice) = 0;
    // Why Open or a save failed; it is told once. The text is empty when the store gave no reason.
    virtual int __stdcall TakeLastError(int* code, BSTR* text) = 0;
};

struct ITodokedePastVerCheckBook : IUnknown {
    static constexpr IID kIid = Guid("{B46033B1-CBC7-48A8-B5DC-B87533F949E7}");
    // The version case, which says which editions are on offer; 0 for only one.
    virtual int __stdcall CheckPastVer(int query) = 0;
    // False when the selector does not offer the edition that the store holds, or the store does not give it.
    // The Book then gives the newest that the selector offers in its place, to the window and to the page
    // alike, until another is chosen.
    virtual int __stdcall IsStoredEditionOffered() = 0;
};

struct ITodokedeValidateHojinBangoBook : IUnknown {
    static constexpr IID kIid = Guid("{86BCF05D-BE4E-47E2-9AA5-ACEF7C16253B}");
    // Empty also for an edition that carries no corporate number.
    virtual HojinBangoResult __stdcall ValidateHojinBango() = 0;
    virtual int __stdcall ClearHojinBango() = 0;
    virtual std::string __stdcall GetHojinBango() = 0;
    // Whether the form holds the date for which editions 6 and 7 want a personal number.
    virtual int __stdcall CheckDateItems() = 0;
};
