// The object by which the kit and a window name a control to each other.
#pragma once

#include "host/kit/controls/standard_control.h"

namespace kit {

// The four values are independent: setting one leaves the others, and nothing here checks that a
// control of that name exists.
class EventArgs : public ComObject<INPKitEventArgs> {
public:
    explicit EventArgs(std::string name = {}) : name_(std::move(name)) {}

    HRESULT __stdcall SetName(BSTR name) override {
        // Converting and storing text allocates and can throw, which must not cross a COM call;
        // the integer setters just copy a number.
        return GuardResult([&] { return Answer(&name_, ToAnsi(name)); });
    }
    HRESULT __stdcall SetIndex(int index) override { return Answer(&index_, index); }
    HRESULT __stdcall SetRow(int row) override { return Answer(&row_, row); }
    HRESULT __stdcall SetColumn(int column) override { return Answer(&column_, column); }
    HRESULT __stdcall GetName(BSTR* name) override { return AnswerText(name, name_); }
    HRESULT __stdcall GetIndex(int* index) override { return Answer(index, index_); }
    HRESULT __stdcall GetRow(int* row) override { return Answer(row, row_); }
    HRESULT __stdcall GetColumn(int* column) override { return Answer(column, column_); }

private:
    std::string name_;
    // Stays -1 until set, so that an unset number differs from 0.
    int index_ = -1;
    int row_ = -1;
    int column_ = -1;
};

// args may be null: GetName is then skipped and the Bstr stays unfilled.
inline std::string NameOf(INPKitEventArgs* args) {
    Bstr name;
    if (args) args->GetName(name.Put());
    return name.Text();
}

}  // namespace kit
