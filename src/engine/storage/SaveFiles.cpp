#include "engine/storage/SaveFiles.h"

#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/storage/Journal.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr std::string_view kJournal = "commit.journal";
constexpr std::string_view kTemporary = ".tmp";

std::string GoodCopyOf(const std::string& path) { return path + ".good"; }

/// A save file longer than this is damaged, and is set aside unread. The largest record the game makes, a player with
/// every zone, room and skin, takes some 10 KB: a thousandfold margin for the lists to grow, while the memory that
/// reading this much takes stays small.
constexpr std::size_t kLargestSave = 16 << 20;
/// A journal holds a few of them.
constexpr std::size_t kLargestJournal = 8 * kLargestSave;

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

}  // namespace

SaveFiles::SaveFiles(std::string folder, std::string_view secret)
    : folder(std::move(folder)), heldFolder(this->folder), cipher(secret) {
    FinishCutShortCommit();
}

void SaveFiles::FinishCutShortCommit() {
    const std::string journal = PathOf(kJournal);
    std::optional<journal::Changes> changes;
    const std::string failure = FailureOf([&] {
        if (files::Exists(journal)) {
            changes = journal::Decode(files::Read(journal, kLargestJournal));
            if (!changes) {
                log::Warning("{} was cut short, so the change that it began is left out", journal);
                files::Remove(journal);
            }
        }
        if (!files::Exists(folder)) return;
        for (const std::string& name : files::List(folder)) {
            if (name.ends_with(kTemporary)) files::Remove(PathOf(name));
        }
    });
    if (!failure.empty()) log::Error("Error saving data: {}", failure);
    if (!changes) return;

    isJournalOnDisk = true;
    for (auto& [name, bytes] : *changes) Stage(name, std::move(bytes));
    std::string names;
    for (const auto& [name, bytes] : staged) names += (names.empty() ? "" : ", ") + name;
    log::Info("Finishing the save of {} that was cut short", names);
    TryCommit(true);
}

ReadReport SaveFiles::Read(std::string_view name, std::string_view key, RecordSlot record) {
    using Source = ReadReport::Source;
    const auto read = [&](std::string_view text) { json::Read(text, record, json::Strictness::Lenient, key); };
    // What waits is newer than the disk. Those bytes were sealed here, so they can fail to be read only as any record
    // can that memory cannot hold: then the file on the disk is read as the next start would.
    if (const auto waiting = staged.find(name);
        waiting != staged.end() && FailureOf([&] { read(cipher.Open(waiting->second)); }).empty()) {
        return {.source = Source::Encrypted};
    }

    const std::string path = PathOf(name);
    if (!files::Exists(path)) return {};
    ReadReport report{.source = Source::Encrypted};
    std::string bytes;
    report.decryptError = FailureOf([&] { read(cipher.Open(bytes = files::Read(path, kLargestSave))); });
    if (!report.decryptError.empty()) {
        report.source = Source::Plain;
        report.readError = Cipher::LooksSealed(bytes) ? report.decryptError
                                                      : FailureOf([&] { read(files::Read(path, kLargestSave)); });
    }
    if (!report.readError.empty()) {
        Recover(name, key, record, report);
        return report;
    }

    if (report.source == Source::Plain) report.wasSavedAgain = PutBack(name, cipher.Seal(bytes));
    if (report.source == Source::Encrypted) contents.insert_or_assign(std::string(name), bytes);
    if (report.source == Source::Encrypted || report.wasSavedAgain) KeepGoodCopy(path);
    return report;
}

void SaveFiles::Recover(std::string_view name, std::string_view key, RecordSlot record, ReadReport& report) {
    const std::string path = PathOf(name);
    const std::string copy = GoodCopyOf(path);
    std::string bytes;
    const bool isCopyGood = FailureOf([&] {
                                bytes = files::Read(copy, kLargestSave);
                                json::Read(cipher.Open(bytes), record, json::Strictness::Lenient, key);
                            }).empty();
    report.source = isCopyGood ? ReadReport::Source::LastGoodCopy : ReadReport::Source::Lost;

    const std::string failure = FailureOf([&] {
        // Under a mistaken secret both are sound, and the new record must not overwrite either.
        if (!isCopyGood && files::Exists(copy)) files::SetAside(copy, false);
        const std::string aside = files::SetAside(path, isCopyGood);
        report.keptAs = aside;
        if (!isCopyGood) lost.push_back(aside);
        log::Warning("{} is unreadable ({}) and was kept as {}; going on from {}", path, report.readError, aside,
                     isCopyGood ? "the last good copy" : "a fresh record");
    });
    if (isCopyGood) restored.emplace_back(name);
    if (!failure.empty()) log::Error("Error saving data: {}", failure);
    if (isCopyGood && failure.empty()) report.wasSavedAgain = PutBack(name, std::move(bytes));
}

bool SaveFiles::PutBack(std::string_view name, std::string bytes) {
    const std::string failure = FailureOf([&] { Replace(name, bytes); });
    if (failure.empty()) return true;
    log::Error("Error saving data: {}", failure);
    Stage(name, std::move(bytes));
    failed.emplace(name);
    return false;
}

void SaveFiles::Write(std::string_view name, std::string_view key, RecordView record, WriteOptions options) {
    Stage(name, cipher.Seal(json::Write(record, key)));
    if (options.logsSuccess) reportsSuccess.emplace(name);
}

void SaveFiles::Stage(std::string_view name, std::string bytes) {
    staged.insert_or_assign(std::string(name), std::move(bytes));
    hasNewWrites = true;
}

