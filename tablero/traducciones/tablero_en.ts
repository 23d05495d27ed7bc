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
</context>
</TS>
