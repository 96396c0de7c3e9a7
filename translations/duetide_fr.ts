<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutF</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>By the Duetide team</source>
        <translation>Par l&apos;équipe Duetide</translation>
    </message>
    <message>
        <source>With thanks to our first testers</source>
        <translation>Merci à nos premiers testeurs</translation>
    </message>
    <message>
        <source>8th Nov 2005</source>
        <translation>8 nov. 2005</translation>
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
        <translation>Travaux rendus</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Filter by name or subject</source>
        <translation>Filtrer par nom ou matière</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>The archive cannot be read: %1.</source>
        <translation>L&apos;archive ne peut pas être lue : %1.</translation>
    </message>
    <message>
        <source>Nothing delivered yet.</source>
        <translation>Rien de rendu pour l&apos;instant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the list again, as Complete.</source>
        <translation>« %1 » est de nouveau dans la liste, comme Terminé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2.</source>
        <translation>« %1 » ne peut pas être rétabli : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the list already.</source>
        <translation>« %1 » est déjà dans la liste.</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>pas noté</translation>
    </message>
    <message>
        <source>A mark is a per cent from 0 to 100, such as 78.5.</source>
        <translation>Une note est un pourcentage de 0 à 100, par exemple 78,5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; marked %2.</source>
        <translation>« %1 » noté %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no mark.</source>
        <translation>« %1 » n’a pas de note.</translation>
    </message>
</context>
<context>
    <name>CalendarLinksBox</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>all subjects</source>
        <translation>toutes les matières</translation>
    </message>
    <message>
        <source>Written at every change: %1 (%2)</source>
        <translation>Écrit à chaque changement : %1 (%2)</translation>
    </message>
    <message>
        <source>Read every day: %1</source>
        <translation>Lu chaque jour : %1</translation>
    </message>
    <message>
        <source>No calendars kept in step yet</source>
        <translation>Aucun calendrier tenu à jour</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>(last read %1)</source>
        <translation>(lu le %1)</translation>
    </message>
    <message>
        <source>(not read yet)</source>
        <translation>(pas encore lu)</translation>
    </message>
</context>
<context>
    <name>CourseSubjectsBox</name>
    <message>
        <source>Course:</source>
        <translation>Cours :</translation>
    </message>
    <message>
        <source>goes in:</source>
        <translation>va dans :</translation>
    </message>
    <message>
        <source>a subject named by the code</source>
        <translation>une matière au nom du code</translation>
    </message>
</context>
<context>
    <name>DateBox</name>
    <message>
        <source>Pick the date in a calendar (Alt+Down)</source>
        <translation>Choisir la date dans un calendrier (Alt+Bas)</translation>
    </message>
</context>
<context>
    <name>ExportCalendarF</name>
    <message>
        <source>Export Calendar</source>
        <translation>Exporter le calendrier</translation>
    </message>
    <message>
        <source>Events: for Google Calendar, Outlook and phones</source>
        <translation>Événements : pour Google Agenda, Outlook et téléphones</translation>
    </message>
    <message>
        <source>Tasks (to-dos): for task apps and Thunderbird</source>
        <translation>Tâches : pour les applis de tâches et Thunderbird</translation>
    </message>
    <message>
        <source>Write the file again whenever a project changes</source>
        <translation>Réécrire le fichier à chaque changement de projet</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Matière :</translation>
    </message>
    <message>
        <source>Calendars kept in step:</source>
        <translation>Calendriers tenus à jour :</translation>
    </message>
    <message>
        <source>All subjects</source>
        <translation>Toutes les matières</translation>
    </message>
    <message>
        <source>Where should the calendar file go?</source>
        <translation>Où mettre le fichier de calendrier ?</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Duetide could not write &quot;%1&quot;: %2.</source>
        <translation>Duetide n&apos;a pas pu écrire « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>HelpF</name>
    <message>
        <source>To start using Duetide, make sure the program is on the drive where you plan to keep your data. If it is not, close Duetide, move it to the correct drive and start it again. The first thing to do is to register all of your classes with the Add Subject button. Having done this use the Add Project button to add all of the assessment for each class.</source>
        <translation>Pour utiliser Duetide, le programme doit se trouver sur le disque où vous comptez garder vos données. Sinon, fermez Duetide, déplacez-le sur le bon disque et relancez-le. Inscrivez d&apos;abord toutes vos matières avec «&#xa0;+ Matière&#xa0;», puis ajoutez avec «&#xa0;+ Projet&#xa0;» tous les travaux notés de chaque matière.</translation>
    </message>
    <message>
        <source>Each project you add will appear in the list at the top right with the number of days remaining before the due date. To change any of a project&apos;s properties, double click on it in the list and edit the details as necessary. To remove it from the list change its Class to Delivered.</source>
        <translation>Chaque projet apparaît dans la liste en haut à droite avec le nombre de jours avant l&apos;échéance. Pour modifier un projet, cliquez dessus dans la liste et changez ce qu&apos;il faut. Pour le retirer de la liste, mettez sa classe à «&#xa0;Rendu&#xa0;».</translation>
    </message>
    <message>
        <source>If you don&apos;t know what a project is worth you can type a question mark or a space into the wieghting field.</source>
        <translation>Si vous ne connaissez pas encore le poids d&apos;un projet, tapez un point d&apos;interrogation ou une espace dans le champ Poids.</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Version 1.3</translation>
    </message>
    <message>
        <source>Alllowed users to export subjects under a different name</source>
        <translation>Export d&apos;une matière sous un autre nom</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Version 1.2</translation>
    </message>
    <message>
        <source>Added new view options to mirror the Windows version</source>
        <translation>Nouvelles options d&apos;affichage, comme la version Windows</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>Made allowances for execution from Kestrel College&apos;s network by staff users</source>
        <translation>Lancement depuis le réseau du Kestrel College par le personnel</translation>
    </message>
    <message>
        <source>Added the option to switch views</source>
        <translation>Possibilité de changer d&apos;affichage</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>First Mac version</source>
        <translation>Première version Mac</translation>
    </message>
    <message>
        <source>Aside from the bare necessities, Import and Export functions were included, as well as help</source>
        <translation>Outre l&apos;essentiel&#xa0;: import, export et une aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Version History</source>
        <translation>Versions</translation>
    </message>
