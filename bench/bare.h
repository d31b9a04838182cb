// The same work in bare Win32, which the add-in and its host are measured against.
#pragma once

#include "base/handles.h"
#include "tests/support/pdf_reader.h"

// A child window that fills its parent and paints that many ruled text cells.
UniqueWindow OpenBareWindow(HWND parent, int cellCount);

// Spools the page's lines and texts to the default printer.
bool PrintBare(const PdfPage& page);
