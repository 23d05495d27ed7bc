<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Ajustes</name>
    <message>
        <source>el disco está lleno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>el disco no admite cambios (es de solo lectura)</source>
        <translation>the disk cannot be changed (it is read-only)</translation>
    </message>
    <message>
        <source>la carpeta %1 es de solo lectura</source>
        <translation>the folder %1 is read-only</translation>
    </message>
    <message>
        <source>No se ha podido guardar el plan: %1.
Lo escrito sigue aquí.</source>
        <translation>The plan could not be saved: %1.
What you typed is still here.</translation>
    </message>
    <message>
        <source>%1 no es un archivo (es una carpeta u otra cosa)</source>
        <translation>%1 is not a file (it is a folder or something else)</translation>
    </message>
    <message>
        <source>%1 es un enlace a otro sitio</source>
        <translation>%1 is a link to another place</translation>
    </message>
    <message>
        <source>%1 es un enlace de otro usuario o a un archivo de otro usuario</source>
        <translation>%1 is a link made by another user, or to another user&apos;s file</translation>
    </message>
    <message>
        <source>no tiene permiso para leer el archivo %1</source>
        <translation>you have no permission to read the file %1</translation>
    </message>
    <message>
        <source>%1 no es un archivo de texto</source>
        <translation>%1 is not a text file</translation>
    </message>
    <message>
        <source>el archivo %1 es de solo lectura</source>
        <translation>the file %1 is read-only</translation>
    </message>
    <message>
        <source>no se ha podido escribir el archivo %1</source>
        <translation>the file %1 could not be written</translation>
    </message>
    <message>
        <source>No se puede leer el plan: %1. Tablero no escribirá en ese archivo; quítelo de la carpeta o cámbielo por un Tablero.ini de texto.</source>
        <translation>The plan cannot be read: %1. Tablero will not write into that file; remove it from the folder or replace it with a text Tablero.ini.</translation>
    </message>
</context>
<context>
    <name>Avanzado</name>
    <message>
        <source>&amp;Añadir lección</source>
        <translation>&amp;Add lesson</translation>
    </message>
    <message>
        <source>&amp;Quitar lección</source>
        <translation>&amp;Remove lesson</translation>
    </message>
    <message>
        <source>S&amp;ubir</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>&amp;Bajar</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>Hay cambios sin guardar. ¿Descartarlos?</source>
        <translation>There are unsaved changes. Discard them?</translation>
    </message>
    <message>
        <source>No caben más lecciones: el plan ya tiene %1, el máximo.</source>
        <translation>No more lessons fit: the plan already has %1, the most it can hold.</translation>
    </message>
    <message>
        <source>La lección %1 no está vacía:
%2

¿Quitarla?</source>
        <translation>Lesson %1 is not empty:
%2

Remove it?</translation>
    </message>
    <message>
        <source>Configuración avanzada...</source>
        <translation>Advanced settings...</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>&amp;Español</source>
        <translation>&amp;Spanish</translation>
    </message>
    <message>
        <source>&amp;Ingles</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>Voz: %1</source>
        <translation>Voice: %1</translation>
    </message>
    <message>
        <source>&amp;Voz…</source>
        <translation>Vo&amp;ice…</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tiempo por bit (decimas de segundo):</source>
        <translation>&amp;Time per card (tenths of a second):</translation>
    </message>
    <message>
        <source>Pa&amp;ses por lección:</source>
        <translation>&amp;Passes per lesson:</translation>
    </message>
    <message>
        <source>&amp;Pantalla:</source>
        <translation>Scree&amp;n:</translation>
    </message>
    <message>
        <source>Lista de lecciones</source>
        <translation>List of lessons</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Usar un p&amp;lan de inicio: 10 lecciones, 1-5 … 46-50</source>
        <translation>Use a starter p&amp;lan: 10 lessons, 1-5 … 46-50</translation>
    </message>
    <message>
        <source>%1: aquí «%2», en el archivo «%3»</source>
        <translation>%1: here “%2”, in the file “%3”</translation>
    </message>
    <message>
        <source>Desde que se abrió este diálogo, otra ventana de Tablero ha guardado también:

%1

¿Qué valores se quedan?</source>
        <translation>Since this dialog was opened, another Tablero window has saved too:

%1

Which values stay?</translation>
    </message>
    <message>
        <source>Los de aquí</source>
        <translation>The ones here</translation>
    </message>
    <message>
        <source>Los del archivo</source>
        <translation>The ones in the file</translation>
    </message>
    <message>
        <source>Volver al diálogo</source>
        <translation>Back to the dialog</translation>
    </message>
    <message>
        <source>Lección %1: %2</source>
        <translation>Lesson %1: %2</translation>
    </message>
    <message>
        <source>(y %1 avisos más)</source>
        <translation>(and %1 more warnings)</translation>
    </message>
    <message>
        <source>Puntal no leerá estas lecciones como están escritas:

%1</source>
        <translation>Puntal will not read these lessons as they are written:

