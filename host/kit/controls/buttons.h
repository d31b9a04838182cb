// Push buttons, check boxes and radio buttons. Each raises Event::Click.
#pragma once

#include "host/kit/controls/standard_control.h"

namespace kit {

class PushButton : public ControlOfKind<INPKitStaticText> {
public:
    HRESULT __stdcall SetText(BSTR text) override { return ShowText(text); }
    HRESULT __stdcall SetBitmap(HBITMAP bitmap, int state) override;
    HRESULT __stdcall SetOption(int /*option*/, int /*value*/) override { return S_OK; }
    bool HandleKey(int key, bool shift) override;
    void OnCommand(int code) override;
    void OnDrawItem(const DRAWITEMSTRUCT& item) override;

    bool IsDefault() const { return (StyleOf(Window()) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

private:
    Shape ShapeFor(DWORD resourceStyle) const override;

    HBITMAP normal_ = nullptr;
    HBITMAP disabled_ = nullptr;
};

template <class Interface>
class CheckableButton : public ColoredControl<Interface> {
public:
    HRESULT __stdcall GetCheck(int* checked) override { return Answer(checked, IsChecked()); }
    HRESULT __stdcall Check() override { return Mark(BST_CHECKED); }
    HRESULT __stdcall Uncheck() override { return Mark(BST_UNCHECKED); }
    std::string Read() const override { return IsChecked() ? "1" : "0"; }

protected:
    bool IsChecked() const { return this->Send(BM_GETCHECK) == BST_CHECKED; }

private:
    HRESULT Mark(int state) {
        this->Send(BM_SETCHECK, state);
        return S_OK;
    }
};

class CheckBox : public CheckableButton<INPKitCheckBox> {
public:
    void OnCommand(int code) override;

private:
    Shape ShapeFor(DWORD resourceStyle) const override;
};

// A group runs from one control with WS_GROUP to the next.
class RadioButton : public CheckableButton<INPKitRadioButton> {
public:
    HRESULT __stdcall Check() override;
    bool HandleKey(int key, bool shift) override;
    void OnCommand(int code) override;

private:
    Shape ShapeFor(DWORD resourceStyle) const override;
    // The others of its group, from the next one round to the previous one.
    std::vector<HWND> Others() const;
};

}  // namespace kit
