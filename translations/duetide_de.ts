<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutF</name>
    <message>
        <source>About</source>
        <translation>Über Duetide</translation>
    </message>
    <message>
        <source>By the Duetide team</source>
        <translation>Vom Duetide-Team</translation>
    </message>
    <message>
        <source>With thanks to our first testers</source>
        <translation>Dank an unsere ersten Tester</translation>
    </message>
    <message>
        <source>8th Nov 2005</source>
        <translation>8. Nov. 2005</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>ArchiveF</name>
    <message>
        <source>Delivered work</source>
        <translation>Abgegebenes</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Zurückholen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Filter by name or subject</source>
        <translation>Nach Name oder Fach filtern</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>The archive cannot be read: %1.</source>
        <translation>Das Archiv ist nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>Nothing delivered yet.</source>
        <translation>Noch nichts abgegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the list again, as Complete.</source>
        <translation>„%1“ ist wieder in der Liste, als Fertig.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2.</source>
        <translation>„%1“ kann nicht zurückgeholt werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the list already.</source>
        <translation>„%1“ ist schon in der Liste.</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>nicht benotet</translation>
    </message>
    <message>
        <source>A mark is a per cent from 0 to 100, such as 78.5.</source>
        <translation>Eine Note ist ein Prozentwert von 0 bis 100, etwa 78,5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; marked %2.</source>
        <translation>„%1“ mit %2 benotet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no mark.</source>
        <translation>„%1“ hat keine Note.</translation>
    </message>
</context>
<context>
    <name>CalendarLinksBox</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>all subjects</source>
        <translation>alle Fächer</translation>
    </message>
    <message>
        <source>Written at every change: %1 (%2)</source>
        <translation>Bei jeder Änderung geschrieben: %1 (%2)</translation>
    </message>
    <message>
        <source>Read every day: %1</source>
        <translation>Täglich gelesen: %1</translation>
    </message>
    <message>
        <source>No calendars kept in step yet</source>
        <translation>Noch keine Kalender abgeglichen</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Jetzt lesen</translation>
    </message>
    <message>
        <source>(last read %1)</source>
        <translation>(zuletzt gelesen %1)</translation>
    </message>
    <message>
        <source>(not read yet)</source>
        <translation>(noch nicht gelesen)</translation>
    </message>
</context>
<context>
    <name>CourseSubjectsBox</name>
    <message>
        <source>Course:</source>
        <translation>Kurs:</translation>
    </message>
    <message>
        <source>goes in:</source>
        <translation>kommt in:</translation>
    </message>
    <message>
        <source>a subject named by the code</source>
        <translation>ein Fach mit dem Namen des Kurses</translation>
    </message>
</context>
<context>
    <name>DateBox</name>
    <message>
        <source>Pick the date in a calendar (Alt+Down)</source>
        <translation>Datum in einem Kalender wählen (Alt+Pfeil nach unten)</translation>
    </message>
</context>
<context>
    <name>ExportCalendarF</name>
    <message>
        <source>Export Calendar</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>Events: for Google Calendar, Outlook and phones</source>
        <translation>Termine: für Google Kalender, Outlook und Handys</translation>
    </message>
    <message>
        <source>Tasks (to-dos): for task apps and Thunderbird</source>
        <translation>Aufgaben: für Aufgaben-Apps und Thunderbird</translation>
    </message>
    <message>
        <source>Write the file again whenever a project changes</source>
        <translation>Datei bei jeder Projektänderung neu schreiben</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Fach:</translation>
    </message>
    <message>
        <source>Calendars kept in step:</source>
        <translation>Abgeglichene Kalender:</translation>
    </message>
    <message>
        <source>All subjects</source>
        <translation>Alle Fächer</translation>
    </message>
    <message>
        <source>Where should the calendar file go?</source>
        <translation>Wohin soll die Kalenderdatei?</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Duetide could not write &quot;%1&quot;: %2.</source>
        <translation>Duetide konnte „%1“ nicht schreiben: %2.</translation>
    </message>
</context>
<context>
    <name>HelpF</name>
    <message>
        <source>To start using Duetide, make sure the program is on the drive where you plan to keep your data. If it is not, close Duetide, move it to the correct drive and start it again. The first thing to do is to register all of your classes with the Add Subject button. Having done this use the Add Project button to add all of the assessment for each class.</source>
        <translation>Damit Sie Duetide nutzen können, muss das Programm auf dem Laufwerk liegen, auf dem Ihre Daten bleiben sollen. Ist es das nicht, schließen Sie Duetide, verschieben Sie es auf das richtige Laufwerk und starten Sie es erneut. Tragen Sie zuerst mit „+ Fach“ alle Ihre Fächer ein. Fügen Sie dann mit „+ Projekt“ alle bewerteten Arbeiten jedes Fachs hinzu.</translation>
    </message>
    <message>
        <source>Each project you add will appear in the list at the top right with the number of days remaining before the due date. To change any of a project&apos;s properties, double click on it in the list and edit the details as necessary. To remove it from the list change its Class to Delivered.</source>
        <translation>Jedes Projekt erscheint oben rechts in der Liste mit den Tagen bis zum Abgabetermin. Um ein Projekt zu ändern, klicken Sie es in der Liste an und bearbeiten Sie die Angaben. Um es aus der Liste zu nehmen, setzen Sie seine Klasse auf „Abgegeben“.</translation>
    </message>
    <message>
        <source>If you don&apos;t know what a project is worth you can type a question mark or a space into the wieghting field.</source>
        <translation>Wenn Sie die Gewichtung eines Projekts noch nicht kennen, tippen Sie ein Fragezeichen oder ein Leerzeichen in das Feld Gewichtung.</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Version 1.3</translation>
    </message>
    <message>
        <source>Alllowed users to export subjects under a different name</source>
        <translation>Fächer können unter anderem Namen exportiert werden</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Version 1.2</translation>
    </message>
    <message>
        <source>Added new view options to mirror the Windows version</source>
        <translation>Neue Anzeigeoptionen wie in der Windows-Version</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>Made allowances for execution from Kestrel College&apos;s network by staff users</source>
        <translation>Start aus dem Netz des Kestrel College durch Lehrkräfte ermöglicht</translation>
    </message>
    <message>
        <source>Added the option to switch views</source>
        <translation>Ansichten können gewechselt werden</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>First Mac version</source>
        <translation>Erste Mac-Version</translation>
    </message>
    <message>
        <source>Aside from the bare necessities, Import and Export functions were included, as well as help</source>
        <translation>Neben dem Nötigsten: Import, Export und eine Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Version History</source>
        <translation>Versionen</translation>
    </message>
