<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutF</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>By the Duetide team</source>
        <translation>Por el equipo de Duetide</translation>
    </message>
    <message>
        <source>With thanks to our first testers</source>
        <translation>Gracias a nuestros probadores</translation>
    </message>
    <message>
        <source>8th Nov 2005</source>
        <translation>8 nov. 2005</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
</context>
<context>
    <name>ArchiveF</name>
    <message>
        <source>Delivered work</source>
        <translation>Entregados</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Filter by name or subject</source>
        <translation>Filtrar por nombre o materia</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Materia</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Weighting</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>The archive cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>Nothing delivered yet.</source>
        <translation>Aún no hay nada entregado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the list again, as Complete.</source>
        <translation>«%1» vuelve a estar en la lista, como Terminado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be brought back: %2.</source>
        <translation>«%1» no se puede recuperar: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on the list already.</source>
        <translation>«%1» ya está en la lista.</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>sin nota</translation>
    </message>
    <message>
        <source>A mark is a per cent from 0 to 100, such as 78.5.</source>
        <translation>Una nota es un porcentaje de 0 a 100, como 78,5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; marked %2.</source>
        <translation>«%1» calificado con %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no mark.</source>
        <translation>«%1» no tiene nota.</translation>
    </message>
</context>
<context>
    <name>CalendarLinksBox</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>all subjects</source>
        <translation>todas las materias</translation>
    </message>
    <message>
        <source>Written at every change: %1 (%2)</source>
        <translation>Escrito en cada cambio: %1 (%2)</translation>
    </message>
    <message>
        <source>Read every day: %1</source>
        <translation>Leído cada día: %1</translation>
    </message>
    <message>
        <source>No calendars kept in step yet</source>
        <translation>Aún no hay calendarios sincronizados</translation>
    </message>
    <message>
        <source>Refresh Now</source>
        <translation>Leer ahora</translation>
    </message>
    <message>
        <source>(last read %1)</source>
        <translation>(leído por última vez %1)</translation>
    </message>
    <message>
        <source>(not read yet)</source>
        <translation>(aún no leído)</translation>
    </message>
</context>
<context>
    <name>CourseSubjectsBox</name>
    <message>
        <source>Course:</source>
        <translation>Curso:</translation>
    </message>
    <message>
        <source>goes in:</source>
        <translation>va en:</translation>
    </message>
    <message>
        <source>a subject named by the code</source>
        <translation>una materia con el nombre del código</translation>
    </message>
</context>
<context>
    <name>DateBox</name>
    <message>
        <source>Pick the date in a calendar (Alt+Down)</source>
        <translation>Elegir la fecha en un calendario (Alt+Abajo)</translation>
    </message>
</context>
<context>
    <name>ExportCalendarF</name>
    <message>
        <source>Export Calendar</source>
        <translation>Exportar calendario</translation>
    </message>
    <message>
        <source>Events: for Google Calendar, Outlook and phones</source>
        <translation>Eventos: para Google Calendar, Outlook y móviles</translation>
    </message>
    <message>
        <source>Tasks (to-dos): for task apps and Thunderbird</source>
        <translation>Tareas: para apps de tareas y Thunderbird</translation>
    </message>
    <message>
        <source>Write the file again whenever a project changes</source>
        <translation>Reescribir el archivo con cada cambio de proyecto</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Materia:</translation>
    </message>
    <message>
        <source>Calendars kept in step:</source>
        <translation>Calendarios sincronizados:</translation>
    </message>
    <message>
        <source>All subjects</source>
        <translation>Todas las materias</translation>
    </message>
    <message>
        <source>Where should the calendar file go?</source>
        <translation>¿Dónde guardar el archivo de calendario?</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Duetide could not write &quot;%1&quot;: %2.</source>
        <translation>Duetide no pudo escribir «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>HelpF</name>
    <message>
        <source>To start using Duetide, make sure the program is on the drive where you plan to keep your data. If it is not, close Duetide, move it to the correct drive and start it again. The first thing to do is to register all of your classes with the Add Subject button. Having done this use the Add Project button to add all of the assessment for each class.</source>
        <translation>Para usar Duetide, el programa debe estar en la unidad donde guardará sus datos. Si no lo está, cierre Duetide, muévalo a la unidad correcta e inícielo de nuevo. Primero registre todas sus materias con «+ Materia»; después añada con «+ Proyecto» todos los trabajos evaluados de cada una.</translation>
    </message>
    <message>
        <source>Each project you add will appear in the list at the top right with the number of days remaining before the due date. To change any of a project&apos;s properties, double click on it in the list and edit the details as necessary. To remove it from the list change its Class to Delivered.</source>
        <translation>Cada proyecto aparece en la lista de arriba a la derecha con los días que faltan hasta la entrega. Para cambiarlo, haga clic en él en la lista y edite los datos. Para quitarlo de la lista, ponga su clase en «Entregado».</translation>
    </message>
    <message>
        <source>If you don&apos;t know what a project is worth you can type a question mark or a space into the wieghting field.</source>
        <translation>Si aún no sabe cuánto vale un proyecto, escriba un signo de interrogación o un espacio en el campo Peso.</translation>
    </message>
    <message>
        <source>Version 1.3</source>
        <translation>Versión 1.3</translation>
    </message>
    <message>
        <source>Alllowed users to export subjects under a different name</source>
        <translation>Exportar una materia con otro nombre</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Versión 1.2</translation>
    </message>
    <message>
        <source>Added new view options to mirror the Windows version</source>
        <translation>Nuevas opciones de vista, como en la versión de Windows</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versión 1.1</translation>
    </message>
    <message>
        <source>Made allowances for execution from Kestrel College&apos;s network by staff users</source>
        <translation>Inicio desde la red del Kestrel College por el profesorado</translation>
    </message>
    <message>
        <source>Added the option to switch views</source>
        <translation>Opción de cambiar de vista</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>First Mac version</source>
        <translation>Primera versión para Mac</translation>
    </message>
    <message>
        <source>Aside from the bare necessities, Import and Export functions were included, as well as help</source>
        <translation>Además de lo básico: importar, exportar y una ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Version History</source>
        <translation>Versiones</translation>
    </message>