%1</translation>
    </message>
    <message>
        <source>P&amp;robar</source>
        <translation>Tr&amp;y</translation>
    </message>
    <message>
        <source>&amp;N.º:</source>
        <translation>N&amp;o.:</translation>
    </message>
    <message>
        <source>El número que se prueba; vacío: la primera tarjeta de la lección elegida.</source>
        <translation>The number to try; empty: the first card of the selected lesson.</translation>
    </message>
    <message>
        <source>No se puede iniciar el programa Puntal.</source>
        <translation>The Puntal program cannot be started.</translation>
    </message>
    <message>
        <source>Un bit es una tarjeta: el tiempo que cada tarjeta queda a la vista, en décimas de segundo (40 = 4 s).</source>
        <translation>A bit is a card: how long each card stays in view, in tenths of a second (40 = 4 s).</translation>
    </message>
    <message>
        <source>Un pase es mostrar la lección entera una vez; tras estos pases, la lección siguiente.</source>
        <translation>A pass is showing the whole lesson once; after this many passes, the next lesson.</translation>
    </message>
    <message>
        <source>Números separados por comas; un intervalo como 1-5 muestra del 1 al 5 en orden al azar.</source>
        <translation>Numbers separated by commas; a range such as 1-5 shows 1 to 5 in random order.</translation>
    </message>
    <message>
        <source>El plan de inicio sustituye lo que ha escrito en este diálogo. ¿Usarlo?</source>
        <translation>The starter plan replaces what you have typed in this dialog. Use it?</translation>
    </message>
    <message>
        <source>La lección de hoy</source>
        <translation>Today&apos;s lesson</translation>
    </message>
    <message>
        <source>C&amp;ontenido de la lección:</source>
        <translation>&amp;What the lesson shows:</translation>
    </message>
    <message>
        <source>&amp;Guardar de todos modos</source>
        <translation>&amp;Save anyway</translation>
    </message>
    <message>
        <source>&amp;Corregir</source>
        <translation>&amp;Correct them</translation>
    </message>
    <message>
        <source>La tarjeta del 0 no tiene bolas: Puntal la mostrará en blanco.</source>
        <translation>The card of 0 has no balls: Puntal will show it blank.</translation>
    </message>
    <message>
        <source>En una tarjeta caben unas %1 bolas: Puntal mostrará las que caben, no %2.</source>
        <translation>A card holds about %1 balls: Puntal will show those that fit, not %2.</translation>
    </message>
    <message>
        <source>Escriba un número, una cuenta (3+2=) o # y un número (#7) para probar, o elija una lección que tenga tarjetas.</source>
        <translation>Type a number, a sum (3+2=) or # and a number (#7) to try, or select a lesson that has cards.</translation>
    </message>
    <message>
        <source>Plan por &amp;días…</source>
        <translation>Plan &amp;by days…</translation>
    </message>
</context>
<context>
    <name>Ayuda</name>
    <message>
        <source>Ayuda de Tablero</source>
        <translation>Tablero help</translation>
    </message>
    <message>
        <source>Tablero prepara las lecciones que Puntal muestra a pantalla completa.

• Lección: números separados por comas. Cada número es una tarjeta con ese número de bolas; un intervalo como 1-5 muestra del 1 al 5 en orden al azar.
• Cuentas: 3+2= muestra tres tarjetas, 3 bolas («tres»), 2 («más dos») y 5 («es igual a cinco»). También 5-3= (la resta lleva =), 2x3 y 6:2; un intervalo da números distintos cada día: 1-5+1-5.
• Números escritos: # delante muestra la cifra en vez de las bolas: #7, #1-10, #3+2=.
• Bit: una tarjeta. «Tiempo por bit» es cuánto queda a la vista cada tarjeta, en décimas de segundo (40 = 4 s).
• Pase: mostrar la lección entera una vez. Tras los «Pases por lección», Tablero pasa a la lección siguiente.
• Empezar: muestra la lección de hoy; Escape la termina.
• Avanzado...: el plan entero, el tiempo, los pases y el idioma.</source>
        <translation>Tablero prepares the lessons that Puntal shows full screen.

• Lesson: numbers separated by commas. Each number is a card with that many balls; a range such as 1-5 shows 1 to 5 in random order.
• Sums: 3+2= shows three cards, 3 balls (“three”), 2 (“plus two”) and 5 (“equals five”). Also 5-3= (a subtraction needs the =), 2x3 and 6:2; a range gives different numbers every day: 1-5+1-5.
• Written numbers: # in front shows the figure instead of the balls: #7, #1-10, #3+2=.
• Bit: a card. “Time per card” is how long each card stays in view, in tenths of a second (40 = 4 s).
• Pass: showing the whole lesson once. After the “Passes per lesson”, Tablero moves on to the next lesson.
• Start: shows today’s lesson; Escape ends it.
• Advanced...: the whole plan, the time, the passes and the language.</translation>
    </message>
    <message>
        <source>• Plan por días…: un curso día a día. Cada día unas series de tarjetas (por ejemplo dos de cinco), mostradas en varias sesiones al día, cada una en un orden nuevo; desde el tercer día las series se mezclan. Tras los días elegidos, cada día cada serie retira sus tarjetas más bajas y entran otras nuevas, hasta la última cantidad (100 como mucho). Cada sesión es una lección del plan, de un pase: «Empezar» muestra la siguiente, y la línea «Hoy» cuenta las sesiones del día. El plan hecho es un plan como cualquier otro: Avanzado lo cambia.</source>
        <translation>• Plan by days…: a course day by day. Every day a few sets of cards (two of five, say), shown in several sessions a day, each in a new order; from the third day the sets are mixed. After the days chosen, every day each set retires its lowest cards and new ones come in, up to the last quantity (100 at most). Each session is one lesson of the plan, of one pass: “Start” shows the next one, and the “Today” line counts the day’s sessions. The plan made is a plan like any other: Advanced changes it.</translation>
    </message>
    <message>
        <source>• Niño (Tablero abierto desde el menú): cada niño tiene su plan, su diario y sus voces en una carpeta propia. La lista «Niño» cambia de niño; «Añadir un niño…» crea otro.</source>
        <translation>• Child (Tablero opened from the menu): each child has their own plan, diary and voices in a folder of their own. The “Child” list changes the child; “Add a child…” makes another.</translation>
    </message>
    <message>
        <source>«Qué enseña» elige el paso del método: cantidades con bolas; ecuaciones con resultado hasta 10 (sumas y restas), luego hasta 20 (también multiplicaciones y divisiones); números escritos del 1 al 10, luego hasta el 100. Terminado un curso, el asistente ofrece el paso siguiente.</source>
        <translation>“What it teaches” chooses the method’s step: quantities in balls; equations with results up to 10 (sums and differences), then up to 20 (products and quotients too); written numerals 1 to 10, then up to 100. Once a course is over, the assistant offers the next step.</translation>
    </message>
    <message>
        <source>Una voz grabada se comparte desde Avanzado, «Voz…»: «Copiar a otro niño» la copia a la carpeta de ese niño.</source>
        <translation>A recorded voice is shared from Advanced, “Voice…”: “Copy to another child” copies it into that child’s folder.</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Acerca de Tablero y Puntal</source>
        <translation>About Tablero and Puntal</translation>
    </message>
    <message>
        <source>Tablero, Puntal versión 1.0</source>
        <translation>Tablero, Puntal version 1.0</translation>
    </message>
    <message>
        <source>Hecho por el proyecto Puntal.</source>
        <translation>Made by the Puntal project.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Avisos y propuestas:</source>
        <translation>Reports and suggestions:</translation>
    </message>
    <message>
        <source>en el repositorio del proyecto.</source>
        <translation>in the project&apos;s repository.</translation>
    </message>
    <message>
        <source>Programa libre, con licencia MIT.</source>
        <translation>Free software, under the MIT licence.</translation>
    </message>
    <message>
        <source>Se ofrece tal cual, sin garantía de ningún tipo (véase el archivo LICENSE).</source>
        <translation>Provided as is, without warranty of any kind (see the LICENSE file).</translation>
    </message>
