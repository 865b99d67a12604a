#include "engine/storage/Journal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::journal {
namespace {

constexpr std::string_view kMagic = "bellhop commit 1";

/// FNV-1a: cheap, and enough to tell a torn or damaged journal from a whole one.
uint64_t Checksum(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return hash;
}

/// The number in the first bytes of `bytes`, which hold enough of them.
template <class Number>
Number Load(std::string_view bytes) {
    char raw[sizeof(Number)];
    std::ranges::copy(bytes.substr(0, sizeof raw), raw);
    Number number;
    std::memcpy(&number, raw, sizeof raw);
    return number;
}

template <class Number>
void Put(std::string& out, Number number) {
    char raw[sizeof number];
    std::memcpy(raw, &number, sizeof number);
    out.append(raw, sizeof number);
}

/// Reads through a journal's bytes; every read past the end fails.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    template <class Number>
    bool Take(Number& number) {
        if (rest.size() < sizeof number) return false;
        number = Load<Number>(rest);
        rest.remove_prefix(sizeof number);
        return true;
    }

    bool Take(std::string& text, uint64_t size) {
        if (rest.size() < size) return false;
        text.assign(rest.substr(0, size));
        rest.remove_prefix(size);
        return true;
    }

    bool IsDone() const { return rest.empty(); }

private:
    std::string_view rest;
};

bool StaysInFolder(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string Encode(const Changes& changes) {
    std::string out(kMagic);
    Put(out, static_cast<uint32_t>(changes.size()));
    for (const auto& [name, bytes] : changes) {
        Put(out, static_cast<uint64_t>(name.size()));
        out += name;
        Put(out, static_cast<uint64_t>(bytes.size()));
        out += bytes;
    }
    Put(out, Checksum(out));
    return out;
}

std::optional<Changes> Decode(std::string_view bytes) {
    constexpr std::size_t kChecksumSize = sizeof(uint64_t);
    if (bytes.size() < kMagic.size() + kChecksumSize || !bytes.starts_with(kMagic)) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - kChecksumSize);
    if (Load<uint64_t>(bytes.substr(body.size())) != Checksum(body)) return std::nullopt;

    Reader reader(body.substr(kMagic.size()));
    uint32_t count = 0;
    if (!reader.Take(count)) return std::nullopt;
    Changes changes;
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t size = 0;
        std::string name, content;
        if (!reader.Take(size) || !reader.Take(name, size) || !StaysInFolder(name)) return std::nullopt;
        if (!reader.Take(size) || !reader.Take(content, size)) return std::nullopt;
        changes[std::move(name)] = std::move(content);
    }
    if (!reader.IsDone() || changes.size() != count) return std::nullopt;
    return changes;
}

}  // namespace engine::journal