</context>
<context>
    <name>ImportCalendarF</name>
    <message>
        <source>changed</source>
        <translation>cambiado</translation>
    </message>
    <message>
        <source>held already</source>
        <translation>ya presente</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>past</source>
        <translation>pasado</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>Import Calendar</source>
        <translation>Importar calendario</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Read this web address again every day</source>
        <translation>Volver a leer esta dirección cada día</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A calendar file, or a web address (http, https, webcal):</source>
        <translation>Un archivo de calendario o una dirección web (http, https, webcal):</translation>
    </message>
    <message>
        <source>Subject for items that name none:</source>
        <translation>Materia para elementos sin ella:</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Materia</translation>
    </message>
    <message>
        <source>Please open the calendar you wish to import.</source>
        <translation>Abra el calendario que desea importar.</translation>
    </message>
    <message>
        <source>iCalendar (*.ics *.ical *.ifb *.icalendar);;All files (*)</source>
        <translation>iCalendar (*.ics *.ical *.ifb *.icalendar);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reading the calendar from %1…</source>
        <translation>Leyendo el calendario de %1…</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2.</source>
        <translation>%1 no se puede importar: %2.</translation>
    </message>
    <message>
        <source>New subjects: %1</source>
        <translation>Materias nuevas: %1</translation>
    </message>
    <message>
        <source>Reading the calendar…</source>
        <translation>Leyendo el calendario…</translation>
    </message>
    <message>
        <source>left out by you</source>
        <translation>descartado por ti</translation>
    </message>
    <message>
        <source>older than the one taken</source>
        <translation>más antiguo que la versión tomada</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>new notes</source>
        <translation>notas nuevas</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) in the calendar, %1 ticked to import.</source>
        <translation>
            <numerusform>%n elemento en el calendario, %1 marcado para importar.</numerusform>
            <numerusform>%n elementos en el calendario, %1 marcados para importar.</numerusform>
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
        <translation>Este escritorio no deja a ningún programa colocar sus ventanas en el borde de la pantalla, así que Duetide guarda aquí tus entregas en una sola ventana. Muévela adonde quieras.</translation>
    </message>