</context>
<context>
    <name>CTableroDlg</name>
    <message>
        <source>La lección terminó por un error:</source>
        <translation>The lesson ended with an error:</translation>
    </message>
    <message>
        <source>Pruebe a empezarla otra vez. Si vuelve a ocurrir, reinicie el equipo; si sigue igual, instale o actualice el controlador de gráficos.</source>
        <translation>Try starting it again. If it happens again, restart the computer; if nothing changes, install or update the graphics driver.</translation>
    </message>
    <message>
        <source>de %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>La lección de hoy no está en el plan, que va de 1 a %1.</source>
        <translation>Today&apos;s lesson is not in the plan, which goes from 1 to %1.</translation>
    </message>
    <message>
        <source>El pase de hoy no está entre 1 y %1.</source>
        <translation>Today&apos;s pass is not between 1 and %1.</translation>
    </message>
    <message>
        <source>&amp;Acerca de Tablero...</source>
        <translation>&amp;About Tablero...</translation>
    </message>
    <message>
        <source>&amp;Empezar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Avanzado...</source>
        <translation>&amp;Advanced...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Diario…</source>
        <translation>&amp;Diary…</translation>
    </message>
    <message>
        <source>&amp;Lección de hoy:</source>
        <translation>Today&apos;s &amp;lesson:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>&amp;Pase Actual: </source>
        <translation>&amp;Pass: </translation>
    </message>
    <message>
        <source>no se encuentra en ninguna de estas carpetas: %1.</source>
        <translation>it is not in any of these folders: %1.</translation>
    </message>
    <message>
        <source>No se encuentra el programa Puntal.
Vuelva a instalar Tablero y Puntal.</source>
        <translation>The display program Puntal cannot be found.
Please install Tablero and Puntal again.</translation>
    </message>
    <message>
        <source>Carpetas donde se buscó:</source>
        <translation>Folders searched:</translation>
    </message>
    <message>
        <source>No se puede iniciar el programa Puntal: </source>
        <translation>The display program Puntal cannot be started: </translation>
    </message>
    <message>
        <source>Escriba los números de la lección en Avanzado…</source>
        <translation>Type the lesson&apos;s numbers in Advanced…</translation>
    </message>
    <message>
        <source>La lección de hoy está vacía: Puntal mostraría una tarjeta sin bolas.

¿Empezar de todos modos?</source>
        <translation>Today&apos;s lesson is empty: Puntal would show a card without balls.

Start anyway?</translation>
    </message>
    <message>
        <source>La lección no responde. ¿Terminarla?</source>
        <translation>The lesson is not responding. End it?</translation>
    </message>
    <message>
        <source>Lección en curso…</source>
        <translation>Lesson in progress…</translation>
    </message>
    <message>
        <source>Un pase es mostrar la lección entera una vez: el que viene ahora.</source>
        <translation>A pass is showing the whole lesson once: this is the one that comes next.</translation>
    </message>
    <message>
        <source>Usar un plan de &amp;inicio</source>
        <translation>&amp;Use a starter plan</translation>
    </message>
    <message>
        <source>10 lecciones: 1-5, 6-10 … 46-50, tres pases cada una, 4 s por tarjeta.</source>
        <translation>10 lessons: 1-5, 6-10 … 46-50, three passes each, 4 s a card.</translation>
    </message>
    <message>
        <source>Plan po&amp;r días…</source>
        <translation>Plan &amp;by days…</translation>
    </message>
    <message>
        <source>Un curso día a día: series de tarjetas, varias sesiones al día, hasta 100.</source>
        <translation>A course day by day: sets of cards, several sessions a day, up to 100.</translation>
    </message>