</context>
<context>
    <name>ImportCalendarF</name>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>held already</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgesagt</translation>
    </message>
    <message>
        <source>past</source>
        <translation>vorbei</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Import Calendar</source>
        <translation>Kalender importieren</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Read this web address again every day</source>
        <translation>Diese Webadresse täglich neu lesen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A calendar file, or a web address (http, https, webcal):</source>
        <translation>Eine Kalenderdatei oder eine Webadresse (http, https, webcal):</translation>
    </message>
    <message>
        <source>Subject for items that name none:</source>
        <translation>Fach für Einträge ohne Fach:</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Please open the calendar you wish to import.</source>
        <translation>Bitte öffnen Sie den Kalender, den Sie importieren möchten.</translation>
    </message>
    <message>
        <source>iCalendar (*.ics *.ical *.ifb *.icalendar);;All files (*)</source>
        <translation>iCalendar (*.ics *.ical *.ifb *.icalendar);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading the calendar from %1…</source>
        <translation>Kalender von %1 wird gelesen…</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>%1 kann nicht importiert werden: %2.</translation>
    </message>
    <message>
        <source>New subjects: %1</source>
        <translation>Neue Fächer: %1</translation>
    </message>
    <message>
        <source>Reading the calendar…</source>
        <translation>Der Kalender wird gelesen …</translation>
    </message>
    <message>
        <source>left out by you</source>
        <translation>von dir ausgelassen</translation>
    </message>
    <message>
        <source>older than the one taken</source>
        <translation>älter als die übernommene Fassung</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>new notes</source>
        <translation>neue Notizen</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) in the calendar, %1 ticked to import.</source>
        <translation>
            <numerusform>%n Eintrag im Kalender, %1 zum Import angehakt.</numerusform>
            <numerusform>%n Einträge im Kalender, %1 zum Import angehakt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListWindowF</name>
    <message>
        <source>Duetide</source>
        <translation>Duetide</translation>
    </message>
    <message>
        <source>This desktop lets no program place its windows at the edge of the screen, so Duetide keeps your deadlines in one window here. Move it where you like.</source>
        <translation>Diese Arbeitsumgebung lässt kein Programm seine Fenster an den Bildschirmrand stellen, darum hält Duetide deine Abgaben hier in einem Fenster. Schiebe es, wohin du möchtest.</translation>
    </message>
