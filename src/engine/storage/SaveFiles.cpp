#include "engine/storage/SaveFiles.h"

#include <new>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

std::string GoodCopyOf(const std::string& path) { return path + ".good"; }

/// A save file longer than this is damaged, and is set aside unread. The largest record the game makes, a player with
/// every zone, room and skin, takes some 10 KB: a thousandfold margin for the lists to grow, while the memory that
/// reading this much takes stays small.
constexpr std::size_t kLargestSave = 16 << 20;

/// Runs `action` and returns why it failed, or nothing.
template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
        return {};
    } catch (const DataError& error) {
        return error.what();
    } catch (const std::system_error& error) {
        return error.what();
    } catch (const std::bad_alloc&) {
        return "out of memory";
    }
}

/// Runs an action that writes to the disk, and logs its failure.
template <class Action>
bool TrySaving(Action action) {
    const std::string failure = FailureOf(action);
    if (!failure.empty()) log::Error("Error saving data: {}", failure);
    return failure.empty();
}

}  // namespace

ReadReport SaveFiles::Read(std::string_view name, std::string_view key, RecordSlot record) {
    using Source = ReadReport::Source;
    const std::string path = PathOf(name);
    if (!files::Exists(path)) return {};

    const auto read = [&](std::string_view text) { json::Read(text, record, json::Strictness::Lenient, key); };
    ReadReport report{.source = Source::Encrypted};
    std::string bytes;
    report.decryptError = FailureOf([&] { read(cipher.Open(bytes = files::Read(path, kLargestSave))); });
    if (!report.decryptError.empty()) {
        report.source = Source::Plain;
        report.readError = Cipher::LooksSealed(bytes) ? report.decryptError
                                                      : FailureOf([&] { read(files::Read(path, kLargestSave)); });
    }
    if (!report.readError.empty()) {
        Recover(path, key, record, report);
        return report;
    }

    if (report.source == Source::Plain) report.wasSavedAgain = TrySaving([&] { Store(path, cipher.Seal(bytes)); });
    if (report.source == Source::Encrypted) contents[path] = bytes;
    if (report.source == Source::Encrypted || report.wasSavedAgain) KeepGoodCopy(path);
    return report;
}

void SaveFiles::Recover(const std::string& path, std::string_view key, RecordSlot record, ReadReport& report) {
    const std::string copy = GoodCopyOf(path);
    std::string bytes;
    const bool isCopyGood = FailureOf([&] {
                                bytes = files::Read(copy, kLargestSave);
                                json::Read(cipher.Open(bytes), record, json::Strictness::Lenient, key);
                            }).empty();
    report.source = isCopyGood ? ReadReport::Source::LastGoodCopy : ReadReport::Source::Lost;

    TrySaving([&] {
        // Under a mistaken secret both are sound, and the new record must not overwrite either.
        if (!isCopyGood && files::Exists(copy)) files::SetAside(copy, false);
        const std::string aside = files::SetAside(path, isCopyGood);
        report.keptAs = aside;
        if (!isCopyGood) lost.push_back(aside);
        log::Warning("{} is unreadable ({}) and was kept as {}; going on from {}", path, report.readError, aside,
                     isCopyGood ? "the last good copy" : "a fresh record");
        if (isCopyGood) Store(path, bytes);
        report.wasSavedAgain = isCopyGood;
    });
}

bool SaveFiles::Write(std::string_view name, std::string_view key, RecordView record) {
    const std::string path = PathOf(name);
    std::string bytes = cipher.Seal(json::Write(record, key));
    if (!TrySaving([&] { Store(path, bytes); })) {
        unsaved[path] = std::move(bytes);
        return false;
    }
    unsaved.erase(path);
    // The disk works again, so what it refused before may go in now.
    WriteAgain();
    return true;
}

void SaveFiles::WriteAgain() {
    if (heldFolder.IsGone()) PutFolderBack();
    for (auto pending = unsaved.begin(); pending != unsaved.end();) {
        // Each failure was logged when it happened; the same one again every few seconds would say nothing new.
        if (!FailureOf([&] { Store(pending->first, pending->second); }).empty()) {
            ++pending;
            continue;
        }
        log::Info("{} is saved after all", pending->first);
        pending = unsaved.erase(pending);
    }
}

void SaveFiles::PutFolderBack() {
    // Failing, it stays silent: the writes that found the folder gone have said so.
    if (!FailureOf([&] { heldFolder.MakeAgain(); }).empty()) return;
    log::Warning("The data folder {} was deleted, and now holds the game as it stands again", folder);
    // Every file went with the folder, not only those that were written since. What waits is newer.
    for (const auto& [path, bytes] : contents) unsaved.try_emplace(path, bytes);
}

void SaveFiles::Store(const std::string& path, std::string_view bytes) {
    files::Replace(path, bytes, {.probe = &writeProbe});
    contents[path] = bytes;
    written.insert(path);
    unsynced.insert(path);
}

void SaveFiles::Sync() {
    WriteAgain();
    if (unsynced.empty()) return;
    for (const std::string& path : std::exchange(unsynced, {})) {
        if (files::Exists(path)) TrySaving([&] { files::Sync(path); });
    }
    TrySaving([&] { files::Sync(folder); });
}

void SaveFiles::KeepGoodCopies() {
    for (const std::string& path : written) KeepGoodCopy(path);
}

void SaveFiles::KeepGoodCopy(const std::string& path) {
    // A file that was damaged since it was written must not take the place of the copy that can stand in for it.
    std::string bytes;
    if (!FailureOf([&] { cipher.Open(bytes = files::Read(path)); }).empty()) return;

    const std::string copy = GoodCopyOf(path);
    std::string kept;
    FailureOf([&] { kept = files::Read(copy); });
    if (kept != bytes) TrySaving([&] { files::Replace(copy, bytes, {.isDurable = true}); });
}

std::string SaveFiles::Describe(std::string_view bytes) const {
    return Cipher::LooksSealed(bytes) ? json::Indent(cipher.Open(bytes)) : json::Indent(bytes);
}

std::string SaveFiles::PathOf(std::string_view name) const { return folder + '/' + std::string(name); }

}  // namespace engine
