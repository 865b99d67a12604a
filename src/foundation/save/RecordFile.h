#pragma once

#include <string_view>

#include "engine/storage/Fields.h"

namespace foundation {

/// One save file, as every mode reads and writes it. It stays shut to writing until it has been read or created, so
/// that a blank record can never replace the player's.
///
///     RecordFile file{UserJson::kFileName};
///     file.Load(user);
///     user.coinUpgradeAbility += 5;
///     file.Save(user);
class RecordFile {
public:
    /// `name` must outlive this object.
    explicit RecordFile(std::string_view name) : name(name) {}

    /// Reads the file, or else its last good copy. False when there is nothing to read: `record` is then untouched,
    /// and the file's owner goes on with `Create`.
    bool Load(engine::RecordSlot record);

    /// Writes a new player's first record.
    void Create(engine::RecordView record);

    /// Stages the whole record, which reaches the disk with everything else that this step changes (see
    /// engine::SaveFiles). False when the file was never read, and so is not written. A failure of the disk shows
    /// only at the commit, which logs it and keeps trying.
    bool Save(engine::RecordView record) const;
    /// `Save`, and a log line once the record is on the disk.
    void SaveAndReport(engine::RecordView record) const;

private:
    std::string_view name;
    bool isLoaded = false;
};

}  // namespace foundation