</context>
<context>
    <name>MainM</name>
    <message>
        <source>Duetide has not been able to save %1.</source>
        <translation>Duetide konnte %1 nicht speichern.</translation>
    </message>
    <message>
        <source>Try again, or quit and lose the changes not saved?</source>
        <translation>Erneut versuchen oder beenden und die nicht gespeicherten Änderungen verlieren?</translation>
    </message>
    <message>
        <source>There is a data store at %1, but Duetide cannot save in it: %2.</source>
        <translation>In %1 liegt ein Datenspeicher, aber Duetide kann dort nicht speichern: %2.</translation>
    </message>
    <message>
        <source>Duetide is already running with the data store at %1 (process %2), but does not answer.</source>
        <translation>Duetide läuft bereits mit dem Datenspeicher in %1 (Prozess %2), antwortet aber nicht.</translation>
    </message>
    <message>
        <source>Open the data store here anyway?</source>
        <translation>Den Datenspeicher trotzdem hier öffnen?</translation>
    </message>
    <message>
        <source>another computer</source>
        <translation>ein anderer Computer</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>The data store at %1 is in use by Duetide on the computer &quot;%2&quot; since %3.</source>
        <translation>Der Datenspeicher in %1 wird seit %3 von Duetide auf dem Computer „%2“ benutzt.</translation>
    </message>
    <message>
        <source>Open it here anyway? Duetide on &quot;%1&quot; will then save nothing more.</source>
        <translation>Trotzdem hier öffnen? Duetide auf „%1“ speichert dann nichts mehr.</translation>
    </message>
    <message>
        <source>The current data store at %1 could not be used.</source>
        <translation>Der Datenspeicher in %1 konnte nicht benutzt werden.</translation>
    </message>
    <message>
        <source>Your data store could not be found. Would you like to find it yourself?</source>
        <translation>Ihr Datenspeicher wurde nicht gefunden. Möchten Sie ihn selbst suchen?</translation>
    </message>
    <message>
        <source>Would you like to use a data store in your home folder instead?</source>
        <translation>Möchten Sie stattdessen einen Datenspeicher in Ihrem persönlichen Ordner benutzen?</translation>
    </message>
    <message>
        <source>Find Data Store</source>
        <translation>Datenspeicher suchen</translation>
    </message>
    <message>
        <source>Please locate and select the Duetide folder inside the Ferrowind folder.</source>
        <translation>Bitte suchen und wählen Sie den Ordner Duetide im Ordner Ferrowind.</translation>
    </message>
    <message>
        <source>If these do not exist yet, please create them at the top level of the drive.</source>
        <translation>Gibt es sie noch nicht, legen Sie sie bitte auf der obersten Ebene des Laufwerks an.</translation>
    </message>
    <message>
        <source>A deadline planner that keeps coursework due dates in view at the edge of the screen.</source>
        <translation>Ein Terminplaner, der Abgabetermine am Bildschirmrand im Blick behält.</translation>
    </message>
    <message>
        <source>Print the open projects, soonest due first, and end.</source>
        <translation>Die offenen Projekte ausgeben, die nächsten zuerst, und enden.</translation>
    </message>
    <message>
        <source>With --list: print them as JSON.</source>
        <translation>Mit --list: als JSON ausgeben.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Es kann nur eine Datei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Noch</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source> Week</source>
        <translation> Woche</translation>
    </message>
    <message>
        <source> Weeks</source>
        <translation> Wochen</translation>
    </message>
    <message>
        <source> W  </source>
        <translation> W  </translation>
    </message>
    <message>
        <source> D</source>
        <translation> T</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source> Day</source>
        <translation> Tag</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Duetide could not save &quot;%1&quot;: %2.</source>
        <translation>Duetide konnte „%1“ nicht speichern: %2.</translation>
    </message>
    <message>
        <source>Your changes are still in the planner and will be saved again with your next change.</source>
        <translation>Ihre Änderungen sind noch im Planer und werden mit Ihrer nächsten Änderung erneut gespeichert.</translation>
    </message>
    <message>
        <source>Duetide on &quot;%1&quot; took over this data store at %2, so this planner saves nothing more: it would overwrite that planner&apos;s work.</source>
        <translation>Duetide auf „%1“ hat diesen Datenspeicher um %2 übernommen. Dieser Planer speichert deshalb nichts mehr, sonst würde er die Arbeit des anderen überschreiben.</translation>
    </message>
    <message>
        <source>another program is saving in the data store</source>
        <translation>ein anderes Programm speichert gerade im Datenspeicher</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; while Duetide had it open. Duetide has kept its changes and yours: please check them.</source>
        <translation>Ein anderes Programm hat „%1“ geändert, während Duetide die Datei offen hatte. Duetide hat dessen und Ihre Änderungen behalten: Bitte prüfen Sie sie.</translation>
    </message>
    <message>
        <source>NilObjectException in LoadProjects</source>
        <translation>NilObjectException in LoadProjects</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <source>it ended before all of it could be read</source>
        <translation>sie endete, bevor alles gelesen war</translation>
    </message>
    <message>
        <source>Duetide did not save &quot;%1&quot;: it could not be read (%2), and saving it now would lose what it holds.</source>
        <translation>Duetide hat „%1“ nicht gespeichert: Die Datei ließ sich nicht lesen (%2), und Speichern würde ihren Inhalt verlieren.</translation>
    </message>
    <message>
        <source>it is in use and could not be taken</source>
        <translation>er ist in Gebrauch und konnte nicht übernommen werden</translation>
    </message>
    <message>
        <source>NilObjectException in LoadSubject</source>
        <translation>NilObjectException in LoadSubject</translation>
    </message>
    <message>
        <source>Export Subject</source>
        <translation>Fach exportieren</translation>
    </message>
    <message>
        <source>Please choose a file name and location for the export file</source>
        <translation>Bitte wählen Sie Namen und Ort der Exportdatei</translation>
    </message>
    <message>
        <source>Duetide could not write &quot;%1&quot;: %2.</source>
        <translation>Duetide konnte „%1“ nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>Import Subject</source>
        <translation>Fach importieren</translation>
    </message>
    <message>
        <source>Please open the file you wish to import.</source>
        <translation>Bitte öffnen Sie die Datei, die Sie importieren möchten.</translation>
    </message>
    <message>
        <source>Duetide could not open &quot;%1&quot;: %2.</source>
        <translation>Duetide konnte „%1“ nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>This file is not a Duetide subject transfer file.</source>
        <translation>Diese Datei ist keine Duetide-Fachübertragungsdatei.</translation>
    </message>
    <message>
        <source>Line %1 cannot be read.</source>
        <translation>Zeile %1 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Abgegeben</translation>
    </message>
    <message>
        <source>Weighting: %1</source>
        <translation>Gewichtung: %1</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>Klasse: %1</translation>
    </message>
    <message>
        <source>%1 is due tomorrow</source>
        <translation>%1 ist morgen fällig</translation>
    </message>
    <message>
        <source>%1 is due in a week</source>
        <translation>%1 ist in einer Woche fällig</translation>
    </message>
    <message>
        <source>there is no subject &quot;%1&quot;</source>
        <translation>es gibt kein Fach „%1“</translation>
    </message>
    <message>
        <source>could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Write the open projects to an iCalendar file, and end.</source>
        <translation>Die offenen Projekte in eine iCalendar-Datei schreiben und enden.</translation>
    </message>
    <message>
        <source>With --export-ics: as tasks (to-dos), not events.</source>
        <translation>Mit --export-ics: als Aufgaben, nicht als Termine.</translation>
    </message>
    <message>
        <source>it is too large to be a calendar</source>
        <translation>sie ist zu groß für einen Kalender</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>der Server antwortete nicht rechtzeitig</translation>
    </message>
    <message>
        <source>the server sent it elsewhere too often or unsafely</source>
        <translation>der Server leitete zu oft oder unsicher weiter</translation>
    </message>
    <message>
        <source>the server could not be found</source>
        <translation>der Server wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be trusted</source>
        <translation>dem Zertifikat des Servers kann nicht vertraut werden</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>it is not a calendar</source>
        <translation>sie ist kein Kalender</translation>
    </message>
    <message>
        <source>it holds too many items</source>
        <translation>sie enthält zu viele Einträge</translation>
    </message>
    <message>
        <source>it cannot be read as a calendar</source>
        <translation>sie ist als Kalender nicht lesbar</translation>
    </message>
    <message>
        <source>it holds no dated items</source>
        <translation>sie enthält keine Einträge mit Datum</translation>
    </message>
    <message>
        <source>the data store has no identity</source>
        <translation>der Datenspeicher hat keine Kennung</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>the data store could not be saved</source>
        <translation>der Datenspeicher konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Duetide could not keep the calendar &quot;%1&quot; up to date: %2.</source>
        <translation>Duetide konnte den Kalender „%1“ nicht aktuell halten: %2.</translation>
    </message>
    <message>
        <source>The calendar from %1 could not be read: %2.</source>
        <translation>Der Kalender von %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>New subjects: %1.</source>
        <translation>Neue Fächer: %1.</translation>
    </message>
    <message>
        <source>Cancelled in the calendar: %1.</source>
        <translation>Im Kalender abgesagt: %1.</translation>
    </message>
    <message>
        <source>No longer in the calendar: %1.</source>
        <translation>Nicht mehr im Kalender: %1.</translation>
    </message>
    <message>
        <source>could not read the calendar from %1: %2</source>
        <translation>der Kalender von %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>could not read &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>could not hand the calendar to the running planner: %1</source>
        <translation>der Kalender konnte dem laufenden Planer nicht übergeben werden: %1</translation>
    </message>
    <message>
        <source>the running planner did not answer</source>
        <translation>der laufende Planer antwortete nicht</translation>
    </message>
    <message>
        <source>could not import %1: %2</source>
        <translation>%1 konnte nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>the data store is in use by Duetide on the computer &quot;%1&quot;</source>
        <translation>der Datenspeicher wird von Duetide auf dem Computer „%1“ benutzt</translation>
    </message>
    <message>
        <source>the data store could not be used: %1</source>
        <translation>der Datenspeicher ist nicht benutzbar: %1</translation>
    </message>
    <message>
        <source>Import the dated items of an iCalendar file or web address as projects, and end.</source>
        <translation>Die Einträge mit Datum einer iCalendar-Datei oder Webadresse als Projekte importieren und enden.</translation>
    </message>
    <message>
        <source>With --export-ics: only the projects of this subject. With --import-ics: the subject for items that name none.</source>
        <translation>Mit --export-ics: nur die Projekte dieses Fachs. Mit --import-ics: das Fach für Einträge ohne eines.</translation>
    </message>
    <message>
        <source>With --import-ics: past items too, not only those due from today.</source>
        <translation>Mit --import-ics: auch vergangene Einträge, nicht nur die ab heute fälligen.</translation>
    </message>
    <message>
        <source>A subject transfer file (.dtxf) or a calendar (.ics) to import.</source>
        <translation>Eine Fachübertragungsdatei (.dtxf) oder ein Kalender (.ics) zum Importieren.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 is overdue</source>
        <translation>%1 ist überfällig</translation>
    </message>
    <message>
        <source>%1 due today</source>
        <translation>%1 heute fällig</translation>
    </message>
    <message>
        <source>%1 due tomorrow</source>
        <translation>%1 morgen fällig</translation>
    </message>
    <message>
        <source>weighting %1</source>
        <translation>Gewichtung %1</translation>
    </message>
    <message>
        <source>%1 late</source>
        <translation>%1 zu spät</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer on the list: it was delivered or removed while you were editing it.</source>
        <translation>„%1“ ist nicht mehr in der Liste: Es wurde abgegeben oder entfernt, während Sie es bearbeitet haben.</translation>
    </message>
    <message>
        <source>Keep your changes as a new project?</source>
        <translation>Ihre Änderungen als neues Projekt behalten?</translation>
    </message>
    <message>
        <source>The subject &quot;%1&quot; is no longer there: it was removed while you were editing it.</source>
        <translation>Das Fach „%1“ ist nicht mehr da: Es wurde entfernt, während Sie es bearbeitet haben.</translation>
    </message>
    <message>
        <source>Keep your changes as a new subject?</source>
        <translation>Ihre Änderungen als neues Fach behalten?</translation>
    </message>
    <message>
        <source>Another program removed &quot;%1&quot; while Duetide had it open.</source>
        <translation>Ein anderes Programm hat „%1“ entfernt, während Duetide die Datei offen hatte.</translation>
    </message>
    <message>
        <source>Another program emptied &quot;%1&quot; while Duetide had it open.</source>
        <translation>Ein anderes Programm hat „%1“ geleert, während Duetide die Datei offen hatte.</translation>
    </message>
    <message>
        <source>Another program cut &quot;%1&quot; short while Duetide had it open.</source>
        <translation>Ein anderes Programm hat „%1“ abgeschnitten, während Duetide die Datei offen hatte.</translation>
    </message>
    <message>
        <source>Another program put something Duetide cannot read in the place of &quot;%1&quot; while Duetide had it open.</source>
        <translation>Ein anderes Programm hat an die Stelle von „%1“ etwas gesetzt, das Duetide nicht lesen kann, während Duetide die Datei offen hatte.</translation>
    </message>
    <message>
        <source>Duetide has written its records back.</source>
        <translation>Duetide hat seine Einträge wieder hineingeschrieben.</translation>
    </message>
    <message>
        <source>What was there is kept in &quot;%1&quot;.</source>
        <translation>Was dort stand, ist in „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>due date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>weighting</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2: kept yours; the other program had %3.</source>
        <translation>„%1“, %2: Ihre Fassung behalten; das andere Programm hatte %3.</translation>
    </message>
    <message>
        <source>Where you both changed the same thing, Duetide kept yours:</source>
        <translation>Wo beide dasselbe geändert haben, hat Duetide Ihre Fassung behalten:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, name: kept yours; the other program had &quot;%2&quot;.</source>
        <translation>„%1“, Name: Ihren behalten; das andere Programm hatte „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, colour: kept yours; the other program had %2.</source>
        <translation>„%1“, Farbe: Ihre behalten; das andere Programm hatte %2.</translation>
    </message>
    <message>
        <source>Take the store back to save here again? What that planner saved is kept, and it saves nothing more.</source>
        <translation>Den Datenspeicher zurücknehmen, um hier wieder zu speichern? Was jener Planer gespeichert hat, bleibt erhalten, und er speichert nichts mehr.</translation>
    </message>
    <message>
        <source>Take the Store Back</source>
        <translation>Datenspeicher zurücknehmen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Duetide cannot save in the data store at %1: %2.</source>
        <translation>Duetide kann im Datenspeicher %1 nicht speichern: %2.</translation>
    </message>
    <message>
        <source>no data store was found in %1. Start Duetide once to make one there, or name one with --store FOLDER.</source>
        <translation>in %1 wurde kein Datenspeicher gefunden. Starten Sie Duetide einmal, um dort einen anzulegen, oder nennen Sie einen mit --store ORDNER.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Use the data store in this folder, for the planner and every option alike, instead of the one found beside the program. The planner makes it when missing.</source>
        <translation>Den Datenspeicher in diesem Ordner benutzen, für den Planer wie für jede Option, statt des neben dem Programm gefundenen. Der Planer legt ihn an, wenn er fehlt.</translation>
    </message>
    <message>
        <source>its items are nested too deeply</source>
        <translation>ihre Einträge sind zu tief verschachtelt</translation>
    </message>
    <message>
        <source>it has a line too long to be a calendar&apos;s</source>
        <translation>sie hat eine Zeile, die für einen Kalender zu lang ist</translation>
    </message>
    <message>
        <source>it has a time zone that changes more often than every day</source>
        <translation>sie hat eine Zeitzone, die sich öfter als täglich ändert</translation>
    </message>
    <message>
        <source>Duetide cannot add the project: %1.</source>
        <translation>Duetide kann das Projekt nicht hinzufügen: %1.</translation>
    </message>
    <message>
        <source>the planner holds at most 32,768 open projects: deliver some before adding more</source>
        <translation>der Planer fasst höchstens 32.768 offene Projekte: Geben Sie einige ab, bevor Sie weitere hinzufügen</translation>
    </message>
    <message>
        <source>Duetide could not import &quot;%1&quot;: %2.</source>
        <translation>Duetide konnte „%1“ nicht importieren: %2.</translation>
    </message>
    <message>
        <source>The data store at %1 has a lock file that Duetide cannot read.</source>
        <translation>Der Datenspeicher %1 hat eine Sperrdatei, die Duetide nicht lesen kann.</translation>
    </message>
    <message>
        <source>If Duetide does not run with it on another computer, open it here?</source>
        <translation>Wenn Duetide nicht auf einem anderen Computer damit läuft: Hier öffnen?</translation>
    </message>
    <message>
        <source>the server broke off before the calendar was whole</source>
        <translation>der Server brach ab, bevor der Kalender vollständig war</translation>
    </message>
    <message>
        <source>the server&apos;s answer could not be read</source>
        <translation>die Antwort des Servers war nicht lesbar</translation>
    </message>
    <message>
        <source>could not write the calendar: %1</source>
        <translation>der Kalender konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Left under &quot;%1&quot;, their strips turn grey.</source>
        <translation>Unter „%1“ belassen, werden ihre Streifen grau.</translation>
    </message>
    <message>
        <source>Move Them</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Leave Them</source>
        <translation>Belassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? It leaves the list and the files, and is not kept with the delivered work.</source>
        <translation>„%1“ löschen? Es verschwindet aus der Liste und den Dateien und wird nicht bei den abgegebenen Arbeiten aufbewahrt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted.</source>
        <translation>„%1“ wurde gelöscht.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>The calendar from %1 changed:</source>
        <translation>Der Kalender von %1 hat sich geändert:</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Neu: %1</translation>
    </message>
    <message>
        <source>new notes</source>
        <translation>neue Notizen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <translation>%1 überfällig</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 heute</translation>
    </message>
    <message>
        <source>%1 tomorrow</source>
        <translation>%1 morgen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Show the planner through Wayland even where X is at hand: in one window that holds the list, as Wayland lets no program place its windows at the screen&apos;s edge.</source>
        <translation>Den Planer über Wayland zeigen, auch wo X zur Hand ist: in einem Fenster, das die Liste hält, da Wayland kein Programm seine Fenster an den Bildschirmrand stellen lässt.</translation>
    </message>
    <message>
        <source>Sync the projects with the task calendar of the sync account once, and end.</source>
        <translation>Die Projekte einmal mit dem Aufgabenkalender des Abgleichskontos abgleichen und enden.</translation>
    </message>
    <message>
        <source>Set up two-way sync with the task calendar at this address (a CalDAV server or calendar), and end. The password comes from DUETIDE_PASSWORD, else standard input, else it is asked for.</source>
        <translation>Den beidseitigen Abgleich mit dem Aufgabenkalender an dieser Adresse (ein CalDAV-Server oder -Kalender) einrichten und enden. Das Passwort kommt aus DUETIDE_PASSWORD, sonst von der Standardeingabe, sonst wird danach gefragt.</translation>
    </message>
    <message>
        <source>With --sync-account: the user name on the server.</source>
        <translation>Mit --sync-account: der Benutzername auf dem Server.</translation>
    </message>
    <message>
        <source>With --sync-account: the task calendar to sync with, when the server has several (without it, they are listed).</source>
        <translation>Mit --sync-account: der Aufgabenkalender für den Abgleich, wenn der Server mehrere hat (ohne dies werden sie aufgelistet).</translation>
    </message>
    <message>
        <source>--sync-account needs --user.</source>
        <translation>--sync-account braucht --user.</translation>
    </message>
    <message>
        <source>Password for %1 at %2: </source>
        <translation>Passwort für %1 auf %2: </translation>
    </message>
    <message>
        <source>Task calendars at %1:</source>
        <translation>Aufgabenkalender auf %1:</translation>
    </message>
    <message>
        <source>Choose one with --calendar NAME.</source>
        <translation>Wählen Sie einen mit --calendar NAME.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address</source>
        <translation>„%1“ ist keine Webadresse</translation>
    </message>
    <message>
        <source>%1 is plain http: the password and the tasks cross the network unencrypted. Go on? [y/N] </source>
        <translation>%1 ist einfaches http: Passwort und Aufgaben gehen unverschlüsselt durchs Netz. Weiter? [j/N] </translation>
    </message>
    <message>
        <source>plain http is used only for this computer or when confirmed on a terminal; use https</source>
        <translation>einfaches http wird nur für diesen Computer oder nach Bestätigung in einem Terminal verwendet; verwenden Sie https</translation>
    </message>
    <message>
        <source>no password was given (set DUETIDE_PASSWORD, or give it on standard input)</source>
        <translation>es wurde kein Passwort angegeben (DUETIDE_PASSWORD setzen oder auf der Standardeingabe angeben)</translation>
    </message>
    <message>
        <source>could not find the task calendars at %1: %2</source>
        <translation>die Aufgabenkalender auf %1 konnten nicht gefunden werden: %2</translation>
    </message>
    <message>
        <source>there is no task calendar at %1</source>
        <translation>auf %1 gibt es keinen Aufgabenkalender</translation>
    </message>
    <message>
        <source>there is no task calendar &quot;%1&quot;</source>
        <translation>es gibt keinen Aufgabenkalender „%1“</translation>
    </message>
    <message>
        <source>the planner is running on this store: set the account up in its Sync window, or close it first</source>
        <translation>der Planer läuft mit diesem Speicher: richten Sie das Konto in seinem Abgleich-Fenster ein oder schließen Sie ihn zuerst</translation>
    </message>
    <message>
        <source>no keyring could keep the password: give it with DUETIDE_PASSWORD or on standard input for each --sync</source>
        <translation>kein Schlüsselbund konnte das Passwort aufbewahren: geben Sie es bei jedem --sync mit DUETIDE_PASSWORD oder auf der Standardeingabe an</translation>
    </message>
    <message>
        <source>Duetide syncs with the task calendar &quot;%1&quot; at %2.</source>
        <translation>Duetide gleicht mit dem Aufgabenkalender „%1“ auf %2 ab.</translation>
    </message>
    <message>
        <source>there is no sync account: set one up with --sync-account ADDRESS --user NAME</source>
        <translation>es gibt kein Abgleichskonto: richten Sie eines mit --sync-account ADRESSE --user NAME ein</translation>
    </message>
    <message>
        <source>could not sync with %1: %2</source>
        <translation>Abgleich mit %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Sent %1, received %2, conflicts %3</source>
        <translation>Gesendet %1, empfangen %2, Konflikte %3</translation>
    </message>
    <message>
        <source>%1: the server&apos;s %2 is &quot;%3&quot;</source>
        <translation>%1: auf dem Server ist %2 „%3“</translation>
    </message>
    <message>
        <source>Set the mark of the project of this name (a per cent, given after it), or with --clear remove it, and end.</source>
        <translation>Die Note des Projekts dieses Namens setzen (ein Prozentwert danach) oder mit --clear entfernen, und enden.</translation>
    </message>
    <message>
        <source>With --mark: remove the mark.</source>
        <translation>Mit --mark: die Note entfernen.</translation>
    </message>
    <message>
        <source>Set the target of this subject (a per cent, given after it), and end.</source>
        <translation>Das Ziel dieses Fachs setzen (ein Prozentwert danach) und enden.</translation>
    </message>
    <message>
        <source>Print where each subject stands: its average, the weighting still open, its target and what the rest needs, and end.</source>
        <translation>Den Stand jedes Fachs ausgeben: Schnitt, noch offene Gewichtung, Ziel und was der Rest braucht, und enden.</translation>
    </message>
    <message>
        <source>--mark NAME --clear takes nothing more.</source>
        <translation>--mark NAME --clear nimmt nichts weiter.</translation>
    </message>
    <message>
        <source>Give the per cent after the name: --mark NAME PERCENT, --target SUBJECT PERCENT.</source>
        <translation>Geben Sie den Prozentwert nach dem Namen an: --mark NAME PROZENT, --target FACH PROZENT.</translation>
    </message>
    <message>
        <source>the planner is running on this store: give marks and targets in its windows, or close it first</source>
        <translation>der Planer läuft mit diesem Speicher: geben Sie Noten und Ziele in seinen Fenstern ein oder schließen Sie ihn zuerst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: give a per cent from 0 to 100</source>
        <translation>„%1“ ist keine Note: geben Sie Prozent von 0 bis 100 an</translation>
    </message>
    <message>
        <source>there is no project &quot;%1&quot;</source>
        <translation>es gibt kein Projekt „%1“</translation>
    </message>
    <message>
        <source>%1: no mark</source>
        <translation>%1: keine Note</translation>
    </message>
    <message>
        <source>%1: marked %2</source>
        <translation>%1: benotet mit %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a target: give a per cent from 0 to 100</source>
        <translation>„%1“ ist kein Ziel: geben Sie Prozent von 0 bis 100 an</translation>
    </message>
    <message>
        <source>%1: target %2</source>
        <translation>%1: Ziel %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Nötig</translation>
    </message>
    <message>
        <source>and %1 unweighted marks</source>
        <translation>und %1 ungewichtete Noten</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>erreicht</translation>
    </message>
    <message>
        <source>out of reach</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <source>no weighted work left</source>
        <translation>keine gewichtete Arbeit mehr offen</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) in &quot;%1&quot; had the number of another project, as happens when a copy of the file goes wrong. Each has a number of its own now: please check that none of them is on the list twice.</source>
        <translation>
            <numerusform>%n Projekt in „%1“ hatte die Nummer eines anderen Projekts, wie es bei einer missglückten Kopie der Datei vorkommt. Es hat jetzt eine eigene Nummer: Bitte prüfen Sie, dass es nicht doppelt in der Liste steht.</numerusform>
            <numerusform>%n Projekte in „%1“ hatten die Nummer eines anderen Projekts, wie es bei einer missglückten Kopie der Datei vorkommt. Jedes hat jetzt eine eigene Nummer: Bitte prüfen Sie, dass keines doppelt in der Liste steht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n project(s), updated %1.</source>
        <translation>
            <numerusform>%n Projekt hinzugefügt, %1 aktualisiert.</numerusform>
            <numerusform>%n Projekte hinzugefügt, %1 aktualisiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are older than the versions taken before and were left as they are.</source>
        <translation>
            <numerusform>%n Eintrag ist älter als die schon übernommene Fassung und blieb, wie er ist.</numerusform>
            <numerusform>%n Einträge sind älter als die schon übernommenen Fassungen und blieben, wie sie sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n project(s) to %1</source>
        <translation>
            <numerusform>%n Projekt nach %1 exportiert</numerusform>
            <numerusform>%n Projekte nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Duetide team.
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 Das Duetide-Team.
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
    <message>
        <source>%1 and %2 are two jobs: give one at a time.</source>
        <translation>%1 und %2 sind zwei Aufgaben: bitte eine nach der anderen.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 gehört zu %2.</translation>
    </message>
    <message>
        <source>--wayland goes with no job: it only says how the planner is shown.</source>
        <translation>--wayland gehört zu keiner Aufgabe: es sagt nur, wie der Planer gezeigt wird.</translation>
    </message>
    <message>
        <source>%1 takes no file.</source>
        <translation>%1 nimmt keine Datei.</translation>
    </message>
    <message>
        <source>could not write to standard output: %1</source>
        <translation>konnte nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n projects are called &quot;%1&quot;; rename one in the planner first:</source>
        <translation>
            <numerusform>%n Projekt heißt „%1“; benennen Sie es zuerst im Planer um:</numerusform>
            <numerusform>%n Projekte heißen „%1“; benennen Sie zuerst eines im Planer um:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the projects of &quot;%1&quot; (%n) to &quot;%2&quot;, so that they keep the subject&apos;s colour?</source>
        <translation>
            <numerusform>Das Projekt von „%1“ nach „%2“ verschieben, damit es die Farbe des Fachs behält?</numerusform>
            <numerusform>Die Projekte von „%1“ (%n) nach „%2“ verschieben, damit sie die Farbe des Fachs behalten?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 due in %n day(s)</source>
        <translation>
            <numerusform>%1 in %n Tag fällig</numerusform>
            <numerusform>%1 in %n Tagen fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n day(s)</source>
        <translation>
            <numerusform>%1 in %n Tag</numerusform>
            <numerusform>%1 in %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deadline(s) need(s) you</source>
        <translation>
            <numerusform>%n Abgabe braucht dich</numerusform>
            <numerusform>%n Abgaben brauchen dich</numerusform>
        </translation>
    </message>
    <message>
        <source>Duetide cannot read &quot;%1&quot;: %2. Check that the folder is there (a USB stick plugged in, a network folder reached) and that you may read the file, or put back a copy from your backup; then start Duetide again. Nothing was changed.</source>
        <translation>Duetide kann „%1“ nicht lesen: %2. Prüfen Sie, ob der Ordner da ist (USB-Stick eingesteckt, Netzwerkordner erreichbar) und Sie die Datei lesen dürfen, oder legen Sie eine Kopie aus Ihrer Sicherung zurück; starten Sie Duetide dann erneut. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <translation>die Antwort des Servers ist zu groß</translation>
    </message>
    <message>
        <source>the server did not accept the user name and password</source>
        <translation>der Server hat Benutzername und Passwort nicht angenommen</translation>
    </message>
    <message>
        <source>the server sent the request elsewhere too often or unsafely</source>
        <translation>der Server hat die Anfrage zu oft oder unsicher umgeleitet</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>der Server antwortete %1</translation>
    </message>
    <message>
        <source>no calendars were found there</source>
        <translation>dort wurden keine Kalender gefunden</translation>
    </message>
    <message>
        <source>there is no display to show the planner on (duetide --help lists what works without one)</source>
        <translation>Es gibt keine Anzeige, auf der der Planer erscheinen kann (duetide --help nennt, was ohne eine geht)</translation>
    </message>
    <message>
        <source>the planner cannot be shown on this display: Qt could not open it (on a Wayland desktop without X, install qt6-wayland)</source>
        <translation>der Planer kann auf dieser Anzeige nicht erscheinen: Qt konnte sie nicht öffnen (auf einem Wayland-Desktop ohne X installieren Sie qt6-wayland)</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a per cent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Duetide Subject Transfer</source>
        <translation>Duetide-Fachübertragung</translation>
    </message>
