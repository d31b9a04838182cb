/*
 * Turns a DIALOGEX resource into a DialogTemplate by walking it once, front to back, as 16-bit
 * words. The length of each text decides where the next field starts, so the reads must keep the
 * order of the format. A read beyond the end gives zeros and still advances, which lets the code
 * parse without checks and ask once, at the end, whether the resource was cut short.
 */
#include "host/kit/window/dialog_template.h"

#include <span>

#include "base/bstr.h"

namespace kit {
namespace {

constexpr WORD kExtendedSignature = 0xFFFF;
constexpr WORD kOrdinalMark = 0xFFFF;

// Past the end it reads zeros.
class Reader {
public:
    explicit Reader(std::span<const WORD> words) : words_(words) {}

    WORD Word() { return next_++ < words_.size() ? words_[next_ - 1] : 0; }
    DWORD Dword() {
        // Read in a statement of its own: the operands of | may be evaluated in either order, and
        // the low word comes first.
        const DWORD low = Word();
        return low | DWORD{Word()} << 16;
    }
    RECT Rect() {
        // short keeps the sign, so 0xFFFF reads as -1 and not as 65535.
        const short x = Word(), y = Word(), width = Word(), height = Word();
        return {x, y, x + width, y + height};
    }
    // An ordinal in a text's place reads as the empty text.
    std::wstring Text() {
        std::wstring text;
        WORD unit = Word();
        if (unit == kOrdinalMark) {
            Word();
            return text;
        }
        for (; unit != 0; unit = Word()) text += static_cast<wchar_t>(unit);
        return text;
    }
    void Skip(std::size_t words) { next_ += words; }
    // Counted from the start of the resource: position 37 moves to 38, and 38 stays.
    void AlignToDword() { next_ += next_ % 2; }
    bool Overran() const { return next_ > words_.size(); }

private:
    std::span<const WORD> words_;
    std::size_t next_ = 0;
};

// Split before converting: the second byte of a Japanese character can be that of "|".
std::vector<std::string> SplitTitle(std::wstring_view title) {
    std::vector<std::string> parts;
    // With <= even an empty title gives one part, which front() in ReadItem relies on. "OK|" gives
    // "OK" and an empty part.
    for (std::size_t start = 0; start <= title.size();) {
        const std::size_t end = std::min(title.find(L'|', start), title.size());
        parts.push_back(ToAnsi(title.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

DialogTemplate::Item ReadItem(Reader& reader, HMODULE module) {
    DialogTemplate::Item item{};
    reader.AlignToDword();
    reader.Skip(4);  // help id, extended style
    item.control.style = reader.Dword();
    item.rect = reader.Rect();
    item.control.id = reader.Dword();
    item.className = ToAnsi(reader.Text());
    const std::vector<std::string> title = SplitTitle(reader.Text());
    item.control.name = title.front();
    item.control.properties.assign(title.begin() + 1, title.end());
    item.control.module = module;
    // The count is in bytes: 3 bytes take 2 words.
    reader.Skip((reader.Word() + 1) / 2);  // creation data
    return item;
}

}  // namespace

std::optional<DialogTemplate> LoadDialogTemplate(HMODULE module, int dialogId) {
    const HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(dialogId), RT_DIALOG);
    if (!resource) return std::nullopt;
    Reader reader({static_cast<const WORD*>(LockResource(LoadResource(module, resource))),
                   SizeofResource(module, resource) / sizeof(WORD)});
    reader.Skip(1);  // version
    if (reader.Word() != kExtendedSignature) return std::nullopt;
    reader.Skip(4);  // help id, extended style
    const DWORD style = reader.Dword();
    const int count = reader.Word();

    DialogTemplate dialog;
    const RECT rect = reader.Rect();
    dialog.size = {rect.right - rect.left, rect.bottom - rect.top};
    reader.Text();  // menu
    reader.Text();  // class
    dialog.caption = reader.Text();
    // Without DS_SETFONT the resource has no font fields, and the defaults of DialogTemplate stay.
    if (style & DS_SETFONT) {
        dialog.fontPoints = reader.Word();
        reader.Skip(2);  // weight, italic and character set
        dialog.fontName = reader.Text();
    }
    for (int i = 0; i < count; ++i) dialog.items.push_back(ReadItem(reader, module));
    if (reader.Overran()) return std::nullopt;
    return dialog;
}

}  // namespace kit
