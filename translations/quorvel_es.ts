<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Calculadora, versión %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Equipo de Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Acerca de Calculadora</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operativo no tiene suficiente
memoria o recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo especificado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No se encontró la ruta especificada.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operativo denegó el acceso
al archivo especificado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido
(no es un .EXE de Win32 o la imagen .EXE tiene un error).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Se produjo una infracción de uso compartido.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>La asociación del nombre de archivo
está incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>No se pudo completar la transacción DDE
porque se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Error en la transacción DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>No se pudo completar la transacción DDE
porque se estaban procesando
otras transacciones DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada
con la extensión de archivo indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se encontró la biblioteca de vínculos dinámicos especificada.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>No se puede abrir el enlace:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Se produjo un error desconocido (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Copiar el resultado al portapapeles después de calcular</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Mostrar otros formatos</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>En otros formatos:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Borrar historial</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Tamaño de los enteros (%1 bits)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>¿Quitar todas las expresiones del historial?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Tamaño de los enteros</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Elegir el tamaño de los enteros</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Comprobando la versión más reciente, espere...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>No se pudo conectar con el servidor. Compruebe la conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Ya tiene la versión más reciente.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Hay una versión nueva. ¿Desea verla ahora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Error en la expresión</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Falta &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Escriba una expresión, por ejemplo: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Error: división por cero</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Error: módulo por cero</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Identificador desconocido: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Acerca de Calculadora...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>No se puede iniciar la búsqueda de actualizaciones: no se pudo cargar el módulo %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>No se pudo abrir la ventana de búsqueda de actualizaciones.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>no es un módulo de actualización de esta versión de Quorvel (falta %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>no se puede cargar</translation>
    </message>
</context>
</TS>