</context>
<context>
    <name>MainM</name>
    <message>
        <source>Duetide has not been able to save %1.</source>
        <translation>Duetide no ha podido guardar %1.</translation>
    </message>
    <message>
        <source>Try again, or quit and lose the changes not saved?</source>
        <translation>¿Reintentar, o salir y perder los cambios no guardados?</translation>
    </message>
    <message>
        <source>There is a data store at %1, but Duetide cannot save in it: %2.</source>
        <translation>Hay una carpeta de datos en %1, pero Duetide no puede guardar en ella: %2.</translation>
    </message>
    <message>
        <source>Duetide is already running with the data store at %1 (process %2), but does not answer.</source>
        <translation>Duetide ya se está ejecutando con la carpeta de datos %1 (proceso %2), pero no responde.</translation>
    </message>
    <message>
        <source>Open the data store here anyway?</source>
        <translation>¿Abrir la carpeta de datos aquí de todos modos?</translation>
    </message>
    <message>
        <source>another computer</source>
        <translation>otro equipo</translation>
    </message>
    <message>
        <source>an unknown time</source>
        <translation>una hora desconocida</translation>
    </message>
    <message>
        <source>The data store at %1 is in use by Duetide on the computer &quot;%2&quot; since %3.</source>
        <translation>Duetide usa la carpeta de datos %1 en el equipo «%2» desde %3.</translation>
    </message>
    <message>
        <source>Open it here anyway? Duetide on &quot;%1&quot; will then save nothing more.</source>
        <translation>¿Abrirla aquí de todos modos? Duetide en «%1» ya no guardará nada.</translation>
    </message>
    <message>
        <source>The current data store at %1 could not be used.</source>
        <translation>No se pudo usar la carpeta de datos %1.</translation>
    </message>
    <message>
        <source>Your data store could not be found. Would you like to find it yourself?</source>
        <translation>No se encontró su carpeta de datos. ¿Quiere buscarla usted?</translation>
    </message>
    <message>
        <source>Would you like to use a data store in your home folder instead?</source>
        <translation>¿Prefiere usar una carpeta de datos en su carpeta personal?</translation>
    </message>
    <message>
        <source>Find Data Store</source>
        <translation>Buscar la carpeta de datos</translation>
    </message>
    <message>
        <source>Please locate and select the Duetide folder inside the Ferrowind folder.</source>
        <translation>Busque y elija la carpeta Duetide dentro de la carpeta Ferrowind.</translation>
    </message>
    <message>
        <source>If these do not exist yet, please create them at the top level of the drive.</source>
        <translation>Si aún no existen, créelas en el nivel superior de la unidad.</translation>
    </message>
    <message>
        <source>A deadline planner that keeps coursework due dates in view at the edge of the screen.</source>
        <translation>Un planificador que mantiene a la vista las fechas de entrega en el borde de la pantalla.</translation>
    </message>
    <message>
        <source>Print the open projects, soonest due first, and end.</source>
        <translation>Mostrar los proyectos abiertos, los más próximos primero, y terminar.</translation>
    </message>
    <message>
        <source>With --list: print them as JSON.</source>
        <translation>Con --list: mostrarlos en JSON.</translation>
    </message>
    <message>
        <source>Only one file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo a la vez.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Materia</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source> Week</source>
        <translation> semana</translation>
    </message>
    <message>
        <source> Weeks</source>
        <translation> semanas</translation>
    </message>
    <message>
        <source> W  </source>
        <translation> S  </translation>
    </message>
    <message>
        <source> D</source>
        <translation> D</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source> Day</source>
        <translation> día</translation>
    </message>
    <message>
        <source> Days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Duetide could not save &quot;%1&quot;: %2.</source>
        <translation>Duetide no pudo guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Your changes are still in the planner and will be saved again with your next change.</source>
        <translation>Sus cambios siguen en el planificador y se guardarán con su próximo cambio.</translation>
    </message>
    <message>
        <source>Duetide on &quot;%1&quot; took over this data store at %2, so this planner saves nothing more: it would overwrite that planner&apos;s work.</source>
        <translation>Duetide en «%1» tomó esta carpeta de datos a las %2; este planificador ya no guarda nada para no sobrescribir su trabajo.</translation>
    </message>
    <message>
        <source>another program is saving in the data store</source>
        <translation>otro programa está guardando en la carpeta de datos</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; while Duetide had it open. Duetide has kept its changes and yours: please check them.</source>
        <translation>Otro programa cambió «%1» mientras Duetide lo tenía abierto. Duetide ha conservado sus cambios y los suyos: revíselos.</translation>
    </message>
    <message>
        <source>NilObjectException in LoadProjects</source>
        <translation>NilObjectException in LoadProjects</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>ocupa más de %1</translation>
    </message>
    <message>
        <source>it ended before all of it could be read</source>
        <translation>terminó antes de poder leerse entero</translation>
    </message>
    <message>
        <source>Duetide did not save &quot;%1&quot;: it could not be read (%2), and saving it now would lose what it holds.</source>
        <translation>Duetide no guardó «%1»: no se pudo leer (%2) y guardarlo ahora perdería su contenido.</translation>
    </message>
    <message>
        <source>it is in use and could not be taken</source>
        <translation>está en uso y no se pudo tomar</translation>
    </message>
    <message>
        <source>NilObjectException in LoadSubject</source>
        <translation>NilObjectException in LoadSubject</translation>
    </message>
    <message>
        <source>Export Subject</source>
        <translation>Exportar materia</translation>
    </message>
    <message>
        <source>Please choose a file name and location for the export file</source>
        <translation>Elija el nombre y el lugar del archivo exportado</translation>
    </message>
    <message>
        <source>Duetide could not write &quot;%1&quot;: %2.</source>
        <translation>Duetide no pudo escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>Import Subject</source>
        <translation>Importar materia</translation>
    </message>
    <message>
        <source>Please open the file you wish to import.</source>
        <translation>Abra el archivo que quiere importar.</translation>
    </message>
    <message>
        <source>Duetide could not open &quot;%1&quot;: %2.</source>
        <translation>Duetide no pudo abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>This file is not a Duetide subject transfer file.</source>
        <translation>Este archivo no es un archivo de transferencia de materia de Duetide.</translation>
    </message>
    <message>
        <source>Line %1 cannot be read.</source>
        <translation>La línea %1 no se puede leer.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Weighting: %1</source>
        <translation>Peso: %1</translation>
    </message>
    <message>
        <source>Class: %1</source>
        <translation>Clase: %1</translation>
    </message>
    <message>
        <source>%1 is due tomorrow</source>
        <translation>%1 se entrega mañana</translation>
    </message>
    <message>
        <source>%1 is due in a week</source>
        <translation>%1 se entrega en una semana</translation>
    </message>
    <message>
        <source>there is no subject &quot;%1&quot;</source>
        <translation>no hay ninguna materia «%1»</translation>
    </message>
    <message>
        <source>could not write &quot;%1&quot;: %2</source>
        <translation>no se pudo escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Write the open projects to an iCalendar file, and end.</source>
        <translation>Escribir los proyectos abiertos en un archivo iCalendar y terminar.</translation>
    </message>
    <message>
        <source>With --export-ics: as tasks (to-dos), not events.</source>
        <translation>Con --export-ics: como tareas, no como eventos.</translation>
    </message>
    <message>
        <source>it is too large to be a calendar</source>
        <translation>es demasiado grande para ser un calendario</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>el servidor respondió %1 %2</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>el servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>the server sent it elsewhere too often or unsafely</source>
        <translation>el servidor redirigió demasiadas veces o de forma insegura</translation>
    </message>
    <message>
        <source>the server could not be found</source>
        <translation>no se encontró el servidor</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be trusted</source>
        <translation>no se puede confiar en el certificado del servidor</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>no se pudo contactar con el servidor</translation>
    </message>
    <message>
        <source>it is not a calendar</source>
        <translation>no es un calendario</translation>
    </message>
    <message>
        <source>it holds too many items</source>
        <translation>contiene demasiados elementos</translation>
    </message>
    <message>
        <source>it cannot be read as a calendar</source>
        <translation>no se puede leer como calendario</translation>
    </message>
    <message>
        <source>it holds no dated items</source>
        <translation>no contiene elementos con fecha</translation>
    </message>
    <message>
        <source>the data store has no identity</source>
        <translation>el almacén de datos no tiene identidad</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>the data store could not be saved</source>
        <translation>no se pudo guardar el almacén de datos</translation>
    </message>
    <message>
        <source>Duetide could not keep the calendar &quot;%1&quot; up to date: %2.</source>
        <translation>Duetide no pudo mantener al día el calendario «%1»: %2.</translation>
    </message>
    <message>
        <source>The calendar from %1 could not be read: %2.</source>
        <translation>No se pudo leer el calendario de %1: %2.</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>New subjects: %1.</source>
        <translation>Materias nuevas: %1.</translation>
    </message>
    <message>
        <source>Cancelled in the calendar: %1.</source>
        <translation>Cancelados en el calendario: %1.</translation>
    </message>
    <message>
        <source>No longer in the calendar: %1.</source>
        <translation>Ya no están en el calendario: %1.</translation>
    </message>
    <message>
        <source>could not read the calendar from %1: %2</source>
        <translation>no se pudo leer el calendario de %1: %2</translation>
    </message>
    <message>
        <source>could not read &quot;%1&quot;: %2</source>
        <translation>no se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>could not hand the calendar to the running planner: %1</source>
        <translation>no se pudo pasar el calendario al planificador abierto: %1</translation>
    </message>
    <message>
        <source>the running planner did not answer</source>
        <translation>el planificador abierto no respondió</translation>
    </message>
    <message>
        <source>could not import %1: %2</source>
        <translation>no se pudo importar %1: %2</translation>
    </message>
    <message>
        <source>the data store is in use by Duetide on the computer &quot;%1&quot;</source>
        <translation>el almacén de datos lo usa Duetide en el ordenador «%1»</translation>
    </message>
    <message>
        <source>the data store could not be used: %1</source>
        <translation>no se pudo usar el almacén de datos: %1</translation>
    </message>
    <message>
        <source>Import the dated items of an iCalendar file or web address as projects, and end.</source>
        <translation>Importar como proyectos los elementos con fecha de un archivo o dirección web iCalendar, y terminar.</translation>
    </message>
    <message>
        <source>With --export-ics: only the projects of this subject. With --import-ics: the subject for items that name none.</source>
        <translation>Con --export-ics: solo los proyectos de esta materia. Con --import-ics: la materia de los elementos que no nombran ninguna.</translation>
    </message>
    <message>
        <source>With --import-ics: past items too, not only those due from today.</source>
        <translation>Con --import-ics: también los elementos pasados, no solo los que vencen desde hoy.</translation>
    </message>
    <message>
        <source>A subject transfer file (.dtxf) or a calendar (.ics) to import.</source>
        <translation>Un archivo de transferencia de materia (.dtxf) o un calendario (.ics) para importar.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 is overdue</source>
        <translation>%1 está atrasado</translation>
    </message>
    <message>
        <source>%1 due today</source>
        <translation>%1 se entrega hoy</translation>
    </message>
    <message>
        <source>%1 due tomorrow</source>
        <translation>%1 se entrega mañana</translation>
    </message>
    <message>
        <source>weighting %1</source>
        <translation>peso %1</translation>
    </message>
    <message>
        <source>%1 late</source>
        <translation>%1 de retraso</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer on the list: it was delivered or removed while you were editing it.</source>
        <translation>«%1» ya no está en la lista: se entregó o se quitó mientras lo editaba.</translation>
    </message>
    <message>
        <source>Keep your changes as a new project?</source>
        <translation>¿Guardar sus cambios como un proyecto nuevo?</translation>
    </message>
    <message>
        <source>The subject &quot;%1&quot; is no longer there: it was removed while you were editing it.</source>
        <translation>La materia «%1» ya no existe: se quitó mientras la editaba.</translation>
    </message>
    <message>
        <source>Keep your changes as a new subject?</source>
        <translation>¿Guardar sus cambios como una materia nueva?</translation>
    </message>
    <message>
        <source>Another program removed &quot;%1&quot; while Duetide had it open.</source>
        <translation>Otro programa eliminó «%1» mientras Duetide lo tenía abierto.</translation>
    </message>
    <message>
        <source>Another program emptied &quot;%1&quot; while Duetide had it open.</source>
        <translation>Otro programa vació «%1» mientras Duetide lo tenía abierto.</translation>
    </message>
    <message>
        <source>Another program cut &quot;%1&quot; short while Duetide had it open.</source>
        <translation>Otro programa cortó «%1» mientras Duetide lo tenía abierto.</translation>
    </message>
    <message>
        <source>Another program put something Duetide cannot read in the place of &quot;%1&quot; while Duetide had it open.</source>
        <translation>Otro programa puso en lugar de «%1» algo que Duetide no puede leer mientras Duetide lo tenía abierto.</translation>
    </message>
    <message>
        <source>Duetide has written its records back.</source>
        <translation>Duetide ha vuelto a escribir sus datos.</translation>
    </message>
    <message>
        <source>What was there is kept in &quot;%1&quot;.</source>
        <translation>Lo que había se guarda en «%1».</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>materia</translation>
    </message>
    <message>
        <source>due date</source>
        <translation>fecha de entrega</translation>
    </message>
    <message>
        <source>class</source>
        <translation>clase</translation>
    </message>
    <message>
        <source>weighting</source>
        <translation>peso</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>notas</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, %2: kept yours; the other program had %3.</source>
        <translation>«%1», %2: se mantiene la suya; el otro programa tenía %3.</translation>
    </message>
    <message>
        <source>Where you both changed the same thing, Duetide kept yours:</source>
        <translation>Donde ambos cambiaron lo mismo, Duetide mantuvo su versión:</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, name: kept yours; the other program had &quot;%2&quot;.</source>
        <translation>«%1», nombre: se mantiene el suyo; el otro programa tenía «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, colour: kept yours; the other program had %2.</source>
        <translation>«%1», color: se mantiene el suyo; el otro programa tenía %2.</translation>
    </message>
    <message>
        <source>Take the store back to save here again? What that planner saved is kept, and it saves nothing more.</source>
        <translation>¿Recuperar la carpeta de datos para volver a guardar aquí? Lo que guardó ese planificador se conserva, y ya no guardará nada.</translation>
    </message>
    <message>
        <source>Take the Store Back</source>
        <translation>Recuperar la carpeta</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Duetide cannot save in the data store at %1: %2.</source>
        <translation>Duetide no puede guardar en la carpeta de datos %1: %2.</translation>
    </message>
    <message>
        <source>no data store was found in %1. Start Duetide once to make one there, or name one with --store FOLDER.</source>
        <translation>no se encontró ninguna carpeta de datos en %1. Inicie Duetide una vez para crear una allí, o indique una con --store CARPETA.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Use the data store in this folder, for the planner and every option alike, instead of the one found beside the program. The planner makes it when missing.</source>
        <translation>Usar la carpeta de datos de esta carpeta, para el planificador y para cada opción, en lugar de la que está junto al programa. El planificador la crea si falta.</translation>
    </message>
    <message>
        <source>its items are nested too deeply</source>
        <translation>sus elementos están anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>it has a line too long to be a calendar&apos;s</source>
        <translation>tiene una línea demasiado larga para un calendario</translation>
    </message>
    <message>
        <source>it has a time zone that changes more often than every day</source>
        <translation>tiene una zona horaria que cambia más de una vez al día</translation>
    </message>
    <message>
        <source>Duetide cannot add the project: %1.</source>
        <translation>Duetide no puede añadir el proyecto: %1.</translation>
    </message>
    <message>
        <source>the planner holds at most 32,768 open projects: deliver some before adding more</source>
        <translation>el planificador admite como máximo 32.768 proyectos abiertos: entregue algunos antes de añadir más</translation>
    </message>
    <message>
        <source>Duetide could not import &quot;%1&quot;: %2.</source>
        <translation>Duetide no pudo importar «%1»: %2.</translation>
    </message>
    <message>
        <source>The data store at %1 has a lock file that Duetide cannot read.</source>
        <translation>La carpeta de datos %1 tiene un archivo de bloqueo que Duetide no puede leer.</translation>
    </message>
    <message>
        <source>If Duetide does not run with it on another computer, open it here?</source>
        <translation>Si Duetide no la usa en otro equipo, ¿abrirla aquí?</translation>
    </message>
    <message>
        <source>the server broke off before the calendar was whole</source>
        <translation>el servidor cortó antes de que el calendario estuviera completo</translation>
    </message>
    <message>
        <source>the server&apos;s answer could not be read</source>
        <translation>no se pudo leer la respuesta del servidor</translation>
    </message>
    <message>
        <source>could not write the calendar: %1</source>
        <translation>no se pudo escribir el calendario: %1</translation>
    </message>
    <message>
        <source>Left under &quot;%1&quot;, their strips turn grey.</source>
        <translation>Si se quedan en «%1», sus tiras se vuelven grises.</translation>
    </message>
    <message>
        <source>Move Them</source>
        <translation>Moverlos</translation>
    </message>
    <message>
        <source>Leave Them</source>
        <translation>Dejarlos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? It leaves the list and the files, and is not kept with the delivered work.</source>
        <translation>¿Eliminar «%1»? Sale de la lista y de los archivos, y no se guarda con los trabajos entregados.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was deleted.</source>
        <translation>«%1» se ha eliminado.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>The calendar from %1 changed:</source>
        <translation>El calendario de %1 ha cambiado:</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nuevo: %1</translation>
    </message>
    <message>
        <source>new notes</source>
        <translation>notas nuevas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 overdue</source>
        <translation>%1 vencido</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 hoy</translation>
    </message>
    <message>
        <source>%1 tomorrow</source>
        <translation>%1 mañana</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Show the planner through Wayland even where X is at hand: in one window that holds the list, as Wayland lets no program place its windows at the screen&apos;s edge.</source>
        <translation>Mostrar el planificador mediante Wayland aunque X esté disponible: en una ventana que contiene la lista, ya que Wayland no deja a ningún programa colocar sus ventanas en el borde de la pantalla.</translation>
    </message>
    <message>
        <source>Sync the projects with the task calendar of the sync account once, and end.</source>
        <translation>Sincronizar una vez los proyectos con el calendario de tareas de la cuenta y terminar.</translation>
    </message>
    <message>
        <source>Set up two-way sync with the task calendar at this address (a CalDAV server or calendar), and end. The password comes from DUETIDE_PASSWORD, else standard input, else it is asked for.</source>
        <translation>Configurar la sincronización en ambos sentidos con el calendario de tareas de esta dirección (un servidor o calendario CalDAV) y terminar. La contraseña viene de DUETIDE_PASSWORD, si no de la entrada estándar, si no se pide.</translation>
    </message>
    <message>
        <source>With --sync-account: the user name on the server.</source>
        <translation>Con --sync-account: el nombre de usuario en el servidor.</translation>
    </message>
    <message>
        <source>With --sync-account: the task calendar to sync with, when the server has several (without it, they are listed).</source>
        <translation>Con --sync-account: el calendario de tareas que sincronizar, cuando el servidor tiene varios (sin esto, se listan).</translation>
    </message>
    <message>
        <source>--sync-account needs --user.</source>
        <translation>--sync-account necesita --user.</translation>
    </message>
    <message>
        <source>Password for %1 at %2: </source>
        <translation>Contraseña de %1 en %2: </translation>
    </message>
    <message>
        <source>Task calendars at %1:</source>
        <translation>Calendarios de tareas en %1:</translation>
    </message>
    <message>
        <source>Choose one with --calendar NAME.</source>
        <translation>Elija uno con --calendar NOMBRE.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address</source>
        <translation>«%1» no es una dirección web</translation>
    </message>
    <message>
        <source>%1 is plain http: the password and the tasks cross the network unencrypted. Go on? [y/N] </source>
        <translation>%1 es http sin cifrar: la contraseña y las tareas cruzan la red sin cifrado. ¿Seguir? [s/N] </translation>
    </message>
    <message>
        <source>plain http is used only for this computer or when confirmed on a terminal; use https</source>
        <translation>http sin cifrar solo se usa para este equipo o tras confirmarlo en un terminal; use https</translation>
    </message>
    <message>
        <source>no password was given (set DUETIDE_PASSWORD, or give it on standard input)</source>
        <translation>no se dio ninguna contraseña (defina DUETIDE_PASSWORD o désela por la entrada estándar)</translation>
    </message>
    <message>
        <source>could not find the task calendars at %1: %2</source>
        <translation>no se encontraron los calendarios de tareas en %1: %2</translation>
    </message>
    <message>
        <source>there is no task calendar at %1</source>
        <translation>no hay ningún calendario de tareas en %1</translation>
    </message>
    <message>
        <source>there is no task calendar &quot;%1&quot;</source>
        <translation>no hay ningún calendario de tareas «%1»</translation>
    </message>
    <message>
        <source>the planner is running on this store: set the account up in its Sync window, or close it first</source>
        <translation>el planificador está abierto con este almacén: configure la cuenta en su ventana Sincronizar, o ciérrelo antes</translation>
    </message>
    <message>
        <source>no keyring could keep the password: give it with DUETIDE_PASSWORD or on standard input for each --sync</source>
        <translation>ningún llavero pudo guardar la contraseña: désela con DUETIDE_PASSWORD o por la entrada estándar en cada --sync</translation>
    </message>
    <message>
        <source>Duetide syncs with the task calendar &quot;%1&quot; at %2.</source>
        <translation>Duetide se sincroniza con el calendario de tareas «%1» en %2.</translation>
    </message>
    <message>
        <source>there is no sync account: set one up with --sync-account ADDRESS --user NAME</source>
        <translation>no hay cuenta de sincronización: configure una con --sync-account DIRECCIÓN --user NOMBRE</translation>
    </message>
    <message>
        <source>could not sync with %1: %2</source>
        <translation>no se pudo sincronizar con %1: %2</translation>
    </message>
    <message>
        <source>Sent %1, received %2, conflicts %3</source>
        <translation>Enviados %1, recibidos %2, conflictos %3</translation>
    </message>
    <message>
        <source>%1: the server&apos;s %2 is &quot;%3&quot;</source>
        <translation>%1: en el servidor, %2 es «%3»</translation>
    </message>
    <message>
        <source>Set the mark of the project of this name (a per cent, given after it), or with --clear remove it, and end.</source>
        <translation>Poner la nota del proyecto con este nombre (un porcentaje, dado después), o quitarla con --clear, y terminar.</translation>
    </message>
    <message>
        <source>With --mark: remove the mark.</source>
        <translation>Con --mark: quitar la nota.</translation>
    </message>
    <message>
        <source>Set the target of this subject (a per cent, given after it), and end.</source>
        <translation>Fijar el objetivo de esta materia (un porcentaje, dado después) y terminar.</translation>
    </message>
    <message>
        <source>Print where each subject stands: its average, the weighting still open, its target and what the rest needs, and end.</source>
        <translation>Mostrar cómo va cada materia: su media, la ponderación aún pendiente, su objetivo y lo que necesita el resto, y terminar.</translation>
    </message>
    <message>
        <source>--mark NAME --clear takes nothing more.</source>
        <translation>--mark NOMBRE --clear no lleva nada más.</translation>
    </message>
    <message>
        <source>Give the per cent after the name: --mark NAME PERCENT, --target SUBJECT PERCENT.</source>
        <translation>Dé el porcentaje tras el nombre: --mark NOMBRE PORCENTAJE, --target MATERIA PORCENTAJE.</translation>
    </message>
    <message>
        <source>the planner is running on this store: give marks and targets in its windows, or close it first</source>
        <translation>el planificador está abierto con este almacén: ponga notas y objetivos en sus ventanas, o ciérrelo antes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a mark: give a per cent from 0 to 100</source>
        <translation>«%1» no es una nota: dé un porcentaje de 0 a 100</translation>
    </message>
    <message>
        <source>there is no project &quot;%1&quot;</source>
        <translation>no hay ningún proyecto «%1»</translation>
    </message>
    <message>
        <source>%1: no mark</source>
        <translation>%1: sin nota</translation>
    </message>
    <message>
        <source>%1: marked %2</source>
        <translation>%1: calificado con %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a target: give a per cent from 0 to 100</source>
        <translation>«%1» no es un objetivo: dé un porcentaje de 0 a 100</translation>
    </message>
    <message>
        <source>%1: target %2</source>
        <translation>%1: objetivo %2</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>and %1 unweighted marks</source>
        <translation>y %1 notas sin ponderar</translation>
    </message>
    <message>
        <source>reached</source>
        <translation>alcanzado</translation>
    </message>
    <message>
        <source>out of reach</source>
        <translation>fuera de alcance</translation>
    </message>
    <message>
        <source>no weighted work left</source>
        <translation>no queda trabajo ponderado</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) in &quot;%1&quot; had the number of another project, as happens when a copy of the file goes wrong. Each has a number of its own now: please check that none of them is on the list twice.</source>
        <translation>
            <numerusform>%n proyecto de «%1» tenía el número de otro proyecto, como ocurre cuando falla una copia del archivo. Ahora tiene su propio número: compruebe que no aparece dos veces en la lista.</numerusform>
            <numerusform>%n proyectos de «%1» tenían el número de otro proyecto, como ocurre cuando falla una copia del archivo. Ahora cada uno tiene su propio número: compruebe que ninguno aparece dos veces en la lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n project(s), updated %1.</source>
        <translation>
            <numerusform>%n proyecto añadido, %1 actualizados.</numerusform>
            <numerusform>%n proyectos añadidos, %1 actualizados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) are older than the versions taken before and were left as they are.</source>
        <translation>
            <numerusform>%n elemento es más antiguo que la versión ya tomada y se dejó como estaba.</numerusform>
            <numerusform>%n elementos son más antiguos que las versiones ya tomadas y se dejaron como estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n project(s) to %1</source>
        <translation>
            <numerusform>%n proyecto exportado a %1</numerusform>
            <numerusform>%n proyectos exportados a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Duetide team.
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 El equipo de Duetide.
Licencia GPLv3+: GNU GPL versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: puede modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde permite la ley.
</translation>
    </message>
    <message>
        <source>%1 and %2 are two jobs: give one at a time.</source>
        <translation>%1 y %2 son dos tareas: de una en una.</translation>
    </message>
    <message>
        <source>%1 goes with %2.</source>
        <translation>%1 va con %2.</translation>
    </message>
    <message>
        <source>--wayland goes with no job: it only says how the planner is shown.</source>
        <translation>--wayland no va con ninguna tarea: solo dice cómo se muestra el planificador.</translation>
    </message>
    <message>
        <source>%1 takes no file.</source>
        <translation>%1 no admite ningún archivo.</translation>
    </message>
    <message>
        <source>could not write to standard output: %1</source>
        <translation>no se pudo escribir en la salida estándar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n projects are called &quot;%1&quot;; rename one in the planner first:</source>
        <translation>
            <numerusform>%n proyecto se llama «%1»; cambie antes su nombre en el planificador:</numerusform>
            <numerusform>%n proyectos se llaman «%1»; cambie antes el nombre de uno en el planificador:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move the projects of &quot;%1&quot; (%n) to &quot;%2&quot;, so that they keep the subject&apos;s colour?</source>
        <translation>
            <numerusform>¿Pasar el proyecto de «%1» a «%2», para que conserve el color de la materia?</numerusform>
            <numerusform>¿Pasar los proyectos de «%1» (%n) a «%2», para que conserven el color de la materia?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 due in %n day(s)</source>
        <translation>
            <numerusform>%1 se entrega en %n día</numerusform>
            <numerusform>%1 se entrega en %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 in %n day(s)</source>
        <translation>
            <numerusform>%1 en %n día</numerusform>
            <numerusform>%1 en %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deadline(s) need(s) you</source>
        <translation>
            <numerusform>%n entrega te necesita</numerusform>
            <numerusform>%n entregas te necesitan</numerusform>
        </translation>
    </message>
    <message>
        <source>Duetide cannot read &quot;%1&quot;: %2. Check that the folder is there (a USB stick plugged in, a network folder reached) and that you may read the file, or put back a copy from your backup; then start Duetide again. Nothing was changed.</source>
        <translation>Duetide no puede leer «%1»: %2. Compruebe que la carpeta está ahí (la memoria USB conectada, la carpeta de red accesible) y que puede leer el archivo, o reponga una copia de su respaldo; luego vuelva a abrir Duetide. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>the server&apos;s answer is too large</source>
        <translation>la respuesta del servidor es demasiado grande</translation>
    </message>
    <message>
        <source>the server did not accept the user name and password</source>
        <translation>el servidor no aceptó el nombre de usuario y la contraseña</translation>
    </message>
    <message>
        <source>the server sent the request elsewhere too often or unsafely</source>
        <translation>el servidor redirigió la petición demasiadas veces o de forma insegura</translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <translation>el servidor respondió %1</translation>
    </message>
    <message>
        <source>no calendars were found there</source>
        <translation>allí no se encontraron calendarios</translation>
    </message>
    <message>
        <source>there is no display to show the planner on (duetide --help lists what works without one)</source>
        <translation>no hay ninguna pantalla donde mostrar el planificador (duetide --help enumera lo que funciona sin ella)</translation>
    </message>
    <message>
        <source>the planner cannot be shown on this display: Qt could not open it (on a Wayland desktop without X, install qt6-wayland)</source>
        <translation>el planificador no se puede mostrar en esta pantalla: Qt no pudo abrirla (en un escritorio Wayland sin X, instale qt6-wayland)</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a per cent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Duetide Subject Transfer</source>
        <translation>Transferencia de materia de Duetide</translation>
    </message>
