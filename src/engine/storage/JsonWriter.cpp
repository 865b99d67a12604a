#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iterator>

#include "engine/storage/Json.h"

namespace engine::json {
namespace {

/// The length of the well-formed multi-byte UTF-8 sequence that `text` starts with, or 0.
std::size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size()) return 0;
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3Fu);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kSmallest[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

/// Appends text as the fields go by. Building a document first would cost twenty times as much, and a pad being paid
/// saves forty times a second.
class Writer final : public FieldVisitor {
public:
    std::string Run(RecordView record, std::string_view key) {
        text.reserve(8192);
        if (!key.empty()) {
            BeginRecord();
            EnterField(key, true);
        }
        record.WriteTo(*this);
        if (!key.empty()) EndRecord();
        return std::move(text);
    }

private:
    bool IsReading() const override { return false; }

    void Value(int& value) override { Number(value); }
    void Value(float& value) override { Number(std::isfinite(value) ? value : 0.0f); }
    void Value(bool& value) override { text += value ? "true" : "false"; }

    void Value(std::string& value) override {
        text += '"';
        for (std::string_view rest = value; !rest.empty();) rest.remove_prefix(Character(rest));
        text += '"';
    }

    void BeginRecord() override { text += '{'; }
    void EndRecord() override { Close('}'); }

    bool EnterField(std::string_view name, bool) override {
        text += '"';
        text += name;
        text += "\":";
        return true;
    }

    std::size_t BeginList(std::size_t size) override {
        text += '[';
        return size;
    }

    void EnterElement(std::size_t) override {}
    void EndList() override { Close(']'); }
    void Leave() override { text += ','; }

    void Close(char bracket) {
        if (text.back() == ',') text.pop_back();
        text += bracket;
    }

    template <class T>
    void Number(T value) {
        char digits[32];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
    }

    /// Appends the first character of `rest` and returns the bytes it took.
    std::size_t Character(std::string_view rest) {
        const auto byte = static_cast<unsigned char>(rest[0]);
        if (byte < 0x20 || byte == '"' || byte == '\\') {
            text += fmt::format("\\u{:04x}", byte);
            return 1;
        }
        const std::size_t length = byte < 0x80 ? 1 : SequenceLength(rest);
        // One broken character in a typed name must not make the whole file unreadable.
        text += length > 0 ? rest.substr(0, length) : "\\ufffd";
        return length > 0 ? length : 1;
    }

    std::string text;
};

}  // namespace

std::string Write(RecordView record, std::string_view key) { return Writer().Run(record, key); }

}  // namespace engine::json