</context>
<context>
    <name>Curso</name>
    <message>
        <source>Las cantidades van de 1 a %1.</source>
        <translation>Quantities go from 1 to %1.</translation>
    </message>
    <message>
        <source>Un valor está fuera de su margen.</source>
        <translation>A value is out of its range.</translation>
    </message>
    <message>
        <source>Cada serie cambia de 1 a %1 tarjetas al día.</source>
        <translation>Each set changes 1 to %1 cards a day.</translation>
    </message>
    <message>
        <source>De %1 a %2 no hay tarjetas para %3 series de %4.</source>
        <translation>From %1 to %2 there are not enough cards for %3 sets of %4.</translation>
    </message>
    <message>
        <source>%1, %2, %3; %4</source>
        <translation>%1, %2, %3; %4</translation>
    </message>
    <message>
        <source>1 día</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>%1 días</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>1 sesión al día</source>
        <translation>1 session a day</translation>
    </message>
    <message>
        <source>%1 sesiones al día</source>
        <translation>%1 sessions a day</translation>
    </message>
    <message>
        <source>1 lección</source>
        <translation>1 lesson</translation>
    </message>
    <message>
        <source>%1 lecciones</source>
        <translation>%1 lessons</translation>
    </message>
    <message>
        <source>cada día 1 tarjeta nueva</source>
        <translation>1 new card every day</translation>
    </message>
    <message>
        <source>cada día %1 tarjetas nuevas</source>
        <translation>%1 new cards every day</translation>
    </message>
    <message>
        <source>Cantidades, con bolas</source>
        <translation>Quantities, in balls</translation>
    </message>
    <message>
        <source>Ecuaciones con resultado hasta 10</source>
        <translation>Equations with results up to 10</translation>
    </message>
    <message>
        <source>Ecuaciones con resultado hasta 20</source>
        <translation>Equations with results up to 20</translation>
    </message>
    <message>
        <source>Números escritos del 1 al 10</source>
        <translation>Written numerals 1 to 10</translation>
    </message>
    <message>
        <source>Números escritos hasta el 100</source>
        <translation>Written numerals up to 100</translation>
    </message>
    <message>
        <source>cada día las mismas tarjetas</source>
        <translation>the same cards every day</translation>
    </message>
    <message>
        <source>cada día 1 ecuación nueva</source>
        <translation>1 new equation every day</translation>
    </message>
    <message>
        <source>cada día %1 ecuaciones nuevas</source>
        <translation>%1 new equations every day</translation>
    </message>
    <message>
        <source>%1 sumas y restas con números hasta 10</source>
        <translation>%1 sums and differences with numbers up to 10</translation>
    </message>
    <message>
        <source>%1 sumas y restas con números de 11 a 20, multiplicaciones y divisiones hasta 20</source>
        <translation>%1 sums and differences with numbers from 11 to 20, products and quotients up to 20</translation>
    </message>
    <message>
        <source>Números escritos del %1 al %2</source>
        <translation>Written numerals from %1 to %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CursoDlg</name>
    <message>
        <source>Plan por días</source>
        <translation>Plan by days</translation>
    </message>
    <message>
        <source>Cada día unas series de tarjetas, cada serie en cada sesión en un orden nuevo. Tras unos días, cada día se retiran las tarjetas más bajas de cada serie y entran otras nuevas.</source>
        <translation>Every day a few sets of cards, each set in a new order every session. After some days, every day the lowest cards of each set are retired and new ones come in.</translation>
    </message>
    <message>
        <source>&amp;Empieza en la cantidad:</source>
        <translation>&amp;Start at quantity:</translation>
    </message>
    <message>
        <source>&amp;Tarjetas en una serie:</source>
        <translation>Cards in a se&amp;t:</translation>
    </message>
    <message>
        <source>&amp;Series al día:</source>
        <translation>S&amp;ets a day:</translation>
    </message>
    <message>
        <source>Sesi&amp;ones al día:</source>
        <translation>Sessi&amp;ons a day:</translation>
    </message>
    <message>
        <source>&amp;Días antes del primer cambio:</source>
        <translation>&amp;Days before the first change:</translation>
    </message>
    <message>
        <source>Tarjetas que cambia cada serie a&amp;l día:</source>
        <translation>Cards each set &amp;replaces a day:</translation>
    </message>
    <message>
        <source>Ter&amp;mina en la cantidad:</source>
        <translation>&amp;Finish at quantity:</translation>
    </message>
    <message>
        <source>C&amp;rear el plan</source>
        <translation>Create the &amp;plan</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>El curso necesita %1 lecciones y un plan guarda %2. ¿Escribir sus primeros %3 días (%4 lecciones)?</source>
        <translation>The course needs %1 lessons and a plan holds %2. Write its first %3 days (%4 lessons)?</translation>
    </message>
    <message>
        <source>El plan por días sustituye la lección del plan. ¿Sustituirla?</source>
        <translation>The plan by days replaces the plan&apos;s lesson. Replace it?</translation>
    </message>
    <message>
        <source>El plan por días sustituye las %1 lecciones del plan. ¿Sustituirlas?</source>
        <translation>The plan by days replaces the plan&apos;s %1 lessons. Replace them?</translation>
    </message>
    <message>
        <source>&amp;Qué enseña:</source>
        <translation>&amp;What it teaches:</translation>
    </message>
    <message>
        <source>Ec&amp;uaciones en una serie:</source>
        <translation>Eq&amp;uations in a set:</translation>
    </message>
    <message>
        <source>Ecuaciones que cambia cada serie a&amp;l día:</source>
        <translation>Equations each set &amp;replaces a day:</translation>
    </message>
    <message>
        <source>El curso «%1» ha terminado. El paso siguiente: «%2».</source>
        <translation>The course “%1” is over. The next step: “%2”.</translation>
    </message>
    <message>
        <source>El curso «%1» ha terminado: es el último paso del método.</source>
        <translation>The course “%1” is over: it is the method’s last step.</translation>
    </message>