</context>
<context>
    <name>MarksF</name>
    <message>
        <source>Marks</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The average weighs each mark by its project&apos;s weighting. Open is the weighting not marked yet; Needed is what the open work must average to reach the target. Type a target in its column; mark a project in its editor or in Delivered work.</source>
        <translation>La media pondera cada nota por la ponderación de su proyecto. Pendiente es la ponderación aún sin nota; Necesario es la media que debe sacar el trabajo pendiente para llegar al objetivo. Escriba un objetivo en su columna; califique un proyecto en su editor o en Trabajos entregados.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Materia</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Necesario</translation>
    </message>
    <message numerus="yes">
        <source>and %n unweighted mark(s)</source>
        <translation>
            <numerusform>y %n nota sin ponderar</numerusform>
            <numerusform>y %n notas sin ponderar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuButF</name>
    <message>
        <source>Add Project</source>
        <translation>+ Proyecto</translation>
    </message>
    <message>
        <source>Add Subject</source>
        <translation>+ Materia</translation>
    </message>
    <message>
        <source>Edit Subjects</source>
        <translation>Materias</translation>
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Import Projects</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export Projects</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Switch View</source>
        <translation>Cambiar vista</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Export Calendar…</source>
        <translation>Exportar agenda…</translation>
    </message>
    <message>
        <source>Import Calendar…</source>
        <translation>Importar agenda…</translation>
    </message>
    <message>
        <source>Workload</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Delivered work</source>
        <translation>Entregados</translation>
    </message>
    <message>
        <source>Sync…</source>
        <translation>Sincronizar…</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>MoreF</name>
    <message>
        <source>More Projects</source>
        <translation>Más proyectos</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
