// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarFields.h"

#include "model/StoredText.h"
#include "model/Tr.h"
#include "model/Wording.h"

#include <QStringList>

namespace MainM {

// Turns a project into the text of a calendar item's description and back. WriteDescription writes
// the notes and a blank line, then a weighting line when the weighting has words, then a class
// line. ReadDescription takes those trailing lines off again, but only when the item also carries
// valid weighting and class codes.
QString WriteDescription(const ProjectDef& project)
{
    QStringList lines;
    const QString notes = OutsideText(project.Description);
    if (!notes.isEmpty())
        lines << notes << QString();
    const QString weighting = ResolveWeighting(project.Weighting).trimmed();
    if (!weighting.isEmpty())
        lines << tr("Weighting: %1").arg(weighting);
    lines << tr("Class: %1").arg(ClassName(project.ClassV));
    return lines.join(u'\n');
}

DescriptionFields ReadDescription(const QString& description, const QString& weighting,
                                  const QString& classCode)
{
    bool weightingRead = false;
    bool classRead = false;
    const qint32 weightingValue = weighting.trimmed().toInt(&weightingRead);
    const qint32 classValue = classCode.trimmed().toInt(&classRead);
    // A code that is missing, not a number or out of range means the planner did not write this
    // item, so the whole description is kept as notes.
    if (!weightingRead || !classRead || weightingValue < WeightingNone || weightingValue > 999
        || classValue < ClassNormal || classValue > ClassDelivered)
        return {description, std::nullopt, std::nullopt};

    QStringList lines = description.split(u'\n');
    // This mirrors WriteDescription: a weighting with no words added only the class line. For
    // example, "Notes\n\nWeighting: …\nClass: …" gives 4 lines and 2 added, leaving "Notes" and a
    // blank line.
    const qsizetype added = ResolveWeighting(weightingValue).trimmed().isEmpty() ? 1 : 2;
    if (lines.size() < added)
        return {description, weightingValue, qint16(classValue)};
    lines.resize(lines.size() - added);
    // With empty notes nothing is left after the resize, so there is no blank line to drop.
    if (!lines.isEmpty())
        lines.removeLast(); // the blank line between the notes and the words
    return {lines.join(u'\n'), weightingValue, qint16(classValue)};
}

} // namespace MainM
