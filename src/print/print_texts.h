// Texts that more than one part of the print framework uses.
#pragma once

#include <string>

inline constexpr char kPrintCaption[] = "印刷";
inline constexpr char kPreviewCaption[] = "印刷プレビュー";
inline constexpr char kNothingToPreviewText[] = "プレビューに表示できるものはありませんでした。";

// The registered message that tells the preview window that a rendering has ended.
inline constexpr char kResetPageButtonsMessage[] = "ResetPageMovingButtons";

inline std::string PrinterUnreachableText(const std::string& printer) {
    return "プリンター \"" + printer +
           "\" に接続できませんでした。\nコンピューターやプリンターの接続を確認してください。";
}