</context>
<context>
    <name>MoreListF</name>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>More Projects</source>
        <translation>Más proyectos</translation>
    </message>
</context>
<context>
    <name>OptionsF</name>
    <message>
        <source>View Options</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>View time remaining as...</source>
        <translation>Mostrar el tiempo restante en…</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>days only</source>
        <translation>solo días</translation>
    </message>
    <message>
        <source>weeks and days</source>
        <translation>semanas y días</translation>
    </message>
    <message>
        <source>weeks only after</source>
        <translation>semanas tras</translation>
    </message>
    <message>
        <source>Start Duetide when I log in</source>
        <translation>Iniciar Duetide al entrar</translation>
    </message>
    <message>
        <source>Remind me of deadlines</source>
        <translation>Recordarme las entregas</translation>
    </message>
    <message>
        <source>days before any deadline</source>
        <translation>días antes de cada entrega</translation>
    </message>
    <message>
        <source>days before heavy work</source>
        <translation>días antes de trabajos pesados</translation>
    </message>
    <message>
        <source>Duetide could not change &quot;%1&quot;: %2.</source>
        <translation>Duetide no pudo cambiar «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>PlannerSync</name>
    <message>
        <source>No sync account is set up.</source>
        <translation>No hay ninguna cuenta de sincronización configurada.</translation>
    </message>
    <message>
        <source>Sync needs the password: give it in the Sync window.</source>
        <translation>La sincronización necesita la contraseña: désela en la ventana Sincronizar.</translation>
    </message>
    <message>
        <source>Could not sync with %1: %2</source>
        <translation>No se pudo sincronizar con %1: %2</translation>
    </message>
