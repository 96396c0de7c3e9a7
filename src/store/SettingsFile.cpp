// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "DataFile.h"
#include "Lines.h"
#include "Unsaved.h"
#include "model/Tables.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

namespace MainM {

namespace {
const QString FileName = QStringLiteral("Portable Settings");
}

void LoadSettings()
{
    // An unreadable or missing file is parsed as empty bytes.
    const ViewSettings settings =
        ParseSettings(ReadDataFile(FileName).bytes.value_or(QByteArray()));
    DaysView = settings.daysView;
    DaysViewDays = settings.daysViewDays;
}

bool WriteSettingsFile()
{
    // Read again for each try: a change made elsewhere meanwhile is kept.
    for (int round = 0; round < 3; ++round) {
        const FileReading old = ReadDataFile(FileName);
        // A missing file may simply be created. Any other read failure stops the save before
        // anything is written.
        if (!old.bytes && !old.missing) {
            platform::ShowMessage(
                QCoreApplication::translate("MainM",
                                            "Duetide did not save \"%1\": it could not be read "
                                            "(%2), and saving it now would lose what it holds.")
                    .arg(QDir::toNativeSeparators(DataFilePath(FileName)), old.reason));
            return false;
        }
        // The new content is built from the bytes just read, not written from scratch.
        const QByteArray content =
            WithSettings(old.bytes.value_or(QByteArray()), {DaysView, DaysViewDays});
        const SaveOutcome outcome = SaveDataFile(FileName, content).outcome;
        // ChangedOnDisk starts another round with a fresh read. Any other outcome ends the loop,
        // and only Saved returns true.
        if (outcome != SaveOutcome::ChangedOnDisk)
            return outcome == SaveOutcome::Saved;
    }
    // Reached only after three ChangedOnDisk rounds in a row.
    return false;
}

bool SaveSettings()
{
    return SaveStoreFile(StoreFile::Settings);
}

} // namespace MainM
