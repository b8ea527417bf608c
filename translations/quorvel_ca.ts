<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Calculadora, versió %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 L&apos;equip del Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Quant a la Calculadora</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operatiu no té prou
memòria o recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No s&apos;ha trobat el fitxer especificat.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No s&apos;ha trobat el camí especificat.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operatiu ha denegat
l&apos;accés al fitxer especificat.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No hi havia prou memòria per a completar l&apos;operació.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El fitxer .EXE no és vàlid
(no és un .EXE Win32 o hi ha un error a la imatge .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>S&apos;ha produït una infracció d&apos;ús compartit.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;associació del nom de fitxer
és incompleta o no és vàlida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>No s&apos;ha pogut completar la transacció DDE
perquè s&apos;ha excedit el temps d&apos;espera de la sol·licitud.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Ha fallat la transacció DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>No s&apos;ha pogut completar la transacció
DDE perquè s&apos;estaven processant
altres transaccions DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hi ha cap aplicació associada
a l&apos;extensió de nom de fitxer indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No s&apos;ha trobat la biblioteca d&apos;enllaç dinàmic especificada.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>No s&apos;ha pogut obrir l&apos;enllaç:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>S&apos;ha produït un error desconegut (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calcula</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressió</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultat:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Copia el resultat al porta-retalls després de calcular</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Mostra els resultats en altres formats</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>En altres formats:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Esborra l&apos;historial</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Mida dels enters (%1 bits)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Voleu suprimir totes les expressions de l&apos;historial?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Esborra</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Mida dels enters</translation>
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
        <translation>Estableix la mida dels enters</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>S&apos;està comprovant quina és la versió més recent, espereu...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>No s&apos;ha pogut contactar amb el servidor. Comproveu la connexió de xarxa i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Ja teniu la versió més recent.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Hi ha una versió nova disponible. Voleu veure-la ara?</translation>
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
        <translation>Error a l&apos;expressió</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Falta &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>No hi ha prou memòria</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Introduïu una expressió, per exemple: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Error: divisió per zero</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Error: mòdul per zero</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Identificador desconegut: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Quant a la Calculadora...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cerca &amp;actualitzacions</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>A&amp;juda</translation>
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
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binari</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caràcters</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>No es pot iniciar la comprovació d&apos;actualitzacions: no s&apos;ha pogut carregar el mòdul %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>No s&apos;ha pogut obrir la finestra de comprovació d&apos;actualitzacions.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>no és un mòdul d&apos;actualització d&apos;aquesta versió del Quorvel (falta %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>no es pot carregar</translation>
    </message>
</context>
</TS>