</context>
<context>
    <name>ImportCalendarF</name>
    <message>
        <source>changed</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>held already</source>
        <translation>déjà présent</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>past</source>
        <translation>passé</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>Import Calendar</source>
        <translation>Importer un calendrier</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Read this web address again every day</source>
        <translation>Relire cette adresse web chaque jour</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A calendar file, or a web address (http, https, webcal):</source>
        <translation>Un fichier de calendrier ou une adresse web (http, https, webcal) :</translation>
    </message>
    <message>
        <source>Subject for items that name none:</source>
        <translation>Matière des éléments sans matière :</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>Please open the calendar you wish to import.</source>
        <translation>Ouvrez le calendrier à importer.</translation>
    </message>
    <message>
        <source>iCalendar (*.ics *.ical *.ifb *.icalendar);;All files (*)</source>
        <translation>iCalendar (*.ics *.ical *.ifb *.icalendar);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading the calendar from %1…</source>
        <translation>Lecture du calendrier de %1…</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>%1 ne peut pas être importé : %2.</translation>
    </message>
    <message>
        <source>New subjects: %1</source>
        <translation>Nouvelles matières : %1</translation>
    </message>
    <message>
        <source>Reading the calendar…</source>
        <translation>Lecture du calendrier…</translation>
    </message>
    <message>
        <source>left out by you</source>
        <translation>écarté par vous</translation>
    </message>
    <message>
        <source>older than the one taken</source>
        <translation>plus ancien que la version prise</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>new notes</source>
        <translation>nouvelles notes</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) in the calendar, %1 ticked to import.</source>
        <translation>
            <numerusform>%n élément dans le calendrier, %1 coché pour l’import.</numerusform>
            <numerusform>%n éléments dans le calendrier, %1 cochés pour l’import.</numerusform>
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
        <translation>Ce bureau ne laisse aucun programme placer ses fenêtres au bord de l’écran : Duetide garde donc vos échéances dans une seule fenêtre ici. Déplacez-la où vous voulez.</translation>
    </message>
