// One named cell of a form body: what it shows, and the interfaces through which the add-in reaches it.
#pragma once

#include <functional>
#include <vector>

#include "base/com_object.h"
#include "host/common/hosted_control.h"
#include "host/kit/body/cell_format.h"
#include "host/kit/body/markup.h"

namespace kit {

class BodyCell final : public ComObject<INPKitControl, INPKitComboBox, INPKitListCell> {
public:
    enum class Role { Label, Button, Edit, List, Mark };
    static constexpr int kNoEntry = -1;

    BodyCell(const layout::NamedCell& definition, HWND window);

    void Load(ControlSite& site);
    // Finds the stored value among the entries, which the add-in gives once the cell has the focus.
    void LoadSelection(ControlSite& site);

    const std::string& Name() const { return name_; }
    Role GetRole() const;
    bool CanTakeFocus() const;
    const CellFormat& Format() const { return format_; }
    // The text, and for a caption its tags.
    const Markup& Shown() const { return shown_; }
    bool IsTicked() const { return ticked_; }
    const std::vector<IKitDriver::Entry>& Entries() const { return entries_; }
    int Selection() const { return selection_; }

    bool active = true;
    bool stale = true;
    // Set while the cell may have input that is not stored yet.
    std::function<std::optional<Variant>()> pendingValue;

    HRESULT __stdcall GetName(BSTR* name) override;
    HRESULT __stdcall GetKind(ControlKind* kind) override;
    HRESULT __stdcall GetHWND(HWND* window) override;
    HRESULT __stdcall GetCurrentValue(VARIANT* value) override;

    HRESULT __stdcall GetCount(int* count) override;
    HRESULT __stdcall GetCurSel(int* position) override;
    HRESULT __stdcall SetCurSel(int position) override;
    HRESULT __stdcall GetItemData(int position, int* data) override;
    HRESULT __stdcall SetItemData(int position, int data) override;
    HRESULT __stdcall GetItemText(int position, BSTR* text) override;
    HRESULT __stdcall AddItem(BSTR text, int* position) override;
    HRESULT __stdcall Clear() override;
    HRESULT __stdcall Reserve(int /*count*/) override { return S_OK; }
    HRESULT __stdcall SetText(BSTR text) override;
    // The open list is always as long as its entries.
    HRESULT __stdcall SetVisibleRows(int /*rows*/) override { return S_OK; }

    HRESULT __stdcall SetOptionCount(int count) override;
    HRESULT __stdcall SetOption(int index, int glyph) override;

private:
    void* FindInterface(const IID& iid) override;
    ControlKind Kind() const;
    bool HasEntry(int position) const { return position >= 0 && position < std::ssize(entries_); }
    bool ShowsTick(const Variant& value) const;

    std::string name_;
    layout::CellKind kind_;
    std::wstring fixedText_;
    HWND window_;
    bool bound_ = false;
    CellFormat format_;
    Markup shown_;
    bool ticked_ = false;
    std::vector<int> glyphs_;
    std::vector<IKitDriver::Entry> entries_;
    int selection_ = kNoEntry;
};

}  // namespace kit
