#pragma once

#include <map>
#include <string>

#include "playtest/Bot.h"

namespace playtest {

/// A story played by the bot from a closed program: `bellhop-playtest run NAME`.
struct Scenario {
    std::string summary;
    void (*play)(Bot&);
};

/// How to get to a scene at its fullest, for `monkey SCENE` and `bench SCENE`.
struct Stage {
    /// Leaves a well-advanced save in the bot's data folder, and the program closed. May be null.
    void (*prepare)(Bot&) = nullptr;
    /// Lets the freshly entered scene fill up before it is measured. May be null.
    void (*warmUp)(Bot&) = nullptr;
    /// Plays the measured half minute or so. When null, the bot stands and watches.
    void (*tour)(Bot&) = nullptr;
};

/// A measurement that isn't about a scene: `bellhop-playtest bench NAME [--size N]`. It returns its line of JSON.
struct Benchmark {
    /// `size`, when it isn't 0, says how large to make what is measured.
    std::string (*measure)(Bot&, int size);
};

template <class Entry>
std::map<std::string, Entry>& Registered() {
    static std::map<std::string, Entry> entries;
    return entries;
}

/// Declared at namespace scope: `const Register<Scenario> kFirstStart("first-start", {"what it shows", Play});`
template <class Entry>
struct Register {
    Register(std::string name, Entry entry) { Registered<Entry>().emplace(std::move(name), std::move(entry)); }
};

}  // namespace playtest
