// The company whose data the services hold, as the host's own screens and replay steps reach it. The
// add-in never sees this interface. An operation that answers a Problem answers an empty one for success.
#pragma once

#include <string>
#include <vector>

#include "base/guid.h"

inline constexpr CLSID kCompanyClass = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D603}");
inline constexpr CLSID kUIConnectorClass = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D604}");

// What went wrong, in words for the user.
using Problem = std::string;

struct FormEntry {
    std::string number;  // "10_3"
    std::string label;   // "第10-(3)号様式"
    std::string title;
};

struct BaseInfoField {
    int code;
    std::string label;
    std::string text;
};

struct ItemText {
    int item;
    std::string text;  // a whole number has no decimals and no separators
};

struct ICompany : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D605}");

    // Makes the folder this process's company until the object is released; a missing or empty one
    // starts as the sample corporation. It is refused while another process has it open, and whenever its
    // lock cannot be taken.
    virtual Problem Open(const std::wstring& folder) = 0;
    // The folder of the open company, asked of any object of this class; empty when none is open.
    virtual std::wstring Folder() = 0;
    // Why nothing can be saved in the open company's folder; empty when a file can be written there.
    virtual Problem SavingProblem() = 0;

    // In the order of their numbers.
    virtual std::vector<FormEntry> Forms() = 0;

    // The setters save at once.
    virtual bool IsCorporation() = 0;
    virtual Problem SetCorporation(bool corporation) = 0;
    virtual std::vector<BaseInfoField> BaseInfo() = 0;
    // Sets the fields with these codes, all or none; the labels are not read.
    virtual Problem SetBaseInfo(const std::vector<BaseInfoField>& fields) = 0;
    // False also when the number cannot be read; PersonalNumberProblem then says why.
    virtual bool HasPersonalNumber() = 0;
    virtual Problem PersonalNumberProblem() = 0;
    // Twelve digits; an empty text removes the number.
    virtual Problem SetPersonalNumber(const std::string& digits) = 0;

    // The number of the form that has the item; empty when none has.
    virtual std::string FormOfItem(int item) = 0;
    // Writes an item as its kind, whatever its length or state.
    virtual Problem SetItem(int item, const std::string& text) = 0;
    // Every item of the form that holds a value, committed or not, in the order of their numbers.
    virtual std::vector<ItemText> Items(const std::string& formNumber) = 0;
    // The forms whose edits wait to be saved: those of an open form, and those that a form could not save
    // as it closed. In the order of their numbers.
    virtual std::vector<FormEntry> UnsavedForms() = 0;
    // Writes every such form that can be written, as it stands; the others keep their edits.
    virtual void SaveForms() = 0;

    // For this process only: the answer to a version query, and the tax data's date as a serial day.
    virtual void SetVersionCase(int query, int versionCase) = 0;
    virtual void SetTaxDataDate(int serial) = 0;
};