</context>
<context>
    <name>MarksF</name>
    <message>
        <source>Marks</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The average weighs each mark by its project&apos;s weighting. Open is the weighting not marked yet; Needed is what the open work must average to reach the target. Type a target in its column; mark a project in its editor or in Delivered work.</source>
        <translation>Der Schnitt gewichtet jede Note mit der Gewichtung ihres Projekts. Offen ist die noch unbenotete Gewichtung; Nötig ist, was die offene Arbeit im Schnitt erreichen muss, um das Ziel zu schaffen. Tragen Sie ein Ziel in seine Spalte ein; benoten Sie ein Projekt in seinem Editor oder unter Abgegebene Arbeiten.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Nötig</translation>
    </message>
    <message numerus="yes">
        <source>and %n unweighted mark(s)</source>
        <translation>
            <numerusform>und %n ungewichtete Note</numerusform>
            <numerusform>und %n ungewichtete Noten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuButF</name>
    <message>
        <source>Add Project</source>
        <translation>+ Projekt</translation>
    </message>
    <message>
        <source>Add Subject</source>
        <translation>+ Fach</translation>
    </message>
    <message>
        <source>Edit Subjects</source>
        <translation>Fächer</translation>
    </message>
    <message>
        <source>Duetide</source>
        <translation>Duetide</translation>
    </message>
