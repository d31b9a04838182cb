// The one-line editors for texts, numbers and dates.
#pragma once

#include <cfloat>

#include "base/variant.h"
#include "host/kit/controls/standard_control.h"

namespace kit {

class Editor : public StandardControl {
public:
    HRESULT __stdcall GetCurrentValue(VARIANT* value) override;
    bool HandleKey(int key, bool shift) override;
    bool EndEdit() override { return Store(/*key=*/0); }
    void OnCommand(int code) override;

protected:
    Shape ShapeFor(DWORD resourceStyle) const override;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Whether the editor may hold this text while it is typed; any other is taken back at once.
    virtual bool Accepts(const std::wstring& text) const = 0;
    // Empty for an unreadable text.
    virtual Variant Value() const = 0;

    const std::wstring& Text() const { return text_; }
    // Raises no event.
    HRESULT Show(std::wstring text);
    // As if the user had typed it.
    void Type(std::wstring text);

private:
    bool Store(int key);
    void OnEdited();

    std::wstring text_;
    bool modified_ = false;
};

class TextEdit : public ControlOfKind<INPKitTextEdit, Editor> {
public:
    HRESULT __stdcall SetMaxLength(int bytes) override { return Answer(&maxBytes_, bytes); }
    HRESULT __stdcall SetText(BSTR text) override;
    HRESULT __stdcall GetText(BSTR* text) override { return AnswerText(text, Text()); }

private:
    bool Accepts(const std::wstring& text) const override;
    Variant Value() const override { return Variant(ToAnsi(Text())); }

    int maxBytes_ = 0;
};

// The arrow keys step by the small step and the page keys by the large one.
class NumberEdit : public ControlOfKind<INPKitNumberEdit, Editor> {
public:
    HRESULT __stdcall GetValue(double* value) override;
    HRESULT __stdcall SetValue(double value) override;
    HRESULT __stdcall SetRange(double minimum, double maximum) override;
    HRESULT __stdcall SetSteps(double smallStep, double largeStep) override;
    HRESULT __stdcall SetDigits(int integerDigits) override { return Answer(&digits_, integerDigits); }
    HRESULT __stdcall SetDecimals(int decimals) override;
    HRESULT __stdcall SetDisplayOption(int option) override;
    bool HandleKey(int key, bool shift) override;

private:
    Shape ShapeFor(DWORD resourceStyle) const override;
    void OnCreated(const ControlTemplate& layout) override;
    bool Accepts(const std::wstring& text) const override;
    Variant Value() const override;
    std::wstring Written(double value) const;
    HRESULT Rewrite();

    std::optional<double> given_;  // decimals may be set after the value, which must not lose them
    std::wstring givenText_;
    double minimum_ = 0;
    double maximum_ = DBL_MAX;
    double smallStep_ = 1;
    double largeStep_ = 10;
    int digits_ = 9;
    int decimals_ = 0;
    bool grouped_ = false;
};

// Written as 2017/04/01.
class DateEdit : public ControlOfKind<INPKitDateEdit, Editor> {
public:
    HRESULT __stdcall GetValue(int* serial) override;
    HRESULT __stdcall SetValue(int serial) override;
    HRESULT __stdcall SetOption(int /*option*/) override { return S_OK; }

private:
    void OnCreated(const ControlTemplate& layout) override;
    bool Accepts(const std::wstring& text) const override;
    Variant Value() const override;
};

}  // namespace kit
