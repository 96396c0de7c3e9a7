// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a transfer file: the check never fails, and a file it takes
// imports into empty tables with each of its projects once (the same name
// and due date in the subject is the same project) and fresh IDs.
#include "model/Tables.h"
#include "transfer/TransferFile.h"

#include <QSet>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const MainM::TransferReading reading = MainM::ReadTransfer(bytes);
    if (!reading.content) {
        if (reading.badLine < 1)
            std::abort();
        return 0;
    }
    MainM::ClearProjects();
    MainM::ClearSubjects();
    MainM::NextProjectID = 0;
    QSet<QString> distinct;
    for (const auto& project : reading.content->projects)
        distinct.insert(project->PName + u'\n' + QString::number(project->DueDate) + u'\n'
                        + project->Subject.toLower());
    MainM::MergeTransfer(*reading.content);
    const auto count = qint32(distinct.size());
    if (MainM::ProjectCount != count - 1 || MainM::SubjectCount > 0)
        std::abort();
    for (qint32 i = 0; i < count; ++i) {
        if (MainM::Projects[size_t(i)]->ID != qint16(i % 32768))
            std::abort();
    }
    return 0;
}
