// The controls that only show something.
#pragma once

#include "base/handles.h"
#include "host/kit/controls/standard_control.h"

namespace kit {

class Label : public ColoredControl<INPKitLabel> {
public:
    HRESULT __stdcall SetText(BSTR text) override { return ShowText(text); }
    HRESULT __stdcall SetValue(int percent) override;
    void SetScale(int zoomPercent, HFONT font) override;
    bool TakesFocus() const override { return false; }

private:
    Shape ShapeFor(DWORD resourceStyle) const override;
    void ApplyFont();

    int percent_ = 100;
    HFONT dialogFont_ = nullptr;
    UniqueFont font_;
};

class GroupBox : public StandardControl {
public:
    bool TakesFocus() const override { return false; }

private:
    Shape ShapeFor(DWORD /*resourceStyle*/) const override { return {L"BUTTON", BS_GROUPBOX, 0, true}; }
};

class Picture : public ControlOfKind<INPKitPicture> {
public:
    HRESULT __stdcall SetBitmap(HBITMAP bitmap) override;
    bool TakesFocus() const override { return false; }
    void OnDrawItem(const DRAWITEMSTRUCT& item) override;

private:
    Shape ShapeFor(DWORD /*resourceStyle*/) const override { return {L"STATIC", SS_OWNERDRAW}; }

    HBITMAP bitmap_ = nullptr;
};

// With seeThrough, the colour of the bitmap's first pixel is not drawn.
void DrawBitmapCentred(HDC dc, const RECT& rect, HBITMAP bitmap, bool seeThrough);

}  // namespace kit