</context>
<context>
    <name>MenuF</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Import Projects</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export Projects</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Switch View</source>
        <translation>Ansicht wechseln</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Export Calendar…</source>
        <translation>Kalender-Export…</translation>
    </message>
    <message>
        <source>Import Calendar…</source>
        <translation>Kalender-Import…</translation>
    </message>
    <message>
        <source>Workload</source>
        <translation>Arbeitslast</translation>
    </message>
    <message>
        <source>Delivered work</source>
        <translation>Abgegebenes</translation>
    </message>
    <message>
        <source>Sync…</source>
        <translation>Abgleich…</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Noten</translation>
    </message>
</context>
<context>
    <name>MoreF</name>
    <message>
        <source>More Projects</source>
        <translation>Weitere Projekte</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>MoreListF</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>More Projects</source>
        <translation>Weitere Projekte</translation>
    </message>
</context>
<context>
    <name>OptionsF</name>
    <message>
        <source>View Options</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>View time remaining as...</source>
        <translation>Restzeit anzeigen als …</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tagen</translation>
    </message>
    <message>
        <source>days only</source>
        <translation>nur Tage</translation>
    </message>
    <message>
        <source>weeks and days</source>
        <translation>Wochen und Tage</translation>
    </message>
    <message>
        <source>weeks only after</source>
        <translation>nur Wochen ab</translation>
    </message>
    <message>
        <source>Start Duetide when I log in</source>
        <translation>Duetide bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Remind me of deadlines</source>
        <translation>An Abgaben erinnern</translation>
    </message>
    <message>
        <source>days before any deadline</source>
        <translation>Tage vor jeder Abgabe</translation>
    </message>
    <message>
        <source>days before heavy work</source>
        <translation>Tage vor schweren Arbeiten</translation>
    </message>
    <message>
        <source>Duetide could not change &quot;%1&quot;: %2.</source>
        <translation>Duetide konnte „%1“ nicht ändern: %2.</translation>
    </message>
