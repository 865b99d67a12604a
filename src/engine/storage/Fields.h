#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Lists the stored fields of a record, once, under their own names. That makes it usable in save files, data tables
/// and settings:
///
///     struct RoomProfile {
///         int price = 0;
///         std::vector<float> factors;
///         ENGINE_FIELDS(price, factors)
///
///         // Optional: what a table's rows must satisfy.
///         void Check(engine::FieldVisitor& check) const { check.That(price > 0, "price", "must be above 0"); }
///     };
///
/// A field is an int, float, bool, string, enum, record, Vec2 or Vec3 (as `[x, y, z]`), or a vector or optional of
/// those. Only an optional may be left out of a table.
#define ENGINE_FIELDS(...) \
    void Fields(::engine::FieldVisitor& visitor) { visitor.Each(#__VA_ARGS__, __VA_ARGS__); }

/// Stores an enum by name rather than by number. Goes after the enum, in its namespace:
/// `ENGINE_ENUM_NAMES(Prize, Cash, Gem, Ticket)`.
#define ENGINE_ENUM_NAMES(Enum, ...)                 \
    inline ::engine::EnumNames<Enum> NamesOf(Enum) { \
        using enum Enum;                             \
        return {#__VA_ARGS__, {__VA_ARGS__}};        \
    }

namespace engine {

/// A file's content is not what it should be. The message says where and why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Enum>
struct EnumNames {
    std::string_view names;  ///< Separated by commas.
    std::vector<Enum> values;
};

/// Walks the fields of a record to read or write them, so that no record has to know the file format.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    /// One field, for a `Fields` written by hand because a stored name is not the member's name.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!EnterField(name, true)) return;
        Visit(value);
        Leave();
    }

    template <class T>
    void operator()(std::string_view name, std::optional<T>& value) {
        if ((!IsReading() && !value) || !EnterField(name, false)) return;
        Visit(value ? *value : value.emplace());
        Leave();
    }

    template <class... T>
    void Each(std::string_view names, T&... values) {
        ((*this)(TakeName(names), values), ...);
    }

    /// For a record's `Check`: refuses the file unless `holds`.
    void That(bool holds, std::string_view field, std::string_view demand);

    template <class T>
    void Visit(T& value) {
        if constexpr (requires { value.Fields(*this); }) {
            BeginRecord();
            value.Fields(*this);
            EndRecord();
            if constexpr (requires { value.Check(*this); }) {
                if (IsReading()) value.Check(*this);
            }
        } else if constexpr (requires { NamesOf(value); }) {
            VisitNamed(value);
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Value(number);
            if (IsReading()) value = static_cast<T>(number);
        } else if constexpr (requires { T::length(); }) {
            const auto length = static_cast<std::size_t>(T::length());
            That(BeginList(length) == length, "", "has the wrong number of coordinates");
            VisitElements(&value[0], length);
        } else {
            Value(value);
        }
    }

    template <class T>
    void Visit(std::vector<T>& list) {
        const std::size_t size = BeginList(list.size());
        if (IsReading()) list = std::vector<T>(size);
        VisitElements(list.data(), size);
    }

protected:
    virtual bool IsReading() const = 0;
    /// The place being visited, like `zones[2].price`.
    virtual std::string Path() const { return {}; }

    virtual void Value(int& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(bool& value) = 0;
    virtual void Value(std::string& value) = 0;

    virtual void BeginRecord() = 0;
    /// False when the field is absent and keeps its default.
    virtual bool EnterField(std::string_view name, bool isRequired) = 0;
    virtual void EndRecord() = 0;

    /// Returns the number of elements to visit.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void EndList() = 0;

    /// Ends a field or an element.
    virtual void Leave() = 0;

private:
    /// Removes the first name from a list separated by commas.
    static std::string_view TakeName(std::string_view& names);
    std::size_t VisitChoice(std::string_view names, std::size_t chosen);

    template <class T>
    void VisitElements(T* elements, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            EnterElement(i);
            Visit(elements[i]);
            Leave();
        }
        EndList();
    }

    template <class Enum>
    void VisitNamed(Enum& value) {
        const EnumNames<Enum> named = NamesOf(value);
        std::size_t chosen = 0;
        while (chosen < named.values.size() && named.values[chosen] != value) ++chosen;
        chosen = VisitChoice(named.names, chosen);
        if (IsReading()) value = named.values[chosen];
    }
};

/// A record to be written, with its type erased so that the formats stay out of headers.
class RecordView {
public:
    template <class T>
    RecordView(const T& record)  // NOLINT(google-explicit-constructor)
        : record(&record), visit([](const void* erased, FieldVisitor& writer) {
              // One `Fields` serves both directions; a writer changes nothing.
              writer.Visit(*const_cast<T*>(static_cast<const T*>(erased)));
          }) {}

    void WriteTo(FieldVisitor& writer) const { visit(record, writer); }

private:
    const void* record;
    void (*visit)(const void*, FieldVisitor&);
};

/// A record to be read. It is replaced whole, or left as it was when the reading fails.
class RecordSlot {
public:
    template <class T>
    requires(!std::is_same_v<std::remove_const_t<T>, RecordSlot>)
        RecordSlot(T& record)  // NOLINT(google-explicit-constructor)
        : record(&record), visit([](void* erased, FieldVisitor& reader) {
              T read{};
              reader.Visit(read);
              *static_cast<T*>(erased) = std::move(read);
          }) {}

    void ReadFrom(FieldVisitor& reader) const { visit(record, reader); }

private:
    void* record;
    void (*visit)(void*, FieldVisitor&);
};

}  // namespace engine