</context>
<context>
    <name>MainM</name>
    <message>
        <source>Duetide has not been able to save %1.</source>
        <translation>Duetide n&apos;a pas pu enregistrer %1.</translation>
    </message>
    <message>
        <source>Try again, or quit and lose the changes not saved?</source>
        <translation>Réessayer, ou quitter et perdre les modifications non enregistrées&#xa0;?</translation>
    </message>
    <message>
        <source>There is a data store at %1, but Duetide cannot save in it: %2.</source>
        <translation>Il y a un dossier de données dans %1, mais Duetide ne peut pas y enregistrer&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Duetide is already running with the data store at %1 (process %2), but does not answer.</source>
        <translation>Duetide tourne déjà avec le dossier de données %1 (processus %2), mais ne répond pas.</translation>
    </message>
    <message>
        <source>Open the data store here anyway?</source>
        <translation>Ouvrir quand même le dossier de données ici&#xa0;?</translation>
    </message>
    <message>
        <source>another computer</source>
        <translation>un autre ordinateur</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>une heure inconnue</translation>
    </message>
    <message>
        <source>The data store at %1 is in use by Duetide on the computer &quot;%2&quot; since %3.</source>
        <translation>Le dossier de données %1 est utilisé par Duetide sur l&apos;ordinateur «&#xa0;%2&#xa0;» depuis %3.</translation>
    </message>
    <message>
        <source>Open it here anyway? Duetide on &quot;%1&quot; will then save nothing more.</source>
        <translation>L&apos;ouvrir quand même ici&#xa0;? Duetide sur «&#xa0;%1&#xa0;» n&apos;enregistrera alors plus rien.</translation>
    </message>
    <message>
        <source>The current data store at %1 could not be used.</source>
        <translation>Le dossier de données %1 n&apos;a pas pu être utilisé.</translation>
    </message>
    <message>
        <source>Your data store could not be found. Would you like to find it yourself?</source>
        <translation>Votre dossier de données est introuvable. Voulez-vous le chercher vous-même&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to use a data store in your home folder instead?</source>
        <translation>Voulez-vous plutôt utiliser un dossier de données dans votre dossier personnel&#xa0;?</translation>
    </message>
    <message>
        <source>Find Data Store</source>
        <translation>Trouver le dossier de données</translation>
    </message>
    <message>
        <source>Please locate and select the Duetide folder inside the Ferrowind folder.</source>
        <translation>Veuillez trouver et choisir le dossier Duetide dans le dossier Ferrowind.</translation>
    </message>
    <message>
        <source>If these do not exist yet, please create them at the top level of the drive.</source>
        <translation>S&apos;ils n&apos;existent pas encore, créez-les à la racine du disque.</translation>
    </message>
    <message>
        <source>A deadline planner that keeps coursework due dates in view at the edge of the screen.</source>
        <translation>Un planificateur qui garde les échéances des devoirs en vue au bord de l&apos;écran.</translation>
    </message>
    <message>
        <source>Print the open projects, soonest due first, and end.</source>
        <translation>Afficher les projets en cours, les plus proches d&apos;abord, et terminer.</translation>
    </message>
    <message>
        <source>With --list: print them as JSON.</source>
        <translation>Avec --list&#xa0;: les afficher en JSON.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Un seul fichier peut être ouvert à la fois.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source> Week</source>
        <translation> semaine</translation>
    </message>
    <message>
        <source> Weeks</source>
        <translation> semaines</translation>
    </message>
    <message>
        <source> W  </source>
        <translation> S  </translation>
    </message>
    <message>
        <source> D</source>
        <translation> J</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ce jour</translation>
    </message>
    <message>
        <source> Day</source>
        <translation> jour</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Duetide could not save &quot;%1&quot;: %2.</source>
        <translation>Duetide n&apos;a pas pu enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your changes are still in the planner and will be saved again with your next change.</source>
        <translation>Vos modifications restent dans le planificateur et seront enregistrées à votre prochaine modification.</translation>
    </message>
    <message>
        <source>Duetide on &quot;%1&quot; took over this data store at %2, so this planner saves nothing more: it would overwrite that planner&apos;s work.</source>
        <translation>Duetide sur «&#xa0;%1&#xa0;» a repris ce dossier de données à %2 ; ce planificateur n&apos;enregistre donc plus rien, pour ne pas écraser son travail.</translation>
    </message>
    <message>
        <source>another program is saving in the data store</source>
        <translation>un autre programme enregistre dans le dossier de données</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; while Duetide had it open. Duetide has kept its changes and yours: please check them.</source>
        <translation>Un autre programme a modifié «&#xa0;%1&#xa0;» pendant que Duetide l&apos;avait ouvert. Duetide a gardé ses modifications et les vôtres&#xa0;: vérifiez-les.</translation>
    </message>
    <message>
        <source>NilObjectException in LoadProjects</source>
        <translation>NilObjectException in LoadProjects</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>il dépasse %1</translation>
    </message>
    <message>
        <source>it ended before all of it could be read</source>
        <translation>il a pris fin avant la fin de la lecture</translation>
    </message>
    <message>
        <source>Duetide did not save &quot;%1&quot;: it could not be read (%2), and saving it now would lose what it holds.</source>
        <translation>Duetide n&apos;a pas enregistré «&#xa0;%1&#xa0;»&#xa0;: il n&apos;a pas pu être lu (%2), et l&apos;enregistrer perdrait son contenu.</translation>
    </message>
    <message>
        <source>it is in use and could not be taken</source>
        <translation>il est utilisé et n&apos;a pas pu être repris</translation>
    </message>
    <message>
        <source>NilObjectException in LoadSubject</source>
        <translation>NilObjectException in LoadSubject</translation>
    </message>
    <message>
        <source>Export Subject</source>
        <translation>Exporter une matière</translation>
    </message>
    <message>
        <source>Please choose a file name and location for the export file</source>
        <translation>Choisissez le nom et l&apos;emplacement du fichier d&apos;export</translation>
    </message>
    <message>
        <source>Duetide could not write &quot;%1&quot;: %2.</source>
        <translation>Duetide n&apos;a pas pu écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Import Subject</source>
        <translation>Importer une matière</translation>
    </message>
    <message>
        <source>Please open the file you wish to import.</source>
        <translation>Ouvrez le fichier à importer.</translation>
    </message>
    <message>
        <source>Duetide could not open &quot;%1&quot;: %2.</source>
        <translation>Duetide n&apos;a pas pu ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This file is not a Duetide subject transfer file.</source>
        <translation>Ce fichier n&apos;est pas un fichier de transfert de matière Duetide.</translation>
    </message>
    <message>
        <source>Line %1 cannot be read.</source>
        <translation>La ligne %1 est illisible.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Weighting: %1</source>
        <translation>Poids&#xa0;: %1</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>Classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is due tomorrow</source>
        <translation>%1 est à rendre demain</translation>
    </message>
    <message>
        <source>%1 is due in a week</source>
        <translation>%1 est à rendre dans une semaine</translation>
    </message>
    <message>
        <source>there is no subject &quot;%1&quot;</source>
        <translation>il n&apos;y a pas de matière «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>could not write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Write the open projects to an iCalendar file, and end.</source>
        <translation>Écrire les projets en cours dans un fichier iCalendar, et terminer.</translation>
    </message>
    <message>
        <source>With --export-ics: as tasks (to-dos), not events.</source>
        <translation>Avec --export-ics&#xa0;: en tâches, pas en événements.</translation>
    </message>
    <message>
        <source>it is too large to be a calendar</source>
        <translation>il est trop grand pour être un calendrier</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the server sent it elsewhere too often or unsafely</source>
        <translation>le serveur a redirigé trop souvent ou sans sécurité</translation>
    </message>
    <message>
        <source>the server could not be found</source>
        <translation>le serveur est introuvable</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be trusted</source>
        <translation>le certificat du serveur n&apos;est pas digne de confiance</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <source>it is not a calendar</source>
        <translation>ce n&apos;est pas un calendrier</translation>
    </message>
    <message>
        <source>it holds too many items</source>
        <translation>il contient trop d&apos;éléments</translation>
    </message>
    <message>
        <source>it cannot be read as a calendar</source>
        <translation>il ne peut pas être lu comme calendrier</translation>
    </message>
    <message>
        <source>it holds no dated items</source>
        <translation>il ne contient aucun élément daté</translation>
    </message>
    <message>
        <source>the data store has no identity</source>
        <translation>le dossier de données n&apos;a pas d&apos;identité</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importé</translation>
    </message>
    <message>
        <source>the data store could not be saved</source>
        <translation>le dossier de données n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Duetide could not keep the calendar &quot;%1&quot; up to date: %2.</source>
        <translation>Duetide n&apos;a pas pu tenir à jour le calendrier « %1 » : %2.</translation>
    </message>
    <message>
        <source>The calendar from %1 could not be read: %2.</source>
        <translation>Le calendrier de %1 n&apos;a pas pu être lu : %2.</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>New subjects: %1.</source>
        <translation>Nouvelles matières : %1.</translation>
    </message>
    <message>
        <source>Cancelled in the calendar: %1.</source>
        <translation>Annulés dans le calendrier : %1.</translation>
    </message>
    <message>
        <source>No longer in the calendar: %1.</source>
        <translation>Plus dans le calendrier : %1.</translation>
    </message>
    <message>
        <source>could not read the calendar from %1: %2</source>
        <translation>impossible de lire le calendrier de %1 : %2</translation>
    </message>
    <message>
        <source>could not read &quot;%1&quot;: %2</source>
        <translation>impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>could not hand the calendar to the running planner: %1</source>
        <translation>impossible de confier le calendrier au planificateur ouvert : %1</translation>
    </message>
    <message>
        <source>the running planner did not answer</source>
        <translation>le planificateur ouvert n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>could not import %1: %2</source>
        <translation>impossible d&apos;importer %1 : %2</translation>
    </message>
    <message>
        <source>the data store is in use by Duetide on the computer &quot;%1&quot;</source>
        <translation>le dossier de données est utilisé par Duetide sur l&apos;ordinateur « %1 »</translation>
    </message>
    <message>
        <source>the data store could not be used: %1</source>
        <translation>le dossier de données est inutilisable : %1</translation>
    </message>
    <message>
        <source>Import the dated items of an iCalendar file or web address as projects, and end.</source>
        <translation>Importer comme projets les éléments datés d&apos;un fichier ou d&apos;une adresse web iCalendar, puis terminer.</translation>
    </message>
    <message>
        <source>With --export-ics: only the projects of this subject. With --import-ics: the subject for items that name none.</source>
        <translation>Avec --export-ics : seulement les projets de cette matière. Avec --import-ics : la matière des éléments qui n&apos;en nomment aucune.</translation>
    </message>
    <message>
        <source>With --import-ics: past items too, not only those due from today.</source>
        <translation>Avec --import-ics : aussi les éléments passés, pas seulement ceux dus à partir d&apos;aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>A subject transfer file (.dtxf) or a calendar (.ics) to import.</source>
        <translation>Un fichier de transfert de matière (.dtxf) ou un calendrier (.ics) à importer.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 is overdue</source>
        <translation>%1 est en retard</translation>
    </message>
    <message>
        <source>%1 due today</source>
        <translation>%1 à rendre aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 due tomorrow</source>
        <translation>%1 à rendre demain</translation>
    </message>
    <message>
        <source>weighting %1</source>
        <translation>poids %1</translation>
    </message>
    <message>
        <source>%1 late</source>
        <translation>%1 de retard</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>encore %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer on the list: it was delivered or removed while you were editing it.</source>
        <translation>« %1 » n&apos;est plus dans la liste : il a été rendu ou retiré pendant que vous le modifiiez.</translation>
    </message>
    <message>
        <source>Keep your changes as a new project?</source>
        <translation>Garder vos modifications comme nouveau projet ?</translation>
    </message>
    <message>
        <source>The subject &quot;%1&quot; is no longer there: it was removed while you were editing it.</source>
        <translation>La matière « %1 » n&apos;existe plus : elle a été supprimée pendant que vous la modifiiez.</translation>
    </message>
    <message>
        <source>Keep your changes as a new subject?</source>
        <translation>Garder vos modifications comme nouvelle matière ?</translation>
    </message>
    <message>
        <source>Another program removed &quot;%1&quot; while Duetide had it open.</source>
        <translation>Un autre programme a supprimé « %1 » pendant que Duetide l&apos;avait ouvert.</translation>
    </message>
    <message>
        <source>Another program emptied &quot;%1&quot; while Duetide had it open.</source>
        <translation>Un autre programme a vidé « %1 » pendant que Duetide l&apos;avait ouvert.</translation>
    </message>
    <message>
        <source>Another program cut &quot;%1&quot; short while Duetide had it open.</source>
        <translation>Un autre programme a tronqué « %1 » pendant que Duetide l&apos;avait ouvert.</translation>
    </message>
    <message>
        <source>Another program put something Duetide cannot read in the place of &quot;%1&quot; while Duetide had it open.</source>
        <translation>Un autre programme a mis à la place de « %1 » quelque chose que Duetide ne sait pas lire, pendant que Duetide l&apos;avait ouvert.</translation>
    </message>
    <message>
        <source>Duetide has written its records back.</source>
        <translation>Duetide y a réécrit ses données.</translation>
    </message>
    <message>
        <source>What was there is kept in &quot;%1&quot;.</source>
        <translation>Ce qui s&apos;y trouvait est gardé dans « %1 ».</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>matière</translation>
    </message>
    <message>
        <source>due date</source>
        <translation>date de remise</translation>
    </message>
    <message>
        <source>class</source>
        <translation>classe</translation>
    </message>
    <message>
        <source>weighting</source>
        <translation>poids</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2: kept yours; the other program had %3.</source>
        <translation>« %1 », %2 : votre version est gardée ; l&apos;autre programme avait %3.</translation>
    </message>
    <message>
        <source>Where you both changed the same thing, Duetide kept yours:</source>
        <translation>Là où vous avez tous deux changé la même chose, Duetide a gardé votre version :</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, name: kept yours; the other program had &quot;%2&quot;.</source>
        <translation>« %1 », nom : le vôtre est gardé ; l&apos;autre programme avait « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, colour: kept yours; the other program had %2.</source>
        <translation>« %1 », couleur : la vôtre est gardée ; l&apos;autre programme avait %2.</translation>
    </message>
    <message>
        <source>Take the store back to save here again? What that planner saved is kept, and it saves nothing more.</source>
        <translation>Reprendre le dossier de données pour enregistrer de nouveau ici ? Ce que cet autre planificateur a enregistré est gardé, et il n&apos;enregistre plus rien.</translation>
    </message>
    <message>
        <source>Take the Store Back</source>
        <translation>Reprendre le dossier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Duetide cannot save in the data store at %1: %2.</source>
        <translation>Duetide ne peut pas enregistrer dans le dossier de données %1 : %2.</translation>
    </message>
    <message>
        <source>no data store was found in %1. Start Duetide once to make one there, or name one with --store FOLDER.</source>
        <translation>aucun dossier de données trouvé dans %1. Lancez Duetide une fois pour en créer un là, ou indiquez-en un avec --store DOSSIER.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Use the data store in this folder, for the planner and every option alike, instead of the one found beside the program. The planner makes it when missing.</source>
        <translation>Utiliser le dossier de données de ce dossier, pour le planificateur comme pour chaque option, au lieu de celui trouvé à côté du programme. Le planificateur le crée s&apos;il manque.</translation>
    </message>
    <message>
        <source>its items are nested too deeply</source>
        <translation>ses éléments sont imbriqués trop profondément</translation>
    </message>
    <message>
        <source>it has a line too long to be a calendar&apos;s</source>
        <translation>elle contient une ligne trop longue pour un calendrier</translation>
    </message>
    <message>
        <source>it has a time zone that changes more often than every day</source>
        <translation>elle a un fuseau horaire qui change plus d&apos;une fois par jour</translation>
    </message>
    <message>
        <source>Duetide cannot add the project: %1.</source>
        <translation>Duetide ne peut pas ajouter le projet : %1.</translation>
    </message>
    <message>
        <source>the planner holds at most 32,768 open projects: deliver some before adding more</source>
        <translation>le planificateur contient au plus 32 768 projets ouverts : rendez-en avant d&apos;en ajouter d&apos;autres</translation>
    </message>
    <message>
        <source>Duetide could not import &quot;%1&quot;: %2.</source>
        <translation>Duetide n&apos;a pas pu importer « %1 » : %2.</translation>
    </message>
    <message>
        <source>The data store at %1 has a lock file that Duetide cannot read.</source>
        <translation>Le dossier de données %1 a un fichier de verrou que Duetide ne sait pas lire.</translation>
    </message>
    <message>
        <source>If Duetide does not run with it on another computer, open it here?</source>
        <translation>Si Duetide ne l&apos;utilise pas sur un autre ordinateur, l&apos;ouvrir ici ?</translation>
    </message>
    <message>
        <source>the server broke off before the calendar was whole</source>
        <translation>le serveur s&apos;est interrompu avant que le calendrier soit complet</translation>
    </message>
    <message>
        <source>the server&apos;s answer could not be read</source>
        <translation>la réponse du serveur n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>could not write the calendar: %1</source>
        <translation>le calendrier n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>Left under &quot;%1&quot;, their strips turn grey.</source>
        <translation>Laissés sous « %1 », leurs bandes deviennent grises.</translation>
    </message>
    <message>
        <source>Move Them</source>
        <translation>Les déplacer</translation>
    </message>
    <message>
        <source>Leave Them</source>
        <translation>Les laisser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? It leaves the list and the files, and is not kept with the delivered work.</source>
        <translation>Supprimer « %1 » ? Il quitte la liste et les fichiers, et n&apos;est pas gardé avec les travaux rendus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted.</source>
        <translation>« %1 » a été supprimé.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler la suppression</translation>
    </message>
    <message>
        <source>The calendar from %1 changed:</source>
        <translation>Le calendrier de %1 a changé :</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nouveau : %1</translation>
    </message>
    <message>
        <source>new notes</source>
        <translation>nouvelles notes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <translation>%1 en retard</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 aujourd’hui</translation>
    </message>
    <message>
        <source>%1 tomorrow</source>
        <translation>%1 demain</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Show the planner through Wayland even where X is at hand: in one window that holds the list, as Wayland lets no program place its windows at the screen&apos;s edge.</source>
        <translation>Afficher le planificateur par Wayland même là où X est disponible : dans une fenêtre qui contient la liste, car Wayland ne laisse aucun programme placer ses fenêtres au bord de l’écran.</translation>
    </message>
    <message>
        <source>Sync the projects with the task calendar of the sync account once, and end.</source>
        <translation>Synchroniser une fois les projets avec le calendrier de tâches du compte, puis terminer.</translation>
    </message>
    <message>
        <source>Set up two-way sync with the task calendar at this address (a CalDAV server or calendar), and end. The password comes from DUETIDE_PASSWORD, else standard input, else it is asked for.</source>
        <translation>Configurer la synchronisation dans les deux sens avec le calendrier de tâches à cette adresse (un serveur ou un calendrier CalDAV), puis terminer. Le mot de passe vient de DUETIDE_PASSWORD, sinon de l’entrée standard, sinon il est demandé.</translation>
    </message>
    <message>
        <source>With --sync-account: the user name on the server.</source>
        <translation>Avec --sync-account : le nom d’utilisateur sur le serveur.</translation>
    </message>
    <message>
        <source>With --sync-account: the task calendar to sync with, when the server has several (without it, they are listed).</source>
        <translation>Avec --sync-account : le calendrier de tâches à synchroniser, quand le serveur en a plusieurs (sans cela, ils sont listés).</translation>
    </message>
    <message>
        <source>--sync-account needs --user.</source>
        <translation>--sync-account demande --user.</translation>
    </message>
    <message>
        <source>Password for %1 at %2: </source>
        <translation>Mot de passe de %1 sur %2 : </translation>
    </message>
    <message>
        <source>Task calendars at %1:</source>
        <translation>Calendriers de tâches sur %1 :</translation>
    </message>
    <message>
        <source>Choose one with --calendar NAME.</source>
        <translation>Choisissez-en un avec --calendar NOM.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address</source>
        <translation>« %1 » n’est pas une adresse web</translation>
    </message>
    <message>
        <source>%1 is plain http: the password and the tasks cross the network unencrypted. Go on? [y/N] </source>
        <translation>%1 est en http simple : le mot de passe et les tâches traversent le réseau sans chiffrement. Continuer ? [o/N] </translation>
    </message>
    <message>
        <source>plain http is used only for this computer or when confirmed on a terminal; use https</source>
        <translation>le http simple ne sert que pour cet ordinateur ou après confirmation dans un terminal ; utilisez https</translation>
    </message>
    <message>
        <source>no password was given (set DUETIDE_PASSWORD, or give it on standard input)</source>
        <translation>aucun mot de passe n’a été donné (définissez DUETIDE_PASSWORD, ou donnez-le sur l’entrée standard)</translation>
    </message>
    <message>
        <source>could not find the task calendars at %1: %2</source>
        <translation>impossible de trouver les calendriers de tâches sur %1 : %2</translation>
    </message>
    <message>
        <source>there is no task calendar at %1</source>
        <translation>il n’y a pas de calendrier de tâches sur %1</translation>
    </message>
    <message>
        <source>there is no task calendar &quot;%1&quot;</source>
        <translation>il n’y a pas de calendrier de tâches « %1 »</translation>
    </message>
    <message>
        <source>the planner is running on this store: set the account up in its Sync window, or close it first</source>
        <translation>le planificateur tourne sur ce dossier : configurez le compte dans sa fenêtre Synchroniser, ou fermez-le d’abord</translation>
    </message>
    <message>
        <source>no keyring could keep the password: give it with DUETIDE_PASSWORD or on standard input for each --sync</source>
        <translation>aucun trousseau n’a pu garder le mot de passe : donnez-le avec DUETIDE_PASSWORD ou sur l’entrée standard à chaque --sync</translation>
    </message>
    <message>
        <source>Duetide syncs with the task calendar &quot;%1&quot; at %2.</source>
        <translation>Duetide se synchronise avec le calendrier de tâches « %1 » sur %2.</translation>
    </message>
    <message>
        <source>there is no sync account: set one up with --sync-account ADDRESS --user NAME</source>
        <translation>il n’y a pas de compte de synchronisation : configurez-en un avec --sync-account ADRESSE --user NOM</translation>
    </message>
    <message>
        <source>could not sync with %1: %2</source>
        <translation>impossible de synchroniser avec %1 : %2</translation>
    </message>
    <message>
        <source>Sent %1, received %2, conflicts %3</source>
        <translation>Envoyés %1, reçus %2, conflits %3</translation>
    </message>
    <message>
        <source>%1: the server&apos;s %2 is &quot;%3&quot;</source>
        <translation>%1 : sur le serveur, %2 est « %3 »</translation>
    </message>
    <message>
        <source>Set the mark of the project of this name (a per cent, given after it), or with --clear remove it, and end.</source>
        <translation>Donner la note du projet de ce nom (un pourcentage, donné après), ou l’enlever avec --clear, puis terminer.</translation>
    </message>
    <message>
        <source>With --mark: remove the mark.</source>
        <translation>Avec --mark : enlever la note.</translation>
    </message>
    <message>
        <source>Set the target of this subject (a per cent, given after it), and end.</source>
        <translation>Fixer l’objectif de cette matière (un pourcentage, donné après), puis terminer.</translation>
    </message>
    <message>
        <source>Print where each subject stands: its average, the weighting still open, its target and what the rest needs, and end.</source>
        <translation>Afficher où en est chaque matière : sa moyenne, la pondération encore en cours, son objectif et ce que le reste demande, puis terminer.</translation>
    </message>
    <message>
        <source>--mark NAME --clear takes nothing more.</source>
        <translation>--mark NOM --clear ne prend rien de plus.</translation>
    </message>
    <message>
        <source>Give the per cent after the name: --mark NAME PERCENT, --target SUBJECT PERCENT.</source>
        <translation>Donnez le pourcentage après le nom : --mark NOM POURCENT, --target MATIÈRE POURCENT.</translation>
    </message>
    <message>
        <source>the planner is running on this store: give marks and targets in its windows, or close it first</source>
        <translation>le planificateur tourne sur ce dossier : donnez notes et objectifs dans ses fenêtres, ou fermez-le d’abord</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: give a per cent from 0 to 100</source>
        <translation>« %1 » n’est pas une note : donnez un pourcentage de 0 à 100</translation>
    </message>
    <message>
        <source>there is no project &quot;%1&quot;</source>
        <translation>il n’y a pas de projet « %1 »</translation>
    </message>
    <message>
        <source>%1: no mark</source>
        <translation>%1 : pas de note</translation>
    </message>
    <message>
        <source>%1: marked %2</source>
        <translation>%1 : noté %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a target: give a per cent from 0 to 100</source>
        <translation>« %1 » n’est pas un objectif : donnez un pourcentage de 0 à 100</translation>
    </message>
    <message>
        <source>%1: target %2</source>
        <translation>%1 : objectif %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Nécessaire</translation>
    </message>
    <message>
        <source>and %1 unweighted marks</source>
        <translation>et %1 notes non pondérées</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>atteint</translation>
    </message>
    <message>
        <source>out of reach</source>
        <translation>hors de portée</translation>
    </message>
    <message>
        <source>no weighted work left</source>
        <translation>plus de travail pondéré</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) in &quot;%1&quot; had the number of another project, as happens when a copy of the file goes wrong. Each has a number of its own now: please check that none of them is on the list twice.</source>
        <translation>
            <numerusform>%n projet dans « %1 » avait le numéro d&apos;un autre projet, comme il arrive quand une copie du fichier échoue. Il a maintenant son propre numéro : vérifiez qu&apos;il n&apos;apparaît pas deux fois dans la liste.</numerusform>
            <numerusform>%n projets dans « %1 » avaient le numéro d&apos;un autre projet, comme il arrive quand une copie du fichier échoue. Chacun a maintenant son propre numéro : vérifiez qu&apos;aucun n&apos;apparaît deux fois dans la liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n project(s), updated %1.</source>
        <translation>
            <numerusform>%n projet ajouté, %1 mis à jour.</numerusform>
            <numerusform>%n projets ajoutés, %1 mis à jour.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are older than the versions taken before and were left as they are.</source>
        <translation>
            <numerusform>%n élément est plus ancien que la version déjà prise et est resté tel quel.</numerusform>
            <numerusform>%n éléments sont plus anciens que les versions déjà prises et sont restés tels quels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n project(s) to %1</source>
        <translation>
            <numerusform>%n projet exporté vers %1</numerusform>
            <numerusform>%n projets exportés vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Duetide team.
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 L’équipe Duetide.
Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous pouvez le modifier et le redistribuer.
Il n’y a AUCUNE GARANTIE, dans les limites permises par la loi.
</translation>
    </message>
    <message>
        <source>%1 and %2 are two jobs: give one at a time.</source>
        <translation>%1 et %2 sont deux tâches : une à la fois.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 va avec %2.</translation>
    </message>
    <message>
        <source>--wayland goes with no job: it only says how the planner is shown.</source>
        <translation>--wayland ne va avec aucune tâche : il dit seulement comment le planificateur s’affiche.</translation>
    </message>
    <message>
        <source>%1 takes no file.</source>
        <translation>%1 ne prend pas de fichier.</translation>
    </message>
    <message>
        <source>could not write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n projects are called &quot;%1&quot;; rename one in the planner first:</source>
        <translation>
            <numerusform>%n projet s’appelle « %1 » ; renommez-le dans le planificateur d’abord :</numerusform>
            <numerusform>%n projets s’appellent « %1 » ; renommez-en un dans le planificateur d’abord :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the projects of &quot;%1&quot; (%n) to &quot;%2&quot;, so that they keep the subject&apos;s colour?</source>
        <translation>
            <numerusform>Déplacer le projet de « %1 » vers « %2 », pour qu&apos;il garde la couleur de la matière ?</numerusform>
            <numerusform>Déplacer les projets de « %1 » (%n) vers « %2 », pour qu&apos;ils gardent la couleur de la matière ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 due in %n day(s)</source>
        <translation>
            <numerusform>%1 à rendre dans %n jour</numerusform>
            <numerusform>%1 à rendre dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n day(s)</source>
        <translation>
            <numerusform>%1 dans %n jour</numerusform>
            <numerusform>%1 dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deadline(s) need(s) you</source>
        <translation>
            <numerusform>%n échéance vous attend</numerusform>
            <numerusform>%n échéances vous attendent</numerusform>
        </translation>
    </message>
    <message>
        <source>Duetide cannot read &quot;%1&quot;: %2. Check that the folder is there (a USB stick plugged in, a network folder reached) and that you may read the file, or put back a copy from your backup; then start Duetide again. Nothing was changed.</source>
        <translation>Duetide ne peut pas lire « %1 » : %2. Vérifiez que le dossier est là (clé USB branchée, dossier réseau joignable) et que vous pouvez lire le fichier, ou remettez une copie de votre sauvegarde ; puis relancez Duetide. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <translation>la réponse du serveur est trop grande</translation>
    </message>
    <message>
        <source>the server did not accept the user name and password</source>
        <translation>le serveur n’a pas accepté le nom d’utilisateur et le mot de passe</translation>
    </message>
    <message>
        <source>the server sent the request elsewhere too often or unsafely</source>
        <translation>le serveur a renvoyé la demande ailleurs trop souvent ou de façon peu sûre</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
    <message>
        <source>no calendars were found there</source>
        <translation>aucun calendrier n’a été trouvé là</translation>
    </message>
    <message>
        <source>there is no display to show the planner on (duetide --help lists what works without one)</source>
        <translation>il n’y a pas d’écran où afficher le planificateur (duetide --help liste ce qui marche sans)</translation>
    </message>
    <message>
        <source>the planner cannot be shown on this display: Qt could not open it (on a Wayland desktop without X, install qt6-wayland)</source>
        <translation>le planificateur ne peut pas s’afficher sur cet écran : Qt n’a pas pu l’ouvrir (sur un bureau Wayland sans X, installez qt6-wayland)</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a per cent</comment>
        <translation>%1&#x202f;%</translation>
    </message>
    <message>
        <source>Duetide Subject Transfer</source>
        <translation>Transfert de matière Duetide</translation>
    </message>