</context>
<context>
    <name>PlannerSync</name>
    <message>
        <source>No sync account is set up.</source>
        <translation>Es ist kein Abgleichskonto eingerichtet.</translation>
    </message>
    <message>
        <source>Sync needs the password: give it in the Sync window.</source>
        <translation>Der Abgleich braucht das Passwort: geben Sie es im Abgleich-Fenster an.</translation>
    </message>
    <message>
        <source>Could not sync with %1: %2</source>
        <translation>Abgleich mit %1 nicht möglich: %2</translation>
    </message>
</context>
<context>
    <name>ProjPropF</name>
    <message>
        <source>Not a date: type it like %1 or %2</source>
        <translation>Kein Datum: z. B. %1 oder %2</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Too long to edit here: shown shortened, kept as they are</source>
        <translation>Zu lang: gekürzt gezeigt, bleibt unverändert</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Fach:</translation>
    </message>
    <message>
        <source>Due Date:</source>
        <translation>Fällig am:</translation>
    </message>
    <message>
        <source>Weighting:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>not a subject yet: its strip will be grey</source>
        <translation>noch kein Fach: sein Streifen wird grau</translation>
    </message>
    <message>
        <source>Add subject</source>
        <translation>Fach anlegen</translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>nicht benotet</translation>
    </message>
    <message>
        <source>A mark is a per cent from 0 to 100, such as 78.5.</source>
        <translation>Eine Note ist ein Prozentwert von 0 bis 100, etwa 78,5.</translation>
    </message>
    <message numerus="yes">
        <source>%n other deadline(s) that week, %1 of them heavy</source>
        <translation>
            <numerusform>%n weitere Abgabe in der Woche, %1 davon schwer</numerusform>
            <numerusform>%n weitere Abgaben in der Woche, %1 davon schwer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other deadline(s) that week</source>
        <translation>
            <numerusform>%n weitere Abgabe in der Woche</numerusform>
            <numerusform>%n weitere Abgaben in der Woche</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectF</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Fällig %1</translation>
    </message>
    <message>
        <source>Weighting %1</source>
        <translation>Gewichtung %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Handed In (Delivered)</source>
        <translation>Abgegeben</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>Marked %1</source>
        <translation>Benotet mit %1</translation>
    </message>
