<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Calculator, versiunea %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Dezvoltatorii Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Despre Calculator</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Sistemul de operare nu are suficientă
memorie sau suficiente resurse.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Fișierul specificat nu a fost găsit.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Calea specificată nu a fost găsită.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Sistemul de operare a refuzat
accesul la fișierul specificat.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Nu a existat suficientă memorie pentru finalizarea operației.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Fișierul .EXE nu este valid
(nu este un .EXE Win32 sau imaginea .EXE conține o eroare).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>A apărut o încălcare a partajării.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Asocierea numelui de fișier este
incompletă sau nevalidă.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Tranzacția DDE nu a putut fi finalizată,
deoarece cererea a expirat.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Tranzacția DDE a eșuat.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Tranzacția DDE nu a putut fi
finalizată, deoarece erau în curs
alte tranzacții DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nu există nicio aplicație asociată
cu extensia de nume de fișier indicată.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Biblioteca de legături dinamice specificată nu a fost găsită.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Nu se poate deschide legătura:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>A apărut o eroare necunoscută (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calculează</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresie</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Rezultat:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Copiază rezultatul în clipboard după calcul</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Arată rezultatul în alte formate</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>În alte formate:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Golește istoricul</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Dimensiunea întregilor (%1 de biți)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Eliminați toate expresiile din istoric?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Dimensiunea întregilor</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 de biți</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 de biți</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Alegeți dimensiunea întregilor</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Se verifică cea mai recentă versiune, așteptați...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Serverul nu a putut fi contactat. Verificați conexiunea la rețea și încercați din nou.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Aveți deja cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Există o versiune nouă. Doriți să o vedeți acum?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Eroare în expresie</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Lipsește „)”</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Memorie insuficientă</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Introduceți o expresie, de exemplu: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Eroare: împărțire la zero</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Eroare: restul împărțirii la zero</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Identificator necunoscut: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Despre Calculator...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Caută &amp;actualizări</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>A&amp;jutor</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Zecimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexa</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binar</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractere</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Verificarea actualizărilor nu poate porni: modulul %1 nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Fereastra de verificare a actualizărilor nu a putut fi deschisă.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>nu este un modul de actualizare al acestei versiuni Quorvel (lipsește %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>nu poate fi încărcat</translation>
    </message>
</context>
</TS>