</context>
<context>
    <name>Diario</name>
    <message>
        <source>Hoy: ninguna lección todavía</source>
        <translation>Today: no lesson yet</translation>
    </message>
    <message>
        <source>Hoy: 1 lección (%1)</source>
        <translation>Today: 1 lesson (%1)</translation>
    </message>
    <message>
        <source>Hoy: %1 lecciones (%2)</source>
        <translation>Today: %1 lessons (%2)</translation>
    </message>
    <message>
        <source>completa</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>parada con Escape</source>
        <translation>stopped with Escape</translation>
    </message>
    <message>
        <source>ventana cerrada</source>
        <translation>window closed</translation>
    </message>
    <message>
        <source>%1 %2  Lección %3, pase %4: %5 de %6 tarjetas, %7 s, %8</source>
        <translation>%1 %2  Lesson %3, pass %4: %5 of %6 cards, %7 s, %8</translation>
    </message>
    <message>
        <source>Hoy: ninguna lección completa</source>
        <translation>Today: no complete lesson</translation>
    </message>
    <message>
        <source>; 1 parada (%1)</source>
        <translation>; 1 stopped (%1)</translation>
    </message>
    <message>
        <source>; %1 paradas (%2)</source>
        <translation>; %1 stopped (%2)</translation>
    </message>
    <message>
        <source>Hoy: %1 de 1 sesión</source>
        <translation>Today: %1 of 1 session</translation>
    </message>
    <message>
        <source>Hoy: %1 de %2 sesiones</source>
        <translation>Today: %1 of %2 sessions</translation>
    </message>
</context>
<context>
    <name>DiarioDlg</name>
    <message>
        <source>Diario</source>
        <translation>Diary</translation>
    </message>
    <message>
        <source>Lecciones por día, los últimos 30 días (hoy a la derecha):</source>
        <translation>Lessons per day, the last 30 days (today at the right):</translation>
    </message>
    <message>
        <source>Últimas lecciones:</source>
        <translation>Latest lessons:</translation>
    </message>
    <message>
        <source>completas</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>interrumpidas</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>día con su sesión</source>
        <translation>day with its session</translation>
    </message>
    <message>
        <source>día con sus %1 sesiones</source>
        <translation>day with its %1 sessions</translation>
    </message>
    <message>
        <source>Últimas lecciones: ninguna todavía; cada lección que termine se anotará aquí.</source>
        <translation>Latest lessons: none yet; each lesson that ends will be noted here.</translation>
    </message>
</context>
<context>
    <name>EleccionNino</name>
    <message>
        <source>&amp;Niño:</source>
        <translation>&amp;Child:</translation>
    </message>
    <message>
        <source>Añadir un niño</source>
        <translation>Add a child</translation>
    </message>
    <message>
        <source>Nombre (letras, cifras y espacios):</source>
        <translation>Name (letters, digits and spaces):</translation>
    </message>
    <message>
        <source>Añadir un niño…</source>
        <translation>Add a child…</translation>
    </message>
    <message>
        <source>No se puede abrir la carpeta de %1.</source>
        <translation>The folder of %1 cannot be opened.</translation>
    </message>
</context>
<context>
    <name>EsperaPrograma</name>
    <message>
        <source>Puntal terminó con el código de error %1.</source>
        <translation>Puntal ended with the error code %1.</translation>
    </message>
    <message>
        <source>Puntal fue detenido a la fuerza (por el sistema, quizá por falta de memoria, o por otro programa).</source>
        <translation>Puntal was stopped by force (by the system, perhaps for lack of memory, or by another program).</translation>
    </message>
    <message>
        <source>Puntal fue cerrado por otro programa.</source>
        <translation>Puntal was closed by another program.</translation>
    </message>
    <message>
        <source>Puntal se detuvo por un fallo interno.</source>
        <translation>Puntal stopped because of an internal fault.</translation>
    </message>
    <message>
        <source>Puntal se detuvo por una señal del sistema (%1).</source>
        <translation>Puntal stopped because of a system signal (%1).</translation>
    </message>
    <message>
        <source>La lección se ha mostrado, pero el progreso no se ha podido guardar: %1</source>
        <translation>The lesson was shown, but the progress could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>Familia</name>
    <message>
        <source>Niño 1</source>
        <translation>Child 1</translation>
    </message>
    <message>
        <source>No se puede abrir la carpeta de %1.</source>
        <translation>The folder of %1 cannot be opened.</translation>
    </message>
    <message>
        <source>Un nombre de niño lleva letras, cifras y espacios (hasta %1).</source>
        <translation>A child’s name is letters, digits and spaces (up to %1).</translation>
    </message>
    <message>
        <source>Ya hay un niño llamado %1.</source>
        <translation>There is already a child called %1.</translation>
    </message>
    <message>
        <source>No se ha podido crear la carpeta %1.</source>
        <translation>The folder %1 could not be made.</translation>
    </message>
    <message>
        <source>No se ha podido mover %1 a %2.</source>
        <translation>%1 could not be moved to %2.</translation>
    </message>