</context>
<context>
    <name>MarksF</name>
    <message>
        <source>Marks</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The average weighs each mark by its project&apos;s weighting. Open is the weighting not marked yet; Needed is what the open work must average to reach the target. Type a target in its column; mark a project in its editor or in Delivered work.</source>
        <translation>La moyenne pèse chaque note par la pondération de son projet. En cours est la pondération pas encore notée ; Nécessaire est la moyenne que le travail en cours doit atteindre pour l’objectif. Tapez un objectif dans sa colonne ; notez un projet dans son éditeur ou dans Travaux rendus.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Nécessaire</translation>
    </message>
    <message numerus="yes">
        <source>and %n unweighted mark(s)</source>
        <translation>
            <numerusform>et %n note non pondérée</numerusform>
            <numerusform>et %n notes non pondérées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuButF</name>
    <message>
        <source>Add Project</source>
        <translation>+ Projet</translation>
    </message>
    <message>
        <source>Add Subject</source>
        <translation>+ Matière</translation>
    </message>
    <message>
        <source>Edit Subjects</source>
        <translation>Matières</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Import Projects</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export Projects</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Switch View</source>
        <translation>Changer de vue</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Export Calendar…</source>
        <translation>Exporter agenda…</translation>
    </message>
    <message>
        <source>Import Calendar…</source>
        <translation>Importer agenda…</translation>
    </message>
    <message>
        <source>Workload</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Delivered work</source>
        <translation>Travaux rendus</translation>
    </message>
    <message>
        <source>Sync…</source>
        <translation>Synchroniser…</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>MoreF</name>
    <message>
        <source>More Projects</source>
        <translation>Autres projets</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
