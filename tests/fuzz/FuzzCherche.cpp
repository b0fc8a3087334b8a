// Any input, cut into lines at '\n': every line but the last is the list, the
// last is the value. The command either fails with a message, or returns two
// positions that hold the value searched, in order, within the list.
#include "window/model/Cherche.h"
#include "platform/Conversions.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines{""};
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += static_cast<char>(data[i]);
        }
    }
    const std::string x = lines.back();
    lines.pop_back();
    const forms::TStringList list(lines);

    vesk::Resultat r;
    try {
        r = vesk::Effectue(list, x);
    } catch (const forms::Exception& e) {
        if (e.Message().empty()) std::abort();
        return 0;
    }
    const int de = r.De;
    const int a = r.A;
    if ((de == 0) != (a == 0) || de > a || a > list.Count()) std::abort();
    const auto wanted = forms::LowByte(forms::TextToInteger(x));
    for (int p = de; p >= 1 && p <= a; ++p) {
        if (forms::LowByte(forms::TextToInteger(list[p - 1])) != wanted) std::abort();
    }
    return 0;
}
