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
    /// Whether a record that came from elsewhere is now in its encrypted file.
    bool wasSavedAgain = false;
    /// Where the unreadable file was put.
    std::string keptAs;

    bool HasRecord() const { return source != Source::Absent && source != Source::Lost; }
};

/// The record files in the data folder. Each holds `{"<key>": record}`, encrypted, and is only ever replaced whole.
/// Beside it lies "<name>.good", the copy from when it was last read or the game last quit.
class SaveFiles : public Service<SaveFiles> {
public:
    SaveFiles(std::string folder, std::string_view secret)
        : folder(std::move(folder)), heldFolder(this->folder), cipher(secret) {}

    /// Fills `record` from the file or its last good copy, or else leaves it alone. A file that can't be read is kept
    /// under another name.
    ReadReport Read(std::string_view name, std::string_view key, RecordSlot record);

    /// On a failure of the disk, logs it, keeps the old file and returns false. The record is then written again at
    /// every later chance, until that works: at the next write, at `Sync` and at `WriteAgain`.
    bool Write(std::string_view name, std::string_view key, RecordView record);

    /// Whether a record that failed to be written still waits to be.
    bool HasUnsaved() const { return !unsaved.empty(); }
    /// Tries the records that failed once more. A data folder that was deleted is made again, and gets back every file
    /// of this run. Only what now works is logged.
    void WriteAgain();

    /// Where each file went that could neither be read nor stood in for by its last good copy, since this was last
    /// asked; so that the player may hear of it once.
    std::vector<std::string> TakeLostFiles() { return std::exchange(lost, {}); }

    /// Writes again what failed, then waits until everything written is on the disk.
    void Sync();
    /// Refreshes the last good copy of every file written in this run.
    void KeepGoodCopies();

    /// The JSON in a save file's bytes, encrypted or not, laid out for people. Throws DataError.
    std::string Describe(std::string_view bytes) const;

    files::WriteProbe writeProbe;

private:
    std::string PathOf(std::string_view name) const;
    void Recover(const std::string& path, std::string_view key, RecordSlot record, ReadReport& report);
    void Store(const std::string& path, std::string_view bytes);
    void KeepGoodCopy(const std::string& path);
    /// Puts back a data folder that was deleted while the game ran, with every file that it knows.
    void PutFolderBack();

    std::string folder;
    files::HeldFolder heldFolder;
    Cipher cipher;
    std::set<std::string> written;
    std::set<std::string> unsynced;
    /// The bytes of each file as it was last read or written in this run.
    std::map<std::string, std::string> contents;
    /// The bytes of each file whose last write failed.
    std::map<std::string, std::string> unsaved;
    std::vector<std::string> lost;
};

}  // namespace engine
