<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ImportCalendarF</name>
    <message numerus="yes">
        <source>%n item(s) in the calendar, %1 ticked to import.</source>
        <translation>
            <numerusform>%n item in the calendar, %1 ticked to import.</numerusform>
            <numerusform>%n items in the calendar, %1 ticked to import.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainM</name>
    <message numerus="yes">
        <source>%n project(s) in &quot;%1&quot; had the number of another project, as happens when a copy of the file goes wrong. Each has a number of its own now: please check that none of them is on the list twice.</source>
        <translation>
            <numerusform>%n project in &quot;%1&quot; had the number of another project, as happens when a copy of the file goes wrong. It has a number of its own now: please check that it is not on the list twice.</numerusform>
            <numerusform>%n projects in &quot;%1&quot; had the number of another project, as happens when a copy of the file goes wrong. Each has a number of its own now: please check that none of them is on the list twice.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n project(s), updated %1.</source>
        <translation>
            <numerusform>Added %n project, updated %1.</numerusform>
            <numerusform>Added %n projects, updated %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are older than the versions taken before and were left as they are.</source>
        <translation>
            <numerusform>%n item is older than the version taken before and was left as it is.</numerusform>
            <numerusform>%n items are older than the versions taken before and were left as they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n project(s) to %1</source>
        <translation>
            <numerusform>Exported %n project to %1</numerusform>
            <numerusform>Exported %n projects to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n projects are called &quot;%1&quot;; rename one in the planner first:</source>
        <translation>
            <numerusform>%n project is called &quot;%1&quot;; rename it in the planner first:</numerusform>
            <numerusform>%n projects are called &quot;%1&quot;; rename one in the planner first:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the projects of &quot;%1&quot; (%n) to &quot;%2&quot;, so that they keep the subject&apos;s colour?</source>
        <translation>
            <numerusform>Move the project of &quot;%1&quot; to &quot;%2&quot;, so that it keeps the subject&apos;s colour?</numerusform>
            <numerusform>Move the projects of &quot;%1&quot; (%n) to &quot;%2&quot;, so that they keep the subject&apos;s colour?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 due in %n day(s)</source>
        <translation>
            <numerusform>%1 due in %n day</numerusform>
            <numerusform>%1 due in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n day(s)</source>
        <translation>
            <numerusform>%1 in %n day</numerusform>
            <numerusform>%1 in %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deadline(s) need(s) you</source>
        <translation>
            <numerusform>%n deadline needs you</numerusform>
            <numerusform>%n deadlines need you</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarksF</name>
    <message numerus="yes">
        <source>and %n unweighted mark(s)</source>
        <translation>
            <numerusform>and %n unweighted mark</numerusform>
            <numerusform>and %n unweighted marks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjPropF</name>
    <message numerus="yes">
        <source>%n other deadline(s) that week, %1 of them heavy</source>
        <translation>
            <numerusform>%n other deadline that week, %1 heavy</numerusform>
            <numerusform>%n other deadlines that week, %1 of them heavy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other deadline(s) that week</source>
        <translation>
            <numerusform>%n other deadline that week</numerusform>
            <numerusform>%n other deadlines that week</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SubjManageF</name>
    <message numerus="yes">
        <source>Delete &quot;%1&quot;? %n of its projects stay on the list, but lose their colour.</source>
        <translation>
            <numerusform>Delete &quot;%1&quot;? Its one project stays on the list, but loses its colour.</numerusform>
            <numerusform>Delete &quot;%1&quot;? %n of its projects stay on the list, but lose their colour.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WorkloadF</name>
    <message numerus="yes">
        <source>Week of %1: %n deadline(s), %2 of them heavy%3</source>
        <translation>
            <numerusform>Week of %1: %n deadline, %2 of them heavy%3</numerusform>
            <numerusform>Week of %1: %n deadlines, %2 of them heavy%3</numerusform>
        </translation>
    </message>
</context>
</TS>