</context>
<context>
    <name>ProjPropF</name>
    <message>
        <source>Not a date: type it like %1 or %2</source>
        <translation>No es una fecha: p. ej. %1 o %2</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Too long to edit here: shown shortened, kept as they are</source>
        <translation>Demasiado largo: recortado, sin cambios</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Materia:</translation>
    </message>
    <message>
        <source>Due Date:</source>
        <translation>Entrega:</translation>
    </message>
    <message>
        <source>Weighting:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>not a subject yet: its strip will be grey</source>
        <translation>aún no es una materia: su tira será gris</translation>
    </message>
    <message>
        <source>Add subject</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Mark:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>sin nota</translation>
    </message>
    <message>
        <source>A mark is a per cent from 0 to 100, such as 78.5.</source>
        <translation>Una nota es un porcentaje de 0 a 100, como 78,5.</translation>
    </message>
    <message numerus="yes">
        <source>%n other deadline(s) that week, %1 of them heavy</source>
        <translation>
            <numerusform>%n entrega más esa semana, %1 pesada</numerusform>
            <numerusform>%n entregas más esa semana, %1 de ellas pesadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other deadline(s) that week</source>
        <translation>
            <numerusform>%n entrega más esa semana</numerusform>
            <numerusform>%n entregas más esa semana</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectF</name>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Due %1</source>
        <translation>Entrega %1</translation>
    </message>
    <message>
        <source>Weighting %1</source>
        <translation>Peso %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Mark Complete</source>
        <translation>Marcar como completo</translation>
    </message>
    <message>
        <source>Handed In (Delivered)</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Marked %1</source>
        <translation>Calificado con %1</translation>
    </message>
