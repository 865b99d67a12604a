/*
 * Puts a gate between the records and the save files: reading or creating a file opens it, and the
 * writing methods do nothing while it is shut. What a read came to is logged here, while callers
 * see only whether there is a record.
 */
#include "foundation/save/RecordFile.h"

#include "engine/Log.h"
#include "engine/storage/SaveFiles.h"

namespace foundation {
namespace {

constexpr std::string_view kKey = "UserData";

void LogOutcome(const engine::ReadReport& report) {
    namespace log = engine::log;
    using Source = engine::ReadReport::Source;
    // The checks are independent, so one read can log several lines, such as a decryption error
    // and then a read error.
    if (report.source == Source::Encrypted) log::Info("Đã có JSON và đã được mã hóa.");
    if (!report.decryptError.empty()) log::Warning("Không thể giải mã dữ liệu: {}", report.decryptError);
    if (!report.readError.empty()) log::Error("Không thể đọc dữ liệu: {}", report.readError);
    if (report.source == Source::Plain) {
        log::Info("Đã có JSON và chưa được mã hóa.");
        if (report.wasSavedAgain) log::Info("Dữ liệu đã được mã hóa và lưu lại.");
    }
}

}  // namespace

bool RecordFile::Load(engine::RecordSlot record) {
    const engine::ReadReport report = engine::SaveFiles::Get().Read(name, kKey, record);
    LogOutcome(report);
    // A later read that finds nothing shuts the file again.
    isLoaded = report.HasRecord();
    return isLoaded;
}

void RecordFile::Create(engine::RecordView record) {
    // This must come before Save, which would otherwise skip the write.
    isLoaded = true;
    Save(record);
}

bool RecordFile::Save(engine::RecordView record) const {
    if (isLoaded) engine::SaveFiles::Get().Write(name, kKey, record);
    return isLoaded;
}

void RecordFile::SaveAndReport(engine::RecordView record) const {
    if (isLoaded) engine::SaveFiles::Get().Write(name, kKey, record, {.logsSuccess = true});
}

}  // namespace foundation