<context>
    <name>MoreListF</name>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>More Projects</source>
        <translation>Autres projets</translation>
    </message>
</context>
<context>
    <name>OptionsF</name>
    <message>
        <source>View Options</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>View time remaining as...</source>
        <translation>Afficher le temps restant en…</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>days only</source>
        <translation>jours seulement</translation>
    </message>
    <message>
        <source>weeks and days</source>
        <translation>semaines et jours</translation>
    </message>
    <message>
        <source>weeks only after</source>
        <translation>semaines dès</translation>
    </message>
    <message>
        <source>Start Duetide when I log in</source>
        <translation>Lancer Duetide à la connexion</translation>
    </message>
    <message>
        <source>Remind me of deadlines</source>
        <translation>Me rappeler les échéances</translation>
    </message>
    <message>
        <source>days before any deadline</source>
        <translation>jours avant chaque échéance</translation>
    </message>
    <message>
        <source>days before heavy work</source>
        <translation>jours avant un gros travail</translation>
    </message>
    <message>
        <source>Duetide could not change &quot;%1&quot;: %2.</source>
        <translation>Duetide n&apos;a pas pu modifier « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>PlannerSync</name>
    <message>
        <source>No sync account is set up.</source>
        <translation>Aucun compte de synchronisation n’est configuré.</translation>
    </message>
    <message>
        <source>Sync needs the password: give it in the Sync window.</source>
        <translation>La synchronisation demande le mot de passe : donnez-le dans la fenêtre Synchroniser.</translation>
    </message>
    <message>
        <source>Could not sync with %1: %2</source>
        <translation>Impossible de synchroniser avec %1 : %2</translation>
    </message>