</context>
<context>
    <name>GrabarTodosDlg</name>
    <message>
        <source>Grabar todos</source>
        <translation>Record all</translation>
    </message>
    <message>
        <source>Intro o Espacio: el siguiente · R: grabarlo otra vez · Esc: parar (lo grabado se queda)</source>
        <translation>Enter or Space: the next one · R: record it again · Esc: stop (what is recorded stays)</translation>
    </message>
    <message>
        <source>Grabados en esta sesión: %1 de %2</source>
        <translation>Recorded in this sitting: %1 of %2</translation>
    </message>
    <message>
        <source>No se ha oído nada.</source>
        <translation>Nothing was heard.</translation>
    </message>
    <message>
        <source>Ha durado más de 1,49 segundos: diga solo el número.</source>
        <translation>It lasted more than 1.49 seconds: say only the number.</translation>
    </message>
    <message>
        <source>Ha sonado muy bajo: acérquese al micrófono.</source>
        <translation>It sounded very quiet: come closer to the microphone.</translation>
    </message>
    <message>
        <source>Ha sonado tan fuerte que se satura: aléjese un poco del micrófono.</source>
        <translation>It sounded so loud that it clipped: move a little away from the microphone.</translation>
    </message>
    <message>
        <source>Ha empezado a hablar antes de tiempo: espere a «Diga…».</source>
        <translation>You started speaking too early: wait for “Say…”.</translation>
    </message>
    <message>
        <source>Se ha cortado al final: calle al terminar el número.</source>
        <translation>It was cut at the end: stay quiet when the number is said.</translation>
    </message>
    <message>
        <source>No se ha guardado: otra vez.</source>
        <translation>Not kept: once more.</translation>
    </message>
    <message>
        <source>Silencio, un momento: escuchando la sala…</source>
        <translation>Quiet, a moment: listening to the room…</translation>
    </message>
    <message>
        <source>Diga «%1».</source>
        <translation>Say “%1”.</translation>
    </message>
    <message>
        <source>Grabando…</source>
        <translation>Recording…</translation>
    </message>
    <message>
        <source>Guardado. Así suena: Intro para seguir ya, R para repetirlo.</source>
        <translation>Kept. This is how it sounds: Enter to go on now, R to record it again.</translation>
    </message>
    <message>
        <source>No llega sonido del micrófono: compruebe que está conectado y activado en los ajustes de sonido del sistema.</source>
        <translation>No sound comes from the microphone: check that it is connected and turned on in the system&apos;s sound settings.</translation>
    </message>
    <message>
        <source>No se ha podido grabar o guardar en esta carpeta: se ha parado.</source>
        <translation>Could not record, or store in this folder: stopped.</translation>
    </message>
    <message>
        <source>Ya está todo grabado.</source>
        <translation>Everything is recorded already.</translation>
    </message>
    <message>
        <source>Terminado. Intro para cerrar.</source>
        <translation>Done. Enter to close.</translation>
    </message>
</context>
<context>
    <name>Intercambio</name>
    <message>
        <source>escriba un número entero.</source>
        <translation>please type a whole number.</translation>
    </message>
    <message>
        <source>escriba un número entero entre %1 y %2.</source>
        <translation>please type a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>Pantallas</name>
    <message>
        <source>principal</source>
        <translation>primary</translation>
    </message>