</context>
<context>
    <name>QMenuBar</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Days Remaining</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Days and Weeks</source>
        <translation>Tage und Wochen</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Like Other Windows</source>
        <translation>Wie andere Fenster</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Below Other Windows</source>
        <translation>Unter anderen Fenstern</translation>
    </message>
    <message>
        <source>Open Project...</source>
        <translation>Projekt öffnen …</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>SubjEdit</name>
    <message>
        <source>Subject</source>
        <translation>Fach</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Needs a name</source>
        <translation>Name fehlt</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Fach:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Another subject has this name</source>
        <translation>Ein anderes Fach hat diesen Namen</translation>
    </message>
</context>
<context>
    <name>SubjManageF</name>
    <message>
        <source>Edit Subjects</source>
        <translation>Fächer bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Marks average %1</source>
        <translation>Notenschnitt %1</translation>
    </message>
    <message>
        <source>No weighted marks yet</source>
        <translation>Noch keine gewichteten Noten</translation>
    </message>
    <message>
        <source>; target %1: %2</source>
        <translation>; Ziel %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Delete &quot;%1&quot;? %n of its projects stay on the list, but lose their colour.</source>
        <translation>
            <numerusform>„%1“ löschen? Sein Projekt bleibt in der Liste, verliert aber seine Farbe.</numerusform>
            <numerusform>„%1“ löschen? %n seiner Projekte bleiben in der Liste, verlieren aber ihre Farbe.</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 open</source>
        <translation>, %1 offen</translation>
    </message>