</context>
<context>
    <name>ProjPropF</name>
    <message>
        <source>Not a date: type it like %1 or %2</source>
        <translation>Pas une date&#xa0;: par ex. %1 ou %2</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Too long to edit here: shown shortened, kept as they are</source>
        <translation>Trop long&#xa0;: montré en partie, gardé tel quel</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Matière&#xa0;:</translation>
    </message>
    <message>
        <source>Due Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Weighting:</source>
        <translation>Poids&#xa0;:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes&#xa0;:</translation>
    </message>
    <message>
        <source>not a subject yet: its strip will be grey</source>
        <translation>pas encore une matière : sa bande sera grise</translation>
    </message>
    <message>
        <source>Add subject</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>pas noté</translation>
    </message>
    <message>
        <source>A mark is a per cent from 0 to 100, such as 78.5.</source>
        <translation>Une note est un pourcentage de 0 à 100, par exemple 78,5.</translation>
    </message>
    <message numerus="yes">
        <source>%n other deadline(s) that week, %1 of them heavy</source>
        <translation>
            <numerusform>%n autre échéance cette semaine, dont %1 lourde</numerusform>
            <numerusform>%n autres échéances cette semaine, dont %1 lourdes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other deadline(s) that week</source>
        <translation>
            <numerusform>%n autre échéance cette semaine</numerusform>
            <numerusform>%n autres échéances cette semaine</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectF</name>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Échéance %1</translation>
    </message>
    <message>
        <source>Weighting %1</source>
        <translation>Poids %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Marquer terminé</translation>
    </message>
    <message>
        <source>Handed In (Delivered)</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Marked %1</source>
        <translation>Noté %1</translation>
    </message>