void SaveFiles::Commit() {
    if (hasNewWrites) TryCommit(true);
}

void SaveFiles::WriteAgain() { TryCommit(hasNewWrites); }

bool SaveFiles::TryCommit(bool logsFailure) {
    hasNewWrites = false;
    if (heldFolder.IsGone()) PutFolderBack();
    if (staged.empty()) return true;
    const std::string failure = FailureOf([&] {
        if (staged.size() == 1 && !isJournalOnDisk) {
            Replace(staged.begin()->first, staged.begin()->second);
        } else {
            CommitAll();
        }
    });
    if (!failure.empty()) {
        // The same failure again every few seconds would say nothing new.
        if (logsFailure) log::Error("Error saving data: {}", failure);
        for (const auto& [name, bytes] : staged) failed.insert(name);
        return false;
    }
    for (const std::string& name : failed) log::Info("{} is saved after all", PathOf(name));
    for (std::size_t i = 0; i < reportsSuccess.size(); ++i) log::Info("Data saved successfully.");
    staged.clear();
    failed.clear();
    reportsSuccess.clear();
    return true;
}

void SaveFiles::CommitAll() {
    const std::string journal = PathOf(kJournal);
    journal::Changes changes;
    for (const auto& [name, bytes] : staged) changes.emplace(name, bytes);
    files::Replace(journal, journal::Encode(changes), {.isDurable = true, .probe = &writeProbe});
    isJournalOnDisk = true;
    Probe(files::WriteStep::Sync, folder);
    files::Sync(folder);

    for (const auto& [name, bytes] : staged) Replace(name, bytes);
    Probe(files::WriteStep::Unlink, journal);
    files::Remove(journal);
    isJournalOnDisk = false;
}

void SaveFiles::PutFolderBack() {
    // Failing, it stays silent: the commits that found the folder gone have said so.
    if (!FailureOf([&] { heldFolder.MakeAgain(); }).empty()) return;
    log::Warning("The data folder {} was deleted, and now holds the game as it stands again", folder);
    // Every file went with the folder, not only those that were written since. What waits is newer.
    for (const auto& [name, bytes] : contents) {
        if (staged.try_emplace(name, bytes).second) failed.insert(name);
    }
    // A journal went with the folder too.
    isJournalOnDisk = false;
}

void SaveFiles::Replace(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    KeepCurrentAsGoodCopy(path);
    files::Replace(path, bytes, {.probe = &writeProbe});
    contents.insert_or_assign(std::string(name), bytes);
    written.insert(path);
    unsynced.insert(path);
}

void SaveFiles::KeepCurrentAsGoodCopy(const std::string& path) {
    // A damaged file must not take the place of the copy that can stand in for it.
    const std::string copy = GoodCopyOf(path);
    // After a commit that failed half way, the copy may be the very file already.
    if (!IsSound(path) || files::AreSame(path, copy)) return;
    const std::string temporary = copy + std::string(kTemporary);
    try {
        Probe(files::WriteStep::Link, temporary);
        files::Link(path, temporary);
        Probe(files::WriteStep::Rename, copy);
        files::Rename(temporary, copy);
    } catch (const std::system_error& error) {
        files::Remove(temporary);
        // A file system without links gets a copy instead.
        if (error.code() != std::errc::operation_not_permitted && error.code() != std::errc::not_supported) throw;
        files::Replace(copy, files::Read(path, kLargestSave), {.probe = &writeProbe});
    }
}

bool SaveFiles::IsSound(const std::string& path) const {
    // Asked of the disk every time, since anyone may have damaged the file since it was written.
    return files::Exists(path) && FailureOf([&] { cipher.Open(files::Read(path, kLargestSave)); }).empty();
}

void SaveFiles::Probe(files::WriteStep step, const std::string& path) const {
    if (writeProbe) writeProbe(step, path);
}

void SaveFiles::Sync() {
    WriteAgain();
    if (unsynced.empty()) return;
    for (const std::string& path : std::exchange(unsynced, {})) {
        if (!files::Exists(path)) continue;
        const std::string failure = FailureOf([&] { files::Sync(path); });
        if (!failure.empty()) log::Error("Error saving data: {}", failure);
    }
    const std::string failure = FailureOf([&] { files::Sync(folder); });
    if (!failure.empty()) log::Error("Error saving data: {}", failure);
}

void SaveFiles::KeepGoodCopies() {
    for (const std::string& path : written) KeepGoodCopy(path);
}

void SaveFiles::KeepGoodCopy(const std::string& path) {
    // A file that was damaged since it was written must not take the place of the copy that can stand in for it.
    std::string bytes;
    if (!FailureOf([&] { cipher.Open(bytes = files::Read(path, kLargestSave)); }).empty()) return;

    const std::string copy = GoodCopyOf(path);
    std::string kept;
    FailureOf([&] { kept = files::Read(copy, kLargestSave); });
    if (kept == bytes) return;
    const std::string failure = FailureOf([&] { files::Replace(copy, bytes, {.isDurable = true}); });
    if (!failure.empty()) log::Error("Error saving data: {}", failure);
}

std::string SaveFiles::Describe(std::string_view bytes) const {
    return Cipher::LooksSealed(bytes) ? json::Indent(cipher.Open(bytes)) : json::Indent(bytes);
}

std::string SaveFiles::PathOf(std::string_view name) const { return folder + '/' + std::string(name); }

}  // namespace engine
