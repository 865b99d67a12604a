#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Service.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Fields.h"
#include "engine/storage/Files.h"

namespace engine {

/// Where a record came from, and why not from somewhere better.
struct ReadReport {
    enum class Source {
        Absent,        ///< There is no such file.
        Encrypted,     ///< The usual case.
        Plain,         ///< The file was not encrypted.
        LastGoodCopy,  ///< The file was unreadable and has been set aside.
        Lost,          ///< So was its last good copy, or there was none.
    };

    Source source = Source::Absent;
    std::string decryptError;
    std::string readError;
    /// Whether a record that came from elsewhere is now in its encrypted file. When not, it waits for the next commit.
    bool wasSavedAgain = false;
    /// Where the unreadable file was put.
    std::string keptAs;

    bool HasRecord() const { return source != Source::Absent && source != Source::Lost; }
};

struct WriteOptions {
    /// Logs "Data saved successfully." once the file is on the disk.
    bool logsSuccess = false;
};

/// The record files in the data folder. Each holds `{"<key>": record}`, encrypted, and is only ever replaced whole.
/// Beside it lies "<name>.good", a copy of it from before its last commit (or from when it was last read or the game
/// last quit), which stands in for it when it is damaged.
///
/// A write only stages the file's new bytes; `Commit` puts everything staged since the last commit on the disk at
/// once, and the engine calls it at the end of every step and at pause, quit and scene change. So all the files that
/// one step changes reach the disk together: after a kill at any instant, the next start finds the whole change or
/// none of it. A commit of one file replaces it by a rename. A commit of several first writes "commit.journal" with
/// the new bytes of each, syncs it and renames it into place, then replaces each file, then deletes the journal; the
/// next start finishes a whole journal that it finds and drops a torn one.
class SaveFiles : public Service<SaveFiles> {
public:
    /// Finishes a commit that was cut short, if its journal is whole, and clears away the temporary files that a kill
    /// left; all before anything is read.
    SaveFiles(std::string folder, std::string_view secret);

    /// Fills `record` from the bytes that wait to be committed, else from the file or its last good copy, or else
    /// leaves it alone. A file that can't be read is kept under another name.
    ReadReport Read(std::string_view name, std::string_view key, RecordSlot record);

    /// Stages the record. It is on the disk after the next commit that works; until then every read sees it. A
    /// failure of the disk shows at the commit, never here.
    void Write(std::string_view name, std::string_view key, RecordView record, WriteOptions options = {});

    /// Puts what was staged since the last commit on the disk, together with whatever a failed commit left waiting.
    /// On a failure of the disk, logs it and keeps everything to be committed again at every later chance: at the
    /// next commit with something new, at `Sync` and at `WriteAgain`. Does nothing when nothing new was staged.
    void Commit();

    /// Whether a commit failed and what it held still waits.
    bool HasUnsaved() const { return !failed.empty(); }
    /// Tries the commit that failed once more. A data folder that was deleted is made again, and gets back every file
    /// of this run. Only what now works is logged.
    void WriteAgain();

    /// Where each file went that could neither be read nor stood in for by its last good copy, since this was last
    /// asked; so that the player may hear of it once.
    std::vector<std::string> TakeLostFiles() { return std::exchange(lost, {}); }
    /// The names of the files that were unreadable and whose last good copy stood in, since this was last asked. The
    /// copy is at most one commit behind the damaged file, so the player's latest change to it may be missing.
    std::vector<std::string> TakeRestoredFiles() { return std::exchange(restored, {}); }

    /// Commits what waits, then waits until everything written is on the disk.
    void Sync();
    /// Refreshes the last good copy of every file written in this run.
    void KeepGoodCopies();

    /// The JSON in a save file's bytes, encrypted or not, laid out for people. Throws DataError.
    std::string Describe(std::string_view bytes) const;

    /// Called before every operation that a commit makes on the disk (the journal's and each file's creation, write,
    /// sync, close, link, rename and deletion), with the kind of step and the path it works on. A test may throw from
    /// it to stand in for a failing disk, or _exit from it to stand in for a kill. A std::system_error is taken for
    /// the disk's; anything else leaves the commit at once and untidied, as a kill would leave the disk.
    files::WriteProbe writeProbe;

private:
    std::string PathOf(std::string_view name) const;
    void Recover(std::string_view name, std::string_view key, RecordSlot record, ReadReport& report);
    void Stage(std::string_view name, std::string bytes);
    bool PutBack(std::string_view name, std::string bytes);
    bool TryCommit(bool logsFailure);
    void CommitAll();
    void Replace(std::string_view name, std::string_view bytes);
    void KeepCurrentAsGoodCopy(const std::string& path);
    bool IsSound(const std::string& path) const;
    void FinishCutShortCommit();
    void Probe(files::WriteStep step, const std::string& path) const;
    void KeepGoodCopy(const std::string& path);
    /// Puts back a data folder that was deleted while the game ran, with every file that it knows.
    void PutFolderBack();

    std::string folder;
    files::HeldFolder heldFolder;
    Cipher cipher;
    /// The sealed bytes of each file, by name, that wait for a commit.
    std::map<std::string, std::string, std::less<>> staged;
    /// Whether anything was staged since the last commit.
    bool hasNewWrites = false;
    /// The names of the files whose last commit failed.
    std::set<std::string> failed;
    /// The names of the files whose commit is to be logged.
    std::set<std::string> reportsSuccess;
    bool isJournalOnDisk = false;
    std::set<std::string> written;
    std::set<std::string> unsynced;
    /// The sealed bytes of each file, by name, as it was last read or committed in this run.
    std::map<std::string, std::string> contents;
    std::vector<std::string> lost;
    std::vector<std::string> restored;
};

}  // namespace engine
