<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Avanzado</name>
    <message>
        <source>Añadir lección</source>
        <translation>Add lesson</translation>
    </message>
    <message>
        <source>Quitar la última lección</source>
        <translation>Remove the last lesson</translation>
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
        <source>Español</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Ingles</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tiempo por bit (decimas de segundo):</source>
        <translation>Time per card (tenths of a second):</translation>
    </message>
    <message>
        <source>Pases por lección:</source>
        <translation>Passes per lesson:</translation>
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
        <source>Lecciones con más de %1 números: %2.
Puntal mostrará solo los %1 primeros de cada una.</source>
        <translation>Lessons with more than %1 numbers: %2.
Puntal will show only the first %1 of each.</translation>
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
        <source>Empezar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Avanzado...</source>
        <translation>Advanced...</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Lección de hoy:</source>
        <translation>Today&apos;s lesson:</translation>
    </message>
    <message>
        <source>Contenido:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>Pase Actual: </source>
        <translation>Pass: </translation>
    </message>
    <message>
        <source>no se encuentra en ninguna de estas carpetas: %1.</source>
        <translation>it is not in any of these folders: %1.</translation>
    </message>
    <message>
        <source>No se puede iniciar el programa Puntal: </source>
        <translation>The display program Puntal cannot be started: </translation>
    </message>
    <message>
        <source>La lección no responde. ¿Terminarla?</source>
        <translation>The lesson is not responding. End it?</translation>
    </message>
</context>
<context>
    <name>Intercambio</name>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Please enter a positive integer.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
</context>
</TS>
