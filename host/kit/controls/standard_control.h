// What the kit's controls that stand on a Windows control have in common.
#pragma once

#include <optional>

#include "base/bstr.h"
#include "base/com_object.h"
#include "base/guard.h"
#include "host/common/hosted_control.h"
#include "host/kit/subclass.h"

namespace kit {

class StandardControl : public ComObject<IHostedControl, INPKitControl, INPKitEnable>, public Subclass {
public:
    HWND Create(ControlSite& site, HWND parent, const ControlTemplate& layout) final;
    void SetScale(int zoomPercent, HFONT font) override;

    HRESULT __stdcall GetName(BSTR* name) override;
    HRESULT __stdcall GetKind(ControlKind* kind) override;
    HRESULT __stdcall GetHWND(HWND* window) override;
    HRESULT __stdcall GetCurrentValue(VARIANT* /*value*/) override { return S_FALSE; }
    HRESULT __stdcall Enable(int enable) override;

    virtual void Place(const RECT& rect) { PlaceWindow(Window(), rect); }
    virtual bool TakesFocus() const { return true; }
    // What the control shows.
    virtual std::string Read() const { return ToAnsi(WindowText(Window())); }
    // The letter behind "&" in its caption, in capitals; 0 when it has none.
    virtual wchar_t Mnemonic() const;

    // What the Windows control tells its parent.
    virtual void OnCommand(int /*code*/) {}
    virtual LRESULT OnNotify(const NMHDR& /*header*/) { return 0; }
    virtual void OnDrawItem(const DRAWITEMSTRUCT& /*item*/) {}

    // Without a back colour of its own a control takes that of what lies behind it.
    std::optional<COLORREF> BackColor() const { return backColor_; }
    std::optional<COLORREF> TextColor() const { return textColor_; }

protected:
    struct Shape {
        const wchar_t* windowClass;
        DWORD style;
        DWORD exStyle = 0;
        bool captioned = false;  // the first property is its text
    };
    virtual Shape ShapeFor(DWORD resourceStyle) const = 0;
    virtual void OnCreated(const ControlTemplate& /*layout*/) {}
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    const std::string& Name() const { return name_; }
    // Only while Window() is not null; a handler may end the window.
    ControlSite& Site() const { return *site_; }
    int Raise(int eventCode) const { return Window() ? site_->RaiseEvent(name_, eventCode) : 0; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(Window(), message, wParam, lParam);
    }
    HRESULT ShowText(const wchar_t* text);
    HRESULT Repaint();

    std::optional<COLORREF> backColor_;
    std::optional<COLORREF> textColor_;

private:
    ControlSite* site_ = nullptr;
    std::string name_;
};

// Adds the interface of the control's own kind.
template <class Interface, class Base = StandardControl>
class ControlOfKind : public Base, public Interface {
public:
    HRESULT __stdcall QueryInterface(REFIID iid, void** out) final { return Base::QueryInterface(iid, out); }
    ULONG __stdcall AddRef() final { return Base::AddRef(); }
    ULONG __stdcall Release() final { return Base::Release(); }

protected:
    void* FindInterface(const IID& iid) override {
        return iid == Interface::kIid ? static_cast<Interface*>(this) : Base::FindInterface(iid);
    }
};

// The same for an interface that derives from INPKitColored.
template <class Interface>
class ColoredControl : public ControlOfKind<Interface> {
public:
    HRESULT __stdcall SetBackColor(COLORREF color) override {
        this->backColor_ = color;
        return this->Repaint();
    }
    HRESULT __stdcall SetTextColor(COLORREF color) override {
        this->textColor_ = color;
        return this->Repaint();
    }
};

// Fills an out argument.
template <class Value>
HRESULT Answer(Value* out, std::type_identity_t<Value> value) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

template <class Text>
HRESULT AnswerText(BSTR* out, const Text& text) {
    return out ? GuardResult([&] { return Answer(out, Bstr(text).Detach()); }) : E_POINTER;
}

}  // namespace kit
