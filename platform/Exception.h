#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace forms {

// Base of the failures the program lets reach the application's error display.
// Message() is the text shown to the user, whole even if it holds a NUL, and
// without a final full stop: the display adds one where the text needs it.
// A message may quote a text the user typed; the display then knows where it
// stands, to keep its direction apart from the message's and to shorten it.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    Exception(std::string_view before, std::string_view quoted, std::string_view after)
        : message_(std::string(before).append(quoted).append(after)), quoteAt_(before.size()), quoteLength_(quoted.size()) {}

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    // The user's text within Message(), empty when it quotes none.
    std::string_view Quoted() const noexcept { return std::string_view(message_).substr(quoteAt_, quoteLength_); }
    std::size_t QuoteAt() const noexcept { return quoteAt_; }

private:
    std::string message_;
    std::size_t quoteAt_ = 0;
    std::size_t quoteLength_ = 0;
};

// Raised when a text does not stand for a whole number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace forms
