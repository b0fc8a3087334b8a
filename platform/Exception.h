#pragma once

#include <exception>
#include <string>
#include <utility>

namespace forms {

// Base of the failures the program lets reach the application's error display.
// Message() is the text shown to the user, whole even if it holds a NUL, and
// without a final full stop: the display adds one where the text needs it.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Raised when a text does not stand for a whole number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace forms
