// Push buttons, check boxes and radio buttons. Each raises Event::Click.
#pragma once

#include <algorithm>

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

// How wide a check box or a radio button must be to show its mark and its whole text in its font.
int MarkAndTextWidth(HWND button);

template <class Interface>
class CheckableButton : public ColoredControl<Interface> {
public:
    HRESULT __stdcall GetCheck(int* checked) override { return Answer(checked, IsChecked()); }
    HRESULT __stdcall Check() override { return Mark(BST_CHECKED); }
    HRESULT __stdcall Uncheck() override { return Mark(BST_UNCHECKED); }
    std::string Read() const override { return IsChecked() ? "1" : "0"; }
    // The mark keeps its size at every zoom while the text and the layout's units shrink, so at a small zoom
    // the layout's width leaves too little for the text: the button is then as wide as its text needs.
    void Place(const RECT& rect) override {
        RECT wide = rect;
        wide.right = std::max(wide.right, wide.left + MarkAndTextWidth(this->Window()));
        StandardControl::Place(wide);
    }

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
