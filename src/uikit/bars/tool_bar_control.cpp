#include "uikit/bars/tool_bar_control.h"

#include "uikit/native/window_utils.h"
#include "util/system/resource_module.h"

namespace {

constexpr DWORD kDefaultStyle = TBSTYLE_TOOLTIPS | CCS_ADJUSTABLE;
constexpr int kSeparatorWidth = 2;
constexpr int kWidestToolTip = 300;

struct MaskedImage {
    MaskedImage(HMODULE module, ToolBarItem::Image ids)
        : bitmap(LoadBitmapA(module, MAKEINTRESOURCEA(ids.bitmap))),
          mask(LoadBitmapA(module, MAKEINTRESOURCEA(ids.mask))) {}
    bool IsLoaded() const { return bitmap && mask; }
    int AddTo(HIMAGELIST list) const { return ImageList_Add(list, bitmap.get(), mask.get()); }

    UniqueBitmap bitmap;
    UniqueBitmap mask;
};

}  // namespace

ToolBarControl::ToolBarControl(HWND parent, int controlId, HMODULE module, DWORD style, DWORD exStyle)
    : ControlBase(parent, controlId, "ToolBarControl", module) {
    SetStyles(WS_CHILD | (style ? style : kDefaultStyle), exStyle);
}

ToolBarControl::~ToolBarControl() = default;

bool ToolBarControl::Create(void* parameter) {
    const INITCOMMONCONTROLSEX bars{sizeof bars, ICC_BAR_CLASSES};
    InitCommonControlsEx(&bars);
    if (!CreateSubclassed(TOOLBARCLASSNAMEA, parameter)) return false;
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    const auto makeList = [this](UINT message) {
        UniqueImageList list(ImageList_Create(imageSize_.cx, imageSize_.cy, ILC_COLOR24 | ILC_MASK,
                                              /*cInitial=*/4, /*cGrow=*/2));
        Send(message, 0, reinterpret_cast<LPARAM>(list.get()));
        return list;
    };
    normalImages_ = makeList(TB_SETIMAGELIST);
    hotImages_ = makeList(TB_SETHOTIMAGELIST);
    disabledImages_ = makeList(TB_SETDISABLEDIMAGELIST);
    return true;
}

int ToolBarControl::AddImages(HMODULE module, const ToolBarItem& item) {
    const MaskedImage normal(module, item.normal);
    if (!normal.bitmap) return I_IMAGENONE;
    if (const MaskedImage disabled(module, item.disabled); disabled.IsLoaded()) {
        disabled.AddTo(disabledImages_.get());
    } else {
        ImageList_Add(disabledImages_.get(),
                      MakeDisabledBitmap(normal.bitmap.get(), RGB(255, 255, 255)).get(), normal.mask.get());
    }
    const MaskedImage hot(module, item.hot);
    (hot.IsLoaded() ? hot : normal).AddTo(hotImages_.get());
    return normal.AddTo(normalImages_.get());
}

TBBUTTON ToolBarControl::MakeButton(HMODULE module, const ToolBarItem& item, bool autoSize) {
    if (item.type == ToolBarItemType::Separator)
        return {.iBitmap = kSeparatorWidth, .fsState = TBSTATE_ENABLED, .fsStyle = BTNS_SEP};
    const int dropDown = item.type == ToolBarItemType::DropDown        ? BTNS_DROPDOWN
                         : item.type == ToolBarItemType::WholeDropDown ? BTNS_WHOLEDROPDOWN
                                                                       : 0;
    if (dropDown) Send(TB_SETEXTENDEDSTYLE, 0, Send(TB_GETEXTENDEDSTYLE) | TBSTYLE_EX_DRAWDDARROWS);
    return {.iBitmap = AddImages(module, item),
            .idCommand = item.command,
            .fsState = static_cast<BYTE>(item.state),
            .fsStyle = static_cast<BYTE>(dropDown | (autoSize ? BTNS_AUTOSIZE : 0)),
            .iString =
                IS_INTRESOURCE(item.text) ? AddStringById(module, LOWORD(item.text)) : AddString(item.text)};
}

void ToolBarControl::AddButtons(HMODULE module, std::span<const ToolBarItem> items, bool autoSize) {
    std::vector<TBBUTTON> buttons;
    for (const ToolBarItem& item : items)
        buttons.push_back(MakeButton(module ? module : Module(), item, autoSize));
    Send(TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
}

int ToolBarControl::ButtonCount() const { return Send(TB_BUTTONCOUNT); }

std::optional<int> ToolBarControl::GetButtonCommand(int index) const {
    TBBUTTON button{};
    if (!Send(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button)) || (button.fsStyle & BTNS_SEP))
        return std::nullopt;
    return button.idCommand;
}

std::vector<int> ToolBarControl::ButtonCommands() const {
    std::vector<int> commands;
    for (int index = 0, count = ButtonCount(); index < count; ++index) {
        if (const auto command = GetButtonCommand(index)) commands.push_back(*command);
    }
    return commands;
}

void ToolBarControl::EnableButton(int command, bool enable) { Send(TB_ENABLEBUTTON, command, enable); }

void ToolBarControl::SetButtonText(int command, std::string text) {
    TBBUTTONINFOA info{.cbSize = sizeof info, .dwMask = TBIF_TEXT, .pszText = text.data()};
    Send(TB_SETBUTTONINFOA, command, reinterpret_cast<LPARAM>(&info));
}

RECT ToolBarControl::GetButtonRect(int command) const {
    RECT rect{};
    Send(TB_GETRECT, command, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

SIZE ToolBarControl::GetButtonSize() const {
    const LRESULT size = Send(TB_GETBUTTONSIZE);
    return {LOWORD(size), HIWORD(size)};
}

void ToolBarControl::SetButtonSize(int width, int height) {
    Send(TB_SETBUTTONSIZE, 0, MAKELPARAM(width, height));
}

void ToolBarControl::AutoSize() { Send(TB_AUTOSIZE); }

int ToolBarControl::AddString(const char* text) {
    if (!text || !*text) return -1;
    // The control takes a list of texts, closed by an empty one.
    const std::string list = std::string(text) + '\0';
    return Send(TB_ADDSTRINGA, 0, reinterpret_cast<LPARAM>(list.c_str()));
}

int ToolBarControl::AddStringById(HMODULE module, int stringId) {
    return AddString(LoadModuleString(module, stringId).c_str());
}

void ToolBarControl::AddMenuItem(int command, const std::string& text, bool separator) {
    if (!menu_) menu_.reset(CreatePopupMenu());
    AppendMenuA(menu_.get(), separator ? MF_SEPARATOR : MF_STRING, command, text.c_str());
}

bool ToolBarControl::ShowMenu(HWND owner, const NMTOOLBARA& dropDown) {
    const UniqueMenu menu = std::move(menu_);
    const RECT button =
        MapRectBetweenWindows(dropDown.hdr.hwndFrom, HWND_DESKTOP, GetButtonRect(dropDown.iItem));
    return menu && TrackPopupMenu(menu.get(), TPM_LEFTBUTTON, button.left, button.bottom, /*nReserved=*/0,
                                  owner, /*prcRect=*/nullptr);
}

std::optional<LRESULT> ToolBarControl::ProcessWindowMessage(UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    const auto* const header = reinterpret_cast<const NMHDR*>(lParam);
    if (message != WM_NOTIFY || header->code != TTN_NEEDTEXTA) return std::nullopt;
    SendMessageA(header->hwndFrom, TTM_SETMAXTIPWIDTH, 0, kWidestToolTip);
    return 0;
}