</context>
<context>
    <name>SubjSelectF</name>
    <message>
        <source>Select Subject</source>
        <translation>Fach wählen</translation>
    </message>
    <message>
        <source>Change name of subject to</source>
        <translation>Fach umbenennen in</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Please select the subject that you wish to export.</source>
        <translation>Welches Fach möchten Sie exportieren?</translation>
    </message>
</context>
<context>
    <name>SyncF</name>
    <message>
        <source>Sync</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>Find calendars</source>
        <translation>Kalender suchen</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Mit diesem Kalender abgleichen</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Abgleich beenden</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Server-Wert nehmen</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Keep the projects in step with a task calendar on a CalDAV server (Nextcloud, Fastmail, mailbox.org, Radicale, …): the task app on your phone syncs with the same calendar, and what you tick there is Complete here.</source>
        <translation>Die Projekte mit einem Aufgabenkalender auf einem CalDAV-Server abgleichen (Nextcloud, Fastmail, mailbox.org, Radicale, …): die Aufgaben-App Ihres Telefons gleicht mit demselben Kalender ab, und was Sie dort abhaken, ist hier Erledigt.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Task calendar</source>
        <translation>Aufgabenkalender</translation>
    </message>
    <message>
        <source>New tasks&apos; subject</source>
        <translation>Fach neuer Aufgaben</translation>
    </message>
    <message>
        <source>Changed on both sides (yours was kept):</source>
        <translation>Auf beiden Seiten geändert (Ihres wurde behalten):</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Abgleich läuft…</translation>
    </message>
    <message>
        <source>Not syncing. Give the server, your user name and password, find the calendars and choose one.</source>
        <translation>Kein Abgleich. Geben Sie Server, Benutzername und Passwort an, suchen Sie die Kalender und wählen Sie einen.</translation>
    </message>
    <message>
        <source>%1 is plain http: your password and your projects would cross the network unencrypted. Use https if the server offers it.</source>
        <translation>%1 ist einfaches http: Ihr Passwort und Ihre Projekte gingen unverschlüsselt durchs Netz. Verwenden Sie https, wenn der Server es anbietet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Use plain http</source>
        <translation>Einfaches http verwenden</translation>
    </message>
    <message>
        <source>The server&apos;s address begins with https://.</source>
        <translation>Die Adresse des Servers beginnt mit https://.</translation>
    </message>
    <message>
        <source>Looking for task calendars…</source>
        <translation>Aufgabenkalender werden gesucht…</translation>
    </message>
    <message>
        <source>Could not find the task calendars at %1: %2</source>
        <translation>Die Aufgabenkalender auf %1 wurden nicht gefunden: %2</translation>
    </message>
    <message>
        <source>There is no task calendar at %1.</source>
        <translation>Auf %1 gibt es keinen Aufgabenkalender.</translation>
    </message>
    <message>
        <source>Choose the calendar your phone&apos;s task app uses.</source>
        <translation>Wählen Sie den Kalender, den die Aufgaben-App Ihres Telefons nutzt.</translation>
    </message>
    <message>
        <source>Not syncing. The tasks on the server stay as they are.</source>
        <translation>Kein Abgleich. Die Aufgaben auf dem Server bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>WelcomeF</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Nothing is due yet.</source>
        <translation>Noch ist nichts fällig.</translation>
    </message>
    <message>
        <source>Your deadlines will stand here, the nearest first.</source>
        <translation>Hier stehen Ihre Abgabetermine, der nächste zuerst.</translation>
    </message>
    <message>
        <source>a class you take, and its colour.</source>
        <translation>ein Fach, das Sie belegen, und seine Farbe.</translation>
    </message>
    <message>
        <source>a piece of work, its subject and its due date.</source>
        <translation>eine Arbeit, ihr Fach und ihr Abgabedatum.</translation>
    </message>
    <message>
        <source>Your school&apos;s calendar: %1, then %2, reads a file or a web address.</source>
        <translation>Der Kalender Ihrer Schule: %1, dann %2 liest eine Datei oder eine Webadresse.</translation>
    </message>
</context>
<context>
    <name>WorkloadChart</name>
    <message>
        <source>clash</source>
        <translation>Häufung</translation>
    </message>
</context>
<context>
    <name>WorkloadF</name>
    <message>
        <source>Workload</source>
        <translation>Arbeitslast</translation>
    </message>
    <message>
        <source>Press a week to list its work.</source>
        <translation>Eine Woche anklicken, um ihre Arbeiten zu sehen.</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A block for each deadline, in its subject&apos;s colour. The figure above a bar adds up its known weightings: a rough sign of effort only, as each is a share of its own subject&apos;s grade.</source>
        <translation>Ein Block je Abgabe, in der Farbe ihres Fachs. Die Zahl darüber addiert die bekannten Gewichtungen: nur ein grober Hinweis auf den Aufwand, da jede ein Anteil an der Note ihres Fachs ist.</translation>
    </message>
    <message>
        <source>A clash: at least</source>
        <translation>Häufung ab</translation>
    </message>
    <message>
        <source>deadlines, or</source>
        <translation>Abgaben, oder</translation>
    </message>
    <message>
        <source>heavy ones of</source>
        <translation>schwere ab</translation>
    </message>
    <message>
        <source>% or more</source>
        <translation>% oder mehr</translation>
    </message>
    <message>
        <source> (a clash)</source>
        <translation> (eine Häufung)</translation>
    </message>
    <message>
        <source>Where should the picture go?</source>
        <translation>Wohin soll das Bild?</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Workload.png</source>
        <translation>Arbeitslast.png</translation>
    </message>
    <message>
        <source>Duetide could not write &quot;%1&quot;.</source>
        <translation>Duetide konnte „%1“ nicht schreiben.</translation>
    </message>
    <message numerus="yes">
        <source>Week of %1: %n deadline(s), %2 of them heavy%3</source>
        <translation>
            <numerusform>Woche vom %1: %n Abgabe, %2 davon schwer%3</numerusform>
            <numerusform>Woche vom %1: %n Abgaben, %2 davon schwer%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be removed</source>
        <translation>sie lässt sich nicht entfernen</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>ihr Ordner lässt sich nicht anlegen</translation>
    </message>
</context>
</TS>