</context>
<context>
    <name>QMenuBar</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Days Remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Days and Weeks</source>
        <translation>Jours et semaines</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Bandeaux</translation>
    </message>
    <message>
        <source>Like Other Windows</source>
        <translation>Comme les autres fenêtres</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Below Other Windows</source>
        <translation>Sous les autres fenêtres</translation>
    </message>
    <message>
        <source>Open Project...</source>
        <translation>Ouvrir un projet…</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>SubjEdit</name>
    <message>
        <source>Subject</source>
        <translation>Matière</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Needs a name</source>
        <translation>Nom requis</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Another subject has this name</source>
        <translation>Une autre matière porte ce nom</translation>
    </message>
</context>
<context>
    <name>SubjManageF</name>
    <message>
        <source>Edit Subjects</source>
        <translation>Modifier les matières</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Marks average %1</source>
        <translation>Moyenne des notes %1</translation>
    </message>
    <message>
        <source>No weighted marks yet</source>
        <translation>Pas encore de note pondérée</translation>
    </message>
    <message>
        <source>; target %1: %2</source>
        <translation> ; objectif %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>Delete &quot;%1&quot;? %n of its projects stay on the list, but lose their colour.</source>
        <translation>
            <numerusform>Supprimer « %1 » ? Son projet (%n) reste dans la liste, mais perd sa couleur.</numerusform>
            <numerusform>Supprimer « %1 » ? %n de ses projets restent dans la liste, mais perdent leur couleur.</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 open</source>
        <translation>, %1 en cours</translation>
    </message>
