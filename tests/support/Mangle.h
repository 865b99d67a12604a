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
            switch (random() % 6) {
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
    std::minstd_rand random;
};
