// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreIdentity.h"

#include "DataFile.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace MainM {

namespace {
const QString FileName = QStringLiteral("Store ID.txt");
}

QString StoreIdentity()
{
    const FileReading reading = ReadDataFile(FileName);
    if (reading.bytes) {
        const QString id = QString::fromUtf8(*reading.bytes).trimmed();
        static const QRegularExpression valid(QStringLiteral("^[0-9a-z]{8,64}$"));
        if (valid.match(id).hasMatch())
            return id;
    } else if (!reading.missing) {
        // There but unreadable: a new identity would double every item a
        // calendar holds from this store.
        return {};
    }
    QString id;
    for (int i = 0; i < 2; ++i)
        id += QString::number(QRandomGenerator::system()->generate64(), 36);
    if (SaveDataFile(FileName, id.toUtf8() + "\r\n").outcome != SaveOutcome::Saved)
        return {};
    return id;
}

} // namespace MainM