</context>
<context>
    <name>VistaPrevia</name>
    <message>
        <source>%1,%2</source>
        <comment>whole seconds, then tenths</comment>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>termina al instante</source>
        <translation>ends at once</translation>
    </message>
    <message>
        <source>unos %1 s</source>
        <translation>about %1 s</translation>
    </message>
    <message>
        <source>unos %1 min</source>
        <translation>about %1 min</translation>
    </message>
    <message>
        <source>ninguna (del %1 al %2)</source>
        <translation>none (%1 down to %2)</translation>
    </message>
    <message>
        <source>del %1 al %2 en orden al azar</source>
        <translation>%1 to %2 in random order</translation>
    </message>
    <message>
        <source>un elemento vacío: Puntal muestra una tarjeta sin bolas</source>
        <translation>an empty item: Puntal shows a card without balls</translation>
    </message>
    <message>
        <source>«%1» no es un número: Puntal lo lee como %2</source>
        <translation>“%1” is not a number: Puntal reads it as %2</translation>
    </message>
    <message>
        <source>«%1»: los espacios no separan números; Puntal lo lee como %2</source>
        <translation>“%1”: blanks do not separate numbers; Puntal reads it as %2</translation>
    </message>
    <message>
        <source>«%1»: Puntal lo lee como %2</source>
        <translation>“%1”: Puntal reads it as %2</translation>
    </message>
    <message>
        <source>«%1»: del mayor al menor no da ninguna tarjeta (escriba %2-%3)</source>
        <translation>“%1”: from larger to smaller gives no card (write %2-%3)</translation>
    </message>
    <message>
        <source>«%1»: en una tarjeta caben unas %2 bolas; Puntal muestra las que caben</source>
        <translation>“%1”: a card holds about %2 balls; Puntal shows the ones that fit</translation>
    </message>
    <message>
        <source>0: cada lección termina al instante</source>
        <translation>0: every lesson ends at once</translation>
    </message>
    <message>
        <source>%1 s por tarjeta</source>
        <translation>%1 s per card</translation>
    </message>
    <message>
        <source>(y 1 aviso más)</source>
        <translation>(and 1 more warning)</translation>
    </message>
    <message>
        <source>(y %1 avisos más)</source>
        <translation>(and %1 more warnings)</translation>
    </message>
    <message>
        <source>1 tarjeta</source>
        <translation>1 card</translation>
    </message>
    <message>
        <source>%1 tarjetas</source>
        <translation>%1 cards</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>Lección vacía: Puntal mostraría una tarjeta sin bolas</source>
        <translation>Empty lesson: Puntal would show a card without balls</translation>
    </message>
    <message>
        <source>%1 tarjetas: Puntal muestra solo las %2 primeras</source>
        <translation>%1 cards: Puntal shows only the first %2</translation>
    </message>
    <message>
        <source>el texto pasa de %1 caracteres: Puntal lee solo los primeros</source>
        <translation>the text is longer than %1 characters: Puntal reads only the first ones</translation>
    </message>
    <message>
        <source>: menos de medio segundo, el niño apenas verá cada tarjeta</source>
        <translation>: under half a second, the child will hardly see each card</translation>
    </message>
    <message>
        <source>: más de un minuto por tarjeta</source>
        <translation>: more than a minute a card</translation>
    </message>
    <message>
        <source>%1 → escriba %2 (décimas de segundo)</source>
        <translation>%1 → type %2 (tenths of a second)</translation>
    </message>
    <message>
        <source>(%1 a %2)</source>
        <comment>an operand drawn from a range</comment>
        <translation>(%1 to %2)</translation>
    </message>
    <message>
        <source>ninguna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>#%1: 3 tarjetas, números al azar y escritos</source>
        <translation>#%1: 3 cards, random numbers, written</translation>
    </message>
    <message>
        <source>#%1: 3 tarjetas con los números escritos</source>
        <translation>#%1: 3 cards with the numbers written</translation>
    </message>
    <message>
        <source>%1: 3 tarjetas, números al azar</source>
        <translation>%1: 3 cards, random numbers</translation>
    </message>
    <message>
        <source>%1: 3 tarjetas</source>
        <translation>%1: 3 cards</translation>
    </message>
    <message>
        <source>#%1: el número %1 escrito</source>
        <translation>#%1: the number %1 written</translation>
    </message>
    <message>
        <source>#%1-%2: los números del %1 al %2 escritos, al azar</source>
        <translation>#%1-%2: the numbers %1 to %2 written, in random order</translation>
    </message>
    <message>
        <source>«%1» no se entiende: escriba un número (7), un rango (1-5), una cuenta (3+2=) o # y un número (#7); Puntal no lo muestra</source>
        <translation>“%1” cannot be read: type a number (7), a range (1-5), a sum (3+2=) or # and a number (#7); Puntal does not show it</translation>
    </message>
    <message>
        <source>«%1»: del mayor al menor no da ningún número; Puntal no lo muestra</source>
        <translation>“%1”: from the larger to the smaller gives no number; Puntal does not show it</translation>
    </message>
    <message>
        <source>%1 no da un número entero</source>
        <translation>%1 does not give a whole number</translation>
    </message>
    <message>
        <source>%1 da menos de cero</source>
        <translation>%1 gives less than zero</translation>
    </message>
    <message>
        <source>%1: en una cuenta los números llegan hasta %2</source>
        <translation>%1: the numbers of a sum go up to %2</translation>
    </message>
    <message>
        <source>%1: ninguna cuenta de esos números da %2</source>
        <translation>%1: no sum of those numbers gives %2</translation>
    </message>
    <message>
        <source>%1: la cuenta da %2, no %3</source>
        <translation>%1: the sum gives %2, not %3</translation>
    </message>
