#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"

namespace engine::json {
namespace {

using Document = nlohmann::ordered_json;

Document Parse(std::string_view text) {
    // Copying and printing a document recurse, so a file of nothing but brackets could exhaust the stack.
    constexpr int kMaxDepth = 64;
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kMaxDepth) throw DataError("the content is nested too deeply");
        return true;
    };
    try {
        return Document::parse(text, limitDepth);
    } catch (const Document::parse_error& error) {
        // The library's own message quotes the bytes it met, which may be binary or a secret.
        const std::string_view before = text.substr(0, error.byte);
        throw DataError(fmt::format("not valid JSON (line {})", std::count(before.begin(), before.end(), '\n') + 1));
    } catch (const Document::out_of_range&) {
        throw DataError("a number is too large");
    }
}

/// Fills a record from a parsed document, keeping track of where it is for the sake of its messages.
class Reader final : public FieldVisitor {
public:
    Reader(const Document& document, Strictness strictness) : isStrict(strictness == Strictness::Strict) {
        places.push_back({&document, "", {}});
    }

    void Run(RecordSlot record, std::string_view key) {
        if (!key.empty()) {
            BeginRecord();
            That(EnterField(key, false), key, "is missing");
        }
        rootDepth = places.size();
        record.ReadFrom(*this);
    }

private:
    struct Place {
        const Document* node;
        std::string step;
        std::vector<std::string_view> fieldsFound;
    };

    const Document& Node() const { return *places.back().node; }
    bool IsReading() const override { return true; }

    std::string Path() const override {
        std::string path;
        for (const Place& place : places) path += place.step;
        return path.starts_with('.') ? path.substr(1) : path;
    }

    void Value(int& value) override {
        That(Node().is_number_integer(), "", "must be a whole number");
        using Limits = std::numeric_limits<int>;
        const auto number = Node().get<double>();
        const double fitted = std::clamp<double>(number, Limits::min(), Limits::max());
        That(!isStrict || fitted == number, "", "is too large");
        value = static_cast<int>(fitted);
    }

    void Value(float& value) override {
        That(Node().is_number(), "", "must be a number");
        That(std::abs(Node().get<double>()) <= std::numeric_limits<float>::max(), "", "is too large");
        value = Node().get<float>();
    }

    void Value(bool& value) override {
        That(Node().is_boolean(), "", "must be true or false");
        value = Node().get<bool>();
    }

    void Value(std::string& value) override {
        That(Node().is_string(), "", "must be a text");
        value = Node().get<std::string>();
    }

    void BeginRecord() override { That(Node().is_object(), "", "must be an object"); }

    bool EnterField(std::string_view name, bool isRequired) override {
        const auto member = Node().find(std::string(name));
        if (member != Node().end()) places.back().fieldsFound.push_back(name);
        if (member == Node().end() || member->is_null()) {
            That(!isStrict || !isRequired, name, "is missing");
            return false;
        }
        places.push_back({&*member, fmt::format(".{}", name), {}});
        return true;
    }

    void EndRecord() override {
        const std::vector<std::string_view>& found = places.back().fieldsFound;
        if (!isStrict) {
            // Otherwise any object at all would pass as a record of defaults, and replace the real one.
            That(places.size() > rootDepth || !found.empty(), "", "has none of the record's fields");
            return;
        }
        for (const auto& member : Node().items()) {
            That(std::ranges::find(found, member.key()) != found.end(), member.key(), "is not a known field");
        }
    }

    std::size_t BeginList(std::size_t) override {
        That(Node().is_array(), "", "must be a list");
        return Node().size();
    }

    void EnterElement(std::size_t index) override {
        places.push_back({&Node()[index], fmt::format("[{}]", index), {}});
    }

    void EndList() override {}
    void Leave() override { places.pop_back(); }

    bool isStrict;
    std::vector<Place> places;
    std::size_t rootDepth = 1;
};

void Apply(Document& target, const Document& change, const std::string& path) {
    if (std::string_view(target.type_name()) != change.type_name()) {
        throw DataError(fmt::format("\"{}\" must be of type {}", path.empty() ? "{}" : path, target.type_name()));
    }
    if (!target.is_object()) {
        target = change;
        return;
    }
    for (const auto& member : change.items()) {
        const std::string memberPath = path.empty() ? member.key() : path + '.' + member.key();
        if (!target.contains(member.key())) throw DataError(fmt::format("\"{}\" is not a known field", memberPath));
        Apply(target[member.key()], member.value(), memberPath);
    }
}

}  // namespace

void Read(std::string_view text, RecordSlot record, Strictness strictness, std::string_view key) {
    const Document document = Parse(text);
    Reader(document, strictness).Run(record, key);
}

std::string Overlay(std::string_view defaults, std::string_view changes) {
    Document document = Parse(defaults);
    Apply(document, Parse(changes), "");
    return document.dump();
}

std::string Indent(std::string_view text) { return Parse(text).dump(2); }

}  // namespace engine::json
