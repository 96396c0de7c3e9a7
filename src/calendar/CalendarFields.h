// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Records.h"

#include <QString>

#include <optional>

// What a calendar item says of a project beyond its name and date, written
// and read in one place so that the planner's own export reads back whole.
namespace MainM {

// Properties of the planner's own that carry the weighting and class codes,
// which calendars keep and ignore.
constexpr const char* WeightingProperty = "X-DUETIDE-WEIGHTING";
constexpr const char* ClassProperty = "X-DUETIDE-CLASS";
// The subject's name exactly: libical writes a comma in CATEGORIES bare,
// which other readers take for two categories.
constexpr const char* SubjectProperty = "X-DUETIDE-SUBJECT";
// The project's mark, as a per cent with one decimal.
constexpr const char* MarkProperty = "X-DUETIDE-MARK";

// The notes as shown, then the weighting and the class in words.
QString WriteDescription(const ProjectDef& project);

struct DescriptionFields
{
    QString notes;
    std::optional<qint32> weighting;
    std::optional<qint16> classV;
};
// The notes of a description, without the words WriteDescription added
// when the item carries the planner's codes (`weighting`, `classCode`);
// any other description is all notes.
DescriptionFields ReadDescription(const QString& description, const QString& weighting,
                                  const QString& classCode);

} // namespace MainM
