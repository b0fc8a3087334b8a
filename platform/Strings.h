#pragma once

#include <string>
#include <utility>
#include <vector>

namespace forms {

// A read-only list of text lines, numbered from 0. Texts are UTF-8.
class TStrings {
public:
    virtual ~TStrings() = default;
    virtual int Count() const = 0;
    // Count() when it is at most `limit`, else limit + 1: a long list need not
    // be counted to the end to be known too long.
    virtual int CountUpTo(int limit) const {
        const int count = Count();
        return count > limit ? limit + 1 : count;
    }
    // The text of line k, without its line break. Precondition: 0 <= k < Count().
    virtual std::string operator[](int k) const = 0;
};

// Lines held in memory: what a program builds when no control holds them.
class TStringList final : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    int Count() const override { return static_cast<int>(lines_.size()); }
    std::string operator[](int k) const override { return lines_[static_cast<std::size_t>(k)]; }
    void Add(std::string line) { lines_.push_back(std::move(line)); }

private:
    std::vector<std::string> lines_;
};

}  // namespace forms
