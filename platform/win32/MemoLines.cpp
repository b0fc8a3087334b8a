/*
 * Asks the memo's window for its lines at each call, so nothing is cached and the answers follow
 * the current text and wrapping.
 */
#include "platform/win32/MemoLines.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/Native.h"

namespace forms {

int TMemoLines::Count() const {
    int count = static_cast<int>(SendMessageW(memo_, EM_GETLINECOUNT, 0, 0));
    // EM_LINELENGTH takes a character's index, not a line's number, hence EM_LINEINDEX first. For
    // "1\r\n3\r\n" the control counts 3 lines, the last of length 0, so the result is 2.
    const LRESULT lastStart = SendMessageW(memo_, EM_LINEINDEX, static_cast<WPARAM>(count - 1), 0);
    if (count > 0 && SendMessageW(memo_, EM_LINELENGTH, static_cast<WPARAM>(lastStart), 0) == 0) --count;
    return count;
}

std::string TMemoLines::operator[](int k) const {
    const LRESULT start = SendMessageW(memo_, EM_LINEINDEX, static_cast<WPARAM>(k), 0);
    // EM_LINEINDEX answers -1 for a line past the end.
    if (start < 0) return {};
    const auto length = static_cast<std::size_t>(SendMessageW(memo_, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
    std::wstring line(std::max<std::size_t>(length, 1), L'\0');  // EM_GETLINE reads the size from the first word
    line[0] = static_cast<wchar_t>(std::min<std::size_t>(line.size(), 0xFFFF));
    const LRESULT copied = SendMessageW(memo_, EM_GETLINE, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(line.data()));
    line.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
    return native::Utf8(line);
}

}  // namespace forms