</context>
<context>
    <name>VozDlg</name>
    <message>
        <source>Voz</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>Nivel</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Grabado</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>Escriba el nombre de la voz.</source>
        <translation>Type the voice&apos;s name.</translation>
    </message>
    <message>
        <source>El nombre de la voz lleva solo letras (sin acentos ni eñes) y cifras, y empieza por una letra.</source>
        <translation>A voice&apos;s name has only letters (without accents) and digits, and begins with a letter.</translation>
    </message>
    <message>
        <source>«ingles» es la voz inglesa de Puntal: elija otro nombre.</source>
        <translation>“ingles” is Puntal&apos;s English voice: choose another name.</translation>
    </message>
    <message>
        <source>El nombre de la voz es demasiado largo.</source>
        <translation>The voice&apos;s name is too long.</translation>
    </message>
    <message>
        <source>No hay micrófono: conecte uno (o actívelo en los ajustes de sonido del sistema) y vuelva a intentarlo. No se ha grabado nada.</source>
        <translation>There is no microphone: connect one (or turn it on in the system&apos;s sound settings) and try again. Nothing was recorded.</translation>
    </message>
    <message>
        <source>No se ha oído nada: la grabación del %1 no se ha guardado.</source>
        <translation>Nothing was heard: the recording of %1 was not saved.</translation>
    </message>
    <message>
        <source>La grabación del %1 dura más de 1,49 segundos y no se ha guardado: diga solo el número, y pulse otra vez en cuanto termine.</source>
        <translation>The recording of %1 lasts more than 1.49 seconds and was not saved: say only the number, and press again as soon as you finish.</translation>
    </message>
    <message>
        <source>No se ha podido borrar la grabación del %1.</source>
        <translation>The recording of %1 could not be deleted.</translation>
    </message>
    <message>
        <source>Sí</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>no se puede usar: no es un archivo que se pueda leer</source>
        <translation>cannot be used: it is not a file that can be read</translation>
    </message>
    <message>
        <source>no se puede usar: es demasiado grande</source>
        <translation>cannot be used: it is too large</translation>
    </message>
    <message>
        <source>no se puede usar: no es una grabación de Tablero (vacía o de otro formato)</source>
        <translation>cannot be used: it is not a Tablero recording (empty, or another format)</translation>
    </message>
    <message>
        <source>No se ha podido guardar la grabación del %1: %2.</source>
        <translation>The recording of %1 could not be saved: %2.</translation>
    </message>
    <message>
        <source>&amp;Nombre de la voz:</source>
        <translation>&amp;Name of the voice:</translation>
    </message>
    <message>
        <source>Lo que no esté grabado lo dice la &amp;voz de Puntal:</source>
        <translation>What is not recorded is said in Puntal&apos;s &amp;voice:</translation>
    </message>
    <message>
        <source>en español</source>
        <translation>in Spanish</translation>
    </message>
    <message>
        <source>en inglés</source>
        <translation>in English</translation>
    </message>
    <message>
        <source>Nú&amp;meros (en negrita, los del plan):</source>
        <translation>Nu&amp;mbers (the plan&apos;s in bold):</translation>
    </message>
    <message>
        <source>&amp;Grabar</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Escuchar</source>
        <translation>&amp;Listen</translation>
    </message>
    <message>
        <source>&amp;Borrar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Grabar &amp;todos</source>
        <translation>Record &amp;all</translation>
    </message>
    <message>
        <source>&amp;Importar…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <source>&amp;Usar esta voz</source>
        <translation>&amp;Use this voice</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Parar</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Importar grabaciones (un solo archivo sin número en el nombre: el %1)</source>
        <translation>Import recordings (a single file with no number in its name: %1)</translation>
    </message>
    <message>
        <source>Sonidos (*.wav *.ogg *.oga *.flac *.mp3 *.m4a *.aac *.opus *.3gp *.amr *.webm);;Todos los archivos (*)</source>
        <translation>Sounds (*.wav *.ogg *.oga *.flac *.mp3 *.m4a *.aac *.opus *.3gp *.amr *.webm);;All files (*)</translation>
    </message>
    <message>
        <source>Importados %1 de %2 archivos.</source>
        <translation>Imported %1 of %2 files.</translation>
    </message>
    <message>
        <source>el nombre no dice qué número es (llámelo «7.m4a» o «siete.ogg»)</source>
        <translation>its name does not say which number it is (call it “7.m4a” or “seven.ogg”)</translation>
    </message>
    <message>
        <source>no es un archivo que se pueda leer, o es demasiado grande</source>
        <translation>it is not a file that can be read, or it is too large</translation>
    </message>
    <message>
        <source>no se puede leer como sonido</source>
        <translation>it cannot be read as sound</translation>
    </message>
    <message>
        <source>no se oye nada</source>
        <translation>nothing can be heard in it</translation>
    </message>
    <message>
        <source>dura más de 1,49 segundos</source>
        <translation>it lasts more than 1.49 seconds</translation>
    </message>
    <message>
        <source>no se ha podido guardar en esta carpeta</source>
        <translation>it could not be stored in this folder</translation>
    </message>
    <message>
        <source>No se ha usado «%1»: %2.</source>
        <translation>“%1” was not used: %2.</translation>
    </message>
    <message>
        <source>(y %1 más)</source>
        <translation>(and %1 more)</translation>
    </message>
    <message>
        <source>No se ha podido guardar en esta carpeta qué voz de Puntal dice lo no grabado.</source>
        <translation>Could not store in this folder which of Puntal&apos;s voices says what is not recorded.</translation>
    </message>
    <message>
        <source>El número del plan, en su voz.</source>
        <translation>The plan&apos;s number, in your voice.</translation>
    </message>
    <message>
        <source>El número del plan, con la voz de Puntal.</source>
        <translation>The plan&apos;s number, in Puntal&apos;s voice.</translation>
    </message>
    <message>
        <source>Los %1 números del plan, en su voz.</source>
        <translation>All %1 of the plan&apos;s numbers in your voice.</translation>
    </message>
    <message>
        <source>Ninguno de los %1 números del plan en su voz: todos, con la voz de Puntal</source>
        <translation>None of the plan&apos;s %1 numbers in your voice: all in Puntal&apos;s voice</translation>
    </message>
    <message>
        <source>%1 de los %2 números del plan en su voz; los demás, con la voz de Puntal</source>
        <translation>%1 of the plan&apos;s %2 numbers in your voice; the others in Puntal&apos;s voice</translation>
    </message>
    <message>
        <source>Copi&amp;ar a otro niño</source>
        <translation>C&amp;opy to another child</translation>
    </message>
    <message>
        <source>No hay un niño llamado %1.</source>
        <translation>There is no child called %1.</translation>
    </message>
    <message>
        <source>%1 ya tiene un archivo de la voz «%2» distinto del de aquí. ¿Sustituirlo?</source>
        <translation>%1 already has a file of the voice “%2” that differs from this one. Replace it?</translation>
    </message>
    <message>
        <source>%1 ya tiene %2 archivos de la voz «%3» distintos de los de aquí. ¿Sustituirlos?</source>
        <translation>%1 already has %2 files of the voice “%3” that differ from these. Replace them?</translation>
    </message>
    <message>
        <source>No se ha podido copiar la voz a la carpeta de %1: %2.</source>
        <translation>Could not copy the voice to %1’s folder: %2.</translation>
    </message>
    <message>
        <source>La voz «%1» no tiene grabaciones que copiar.</source>
        <translation>The voice “%1” has no recordings to copy.</translation>
    </message>
    <message>
        <source>%1 ya tenía la voz «%2» igual que aquí.</source>
        <translation>%1 already had the voice “%2” as it is here.</translation>
    </message>
    <message>
        <source>Archivos de la voz «%1» copiados a %2: %3.</source>
        <translation>Files of the voice “%1” copied to %2: %3.</translation>
    </message>
    <message>
        <source>Se han conservado los suyos: %1.</source>
        <translation>Theirs kept: %1.</translation>
    </message>
</context>
</TS>
