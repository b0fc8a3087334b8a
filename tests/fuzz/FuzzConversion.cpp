// Any text: the conversion either refuses it with its message, or accepts it
// and the value read back from its decimal text is the same value.
#include "platform/Conversions.h"
#include "platform/Exception.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::int32_t value = 0;
    try {
        value = forms::TextToInteger(text);
    } catch (const forms::EConvertError& e) {
        if (e.Message() != "'" + std::string(text) + "' is not a valid integer value") std::abort();
        return 0;
    }
    if (forms::TextToInteger(std::to_string(value)) != value) std::abort();
    if (forms::DecimalText(forms::LowByte(value)) != std::to_string(static_cast<std::uint8_t>(value))) std::abort();
    return 0;
}
