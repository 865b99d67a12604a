#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

/// Damages sound input a little, the way a torn write, a bad disk or a hostile hand would: a few bytes replaced,
/// dropped or added, mostly by ones that mean something to a parser. The same salt always gives the same damage,
/// unless --gtest_shuffle and --gtest_random_seed ask for another search.
class Mangler {
public:
    explicit Mangler(unsigned salt = 1) : random(salt + 7919u * testing::UnitTest::GetInstance()->random_seed()) {}

    std::string operator()(std::string text) {
        constexpr std::string_view kTelling = "{}[]\":,\\-0189.eE+ \nntf\xff\xc3\x80";
        if (text.empty()) text = "{}";
        for (auto edits = 1 + random() % 4; edits > 0 && !text.empty(); --edits) {
            const std::size_t at = random() % text.size();
            const char byte = random() % 2 ? kTelling[random() % kTelling.size()] : static_cast<char>(random());
            switch (random() % 8) {
                case 6:
                case 7: ReplaceNumber(text, at); break;
                case 0: text.erase(at, 1 + random() % 8); break;
                case 1: text.insert(at, 1 + random() % 3, byte); break;
                case 2: text.resize(at); break;
                case 3: text.insert(at, text.substr(random() % text.size(), random() % 16)); break;
                default: text[at] = byte; break;
            }
        }
        return text;
    }

    unsigned Next() { return random(); }

private:
    /// The number at or after `at`, if any, becomes one at an edge: counts, levels and indices that no table has.
    void ReplaceNumber(std::string& text, std::size_t at) {
        constexpr std::string_view kEdges[] = {"-1", "0", "1", "99", "100000", "2147483647", "-2147483648", "1e9"};
        const std::size_t first = text.find_first_of("0123456789", at);
        if (first == std::string::npos) return;
        std::size_t begin = first;
        if (begin > 0 && text[begin - 1] == '-') --begin;
        const std::size_t end = text.find_first_not_of("0123456789.eE+-", first);
        text.replace(begin, (end == std::string::npos ? text.size() : end) - begin,
                     kEdges[random() % std::size(kEdges)]);
    }

    std::minstd_rand random;
};