</context>
<context>
    <name>QMenuBar</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Days Remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Days and Weeks</source>
        <translation>Días y semanas</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Strips</source>
        <translation>Tiras</translation>
    </message>
    <message>
        <source>Like Other Windows</source>
        <translation>Como otras ventanas</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Below Other Windows</source>
        <translation>Debajo de otras ventanas</translation>
    </message>
    <message>
        <source>Open Project...</source>
        <translation>Abrir proyecto…</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>SubjEdit</name>
    <message>
        <source>Subject</source>
        <translation>Materia</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Needs a name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Subject Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Another subject has this name</source>
        <translation>Otra materia tiene este nombre</translation>
    </message>
</context>
<context>
    <name>SubjManageF</name>
    <message>
        <source>Edit Subjects</source>
        <translation>Editar materias</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>¿Borrar «%1»?</translation>
    </message>
    <message>
        <source>Marks average %1</source>
        <translation>Media de notas %1</translation>
    </message>
    <message>
        <source>No weighted marks yet</source>
        <translation>Aún no hay notas ponderadas</translation>
    </message>
    <message>
        <source>; target %1: %2</source>
        <translation>; objetivo %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Delete &quot;%1&quot;? %n of its projects stay on the list, but lose their colour.</source>
        <translation>
            <numerusform>¿Borrar «%1»? Su proyecto (%n) sigue en la lista, pero pierde su color.</numerusform>
            <numerusform>¿Borrar «%1»? %n de sus proyectos siguen en la lista, pero pierden su color.</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 open</source>
        <translation>, %1 pendiente</translation>
    </message>