</context>
<context>
    <name>SubjSelectF</name>
    <message>
        <source>Select Subject</source>
        <translation>Choisir une matière</translation>
    </message>
    <message>
        <source>Change name of subject to</source>
        <translation>Renommer la matière en</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Please select the subject that you wish to export.</source>
        <translation>Quelle matière voulez-vous exporter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>SyncF</name>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Find calendars</source>
        <translation>Chercher les calendriers</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Synchroniser avec ce calendrier</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Arrêter la synchro</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Prendre celui du serveur</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Keep the projects in step with a task calendar on a CalDAV server (Nextcloud, Fastmail, mailbox.org, Radicale, …): the task app on your phone syncs with the same calendar, and what you tick there is Complete here.</source>
        <translation>Garder les projets en accord avec un calendrier de tâches sur un serveur CalDAV (Nextcloud, Fastmail, mailbox.org, Radicale, …) : l’application de tâches de votre téléphone se synchronise avec le même calendrier, et ce que vous y cochez est Terminé ici.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Task calendar</source>
        <translation>Calendrier de tâches</translation>
    </message>
    <message>
        <source>New tasks&apos; subject</source>
        <translation>Matière par défaut</translation>
    </message>
    <message>
        <source>Changed on both sides (yours was kept):</source>
        <translation>Modifié des deux côtés (le vôtre a été gardé) :</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronisation…</translation>
    </message>
    <message>
        <source>Not syncing. Give the server, your user name and password, find the calendars and choose one.</source>
        <translation>Pas de synchronisation. Indiquez le serveur, votre nom d’utilisateur et votre mot de passe, cherchez les calendriers et choisissez-en un.</translation>
    </message>
    <message>
        <source>%1 is plain http: your password and your projects would cross the network unencrypted. Use https if the server offers it.</source>
        <translation>%1 est en http simple : votre mot de passe et vos projets traverseraient le réseau sans chiffrement. Utilisez https si le serveur le propose.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Use plain http</source>
        <translation>Utiliser le http simple</translation>
    </message>
    <message>
        <source>The server&apos;s address begins with https://.</source>
        <translation>L’adresse du serveur commence par https://.</translation>
    </message>
    <message>
        <source>Looking for task calendars…</source>
        <translation>Recherche des calendriers de tâches…</translation>
    </message>
    <message>
        <source>Could not find the task calendars at %1: %2</source>
        <translation>Impossible de trouver les calendriers de tâches sur %1 : %2</translation>
    </message>
    <message>
        <source>There is no task calendar at %1.</source>
        <translation>Il n’y a pas de calendrier de tâches sur %1.</translation>
    </message>
    <message>
        <source>Choose the calendar your phone&apos;s task app uses.</source>
        <translation>Choisissez le calendrier qu’utilise l’application de tâches de votre téléphone.</translation>
    </message>
    <message>
        <source>Not syncing. The tasks on the server stay as they are.</source>
        <translation>Pas de synchronisation. Les tâches du serveur restent telles quelles.</translation>
    </message>
</context>
<context>
    <name>WelcomeF</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Nothing is due yet.</source>
        <translation>Rien n&apos;est encore à rendre.</translation>
    </message>
    <message>
        <source>Your deadlines will stand here, the nearest first.</source>
        <translation>Vos échéances s&apos;afficheront ici, la plus proche en premier.</translation>
    </message>
    <message>
        <source>a class you take, and its colour.</source>
        <translation>une matière que vous suivez, et sa couleur.</translation>
    </message>
    <message>
        <source>a piece of work, its subject and its due date.</source>
        <translation>un travail, sa matière et sa date de remise.</translation>
    </message>
    <message>
        <source>Your school&apos;s calendar: %1, then %2, reads a file or a web address.</source>
        <translation>Le calendrier de votre école : %1, puis %2, lit un fichier ou une adresse web.</translation>
    </message>
</context>
<context>
    <name>WorkloadChart</name>
    <message>
        <source>clash</source>
        <translation>conflit</translation>
    </message>
</context>
<context>
    <name>WorkloadF</name>
    <message>
        <source>Workload</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Press a week to list its work.</source>
        <translation>Cliquez sur une semaine pour voir ses travaux.</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A block for each deadline, in its subject&apos;s colour. The figure above a bar adds up its known weightings: a rough sign of effort only, as each is a share of its own subject&apos;s grade.</source>
        <translation>Un bloc par échéance, dans la couleur de sa matière. Le nombre au-dessus d&apos;une barre additionne les poids connus : une simple indication de l&apos;effort, car chacun est une part de la note de sa propre matière.</translation>
    </message>
    <message>
        <source>A clash: at least</source>
        <translation>Conflit : au moins</translation>
    </message>
    <message>
        <source>deadlines, or</source>
        <translation>échéances, ou</translation>
    </message>
    <message>
        <source>heavy ones of</source>
        <translation>lourdes de</translation>
    </message>
    <message>
        <source>% or more</source>
        <translation>% ou plus</translation>
    </message>
    <message>
        <source> (a clash)</source>
        <translation> (un conflit)</translation>
    </message>
    <message>
        <source>Where should the picture go?</source>
        <translation>Où mettre l&apos;image ?</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Workload.png</source>
        <translation>Charge.png</translation>
    </message>
    <message>
        <source>Duetide could not write &quot;%1&quot;.</source>
        <translation>Duetide n&apos;a pas pu écrire « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>Week of %1: %n deadline(s), %2 of them heavy%3</source>
        <translation>
            <numerusform>Semaine du %1 : %n échéance, dont %2 lourde%3</numerusform>
            <numerusform>Semaine du %1 : %n échéances, dont %2 lourdes%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it cannot be removed</source>
        <translation>il ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
</context>
</TS>
