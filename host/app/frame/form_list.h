// The list of forms at the frame's left. A click or Enter sends the frame that form's menu command.
#pragma once

#include <span>

#include "host/common/company.h"

namespace app {

class FormList {
public:
    static constexpr int kWidth = 236;

    FormList(HWND frame, HFONT font, std::span<const FormEntry> forms);

    HWND Window() const { return list_; }
    void Place(int height);
    void Select(size_t index);
    void Unselect();
    void Draw(const DRAWITEMSTRUCT& item) const;

private:
    // Draws the entry, or with DT_CALCRECT only measures it; answers its height.
    int DrawEntry(HDC dc, const FormEntry& form, RECT rect, UINT flags) const;
    void Wrap();

    std::span<const FormEntry> forms_;
    HFONT font_;
    HWND list_;
};

}  // namespace app