</context>
<context>
    <name>SubjSelectF</name>
    <message>
        <source>Select Subject</source>
        <translation>Elegir materia</translation>
    </message>
    <message>
        <source>Change name of subject to</source>
        <translation>Renombrar la materia a</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Please select the subject that you wish to export.</source>
        <translation>¿Qué materia quiere exportar?</translation>
    </message>
</context>
<context>
    <name>SyncF</name>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Find calendars</source>
        <translation>Buscar calendarios</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Sincronizar con este calendario</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Dejar de sincronizar</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Tomar el del servidor</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar ya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Keep the projects in step with a task calendar on a CalDAV server (Nextcloud, Fastmail, mailbox.org, Radicale, …): the task app on your phone syncs with the same calendar, and what you tick there is Complete here.</source>
        <translation>Mantener los proyectos al día con un calendario de tareas en un servidor CalDAV (Nextcloud, Fastmail, mailbox.org, Radicale, …): la aplicación de tareas de su teléfono se sincroniza con el mismo calendario, y lo que marque allí queda Completado aquí.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Task calendar</source>
        <translation>Calendario de tareas</translation>
    </message>
    <message>
        <source>New tasks&apos; subject</source>
        <translation>Materia de tareas nuevas</translation>
    </message>
    <message>
        <source>Changed on both sides (yours was kept):</source>
        <translation>Cambiado en ambos lados (se conservó el suyo):</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Not syncing. Give the server, your user name and password, find the calendars and choose one.</source>
        <translation>Sin sincronizar. Indique el servidor, su usuario y contraseña, busque los calendarios y elija uno.</translation>
    </message>
    <message>
        <source>%1 is plain http: your password and your projects would cross the network unencrypted. Use https if the server offers it.</source>
        <translation>%1 es http sin cifrar: su contraseña y sus proyectos cruzarían la red sin cifrado. Use https si el servidor lo ofrece.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Use plain http</source>
        <translation>Usar http sin cifrar</translation>
    </message>
    <message>
        <source>The server&apos;s address begins with https://.</source>
        <translation>La dirección del servidor empieza por https://.</translation>
    </message>
    <message>
        <source>Looking for task calendars…</source>
        <translation>Buscando calendarios de tareas…</translation>
    </message>
    <message>
        <source>Could not find the task calendars at %1: %2</source>
        <translation>No se encontraron los calendarios de tareas en %1: %2</translation>
    </message>
    <message>
        <source>There is no task calendar at %1.</source>
        <translation>No hay ningún calendario de tareas en %1.</translation>
    </message>
    <message>
        <source>Choose the calendar your phone&apos;s task app uses.</source>
        <translation>Elija el calendario que usa la aplicación de tareas de su teléfono.</translation>
    </message>
    <message>
        <source>Not syncing. The tasks on the server stay as they are.</source>
        <translation>Sin sincronizar. Las tareas del servidor se quedan como están.</translation>
    </message>
</context>
<context>
    <name>WelcomeF</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Nothing is due yet.</source>
        <translation>Todavía no hay nada pendiente.</translation>
    </message>
    <message>
        <source>Your deadlines will stand here, the nearest first.</source>
        <translation>Aquí aparecerán sus plazos, el más cercano primero.</translation>
    </message>
    <message>
        <source>a class you take, and its colour.</source>
        <translation>una materia que cursa, y su color.</translation>
    </message>
    <message>
        <source>a piece of work, its subject and its due date.</source>
        <translation>un trabajo, su materia y su fecha de entrega.</translation>
    </message>
    <message>
        <source>Your school&apos;s calendar: %1, then %2, reads a file or a web address.</source>
        <translation>El calendario de su centro: %1 y luego %2 lee un archivo o una dirección web.</translation>
    </message>
</context>
<context>
    <name>WorkloadChart</name>
    <message>
        <source>clash</source>
        <translation>choque</translation>
    </message>
</context>
<context>
    <name>WorkloadF</name>
    <message>
        <source>Workload</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Press a week to list its work.</source>
        <translation>Pulse una semana para ver sus trabajos.</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A block for each deadline, in its subject&apos;s colour. The figure above a bar adds up its known weightings: a rough sign of effort only, as each is a share of its own subject&apos;s grade.</source>
        <translation>Un bloque por entrega, del color de su materia. La cifra sobre una barra suma los pesos conocidos: solo una idea aproximada del esfuerzo, pues cada uno es una parte de la nota de su propia materia.</translation>
    </message>
    <message>
        <source>A clash: at least</source>
        <translation>Choque: al menos</translation>
    </message>
    <message>
        <source>deadlines, or</source>
        <translation>entregas, o</translation>
    </message>
    <message>
        <source>heavy ones of</source>
        <translation>pesadas de</translation>
    </message>
    <message>
        <source>% or more</source>
        <translation>% o más</translation>
    </message>
    <message>
        <source> (a clash)</source>
        <translation> (un choque)</translation>
    </message>
    <message>
        <source>Where should the picture go?</source>
        <translation>¿Dónde guardar la imagen?</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Workload.png</source>
        <translation>Carga.png</translation>
    </message>
    <message>
        <source>Duetide could not write &quot;%1&quot;.</source>
        <translation>Duetide no pudo escribir «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Week of %1: %n deadline(s), %2 of them heavy%3</source>
        <translation>
            <numerusform>Semana del %1: %n entrega, %2 de ellas pesada%3</numerusform>
            <numerusform>Semana del %1: %n entregas, %2 de ellas pesadas%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it cannot be removed</source>
        <translation>no se puede quitar</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
</context>
</TS>
