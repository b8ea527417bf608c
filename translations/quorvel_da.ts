<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Lommeregner, version %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvel-udviklerne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Om Lommeregner</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operativsystemet har ikke nok
hukommelse eller ressourcer.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Den angivne fil blev ikke fundet.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Den angivne sti blev ikke fundet.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operativsystemet nægtede
adgang til den angivne fil.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Der var ikke nok hukommelse til at fuldføre handlingen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE-filen er ugyldig
(ikke en Win32-.EXE eller fejl i .EXE-billedet).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Der opstod en delingsovertrædelse.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Filnavnstilknytningen er
ufuldstændig eller ugyldig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE-transaktionen kunne ikke fuldføres,
fordi anmodningen fik timeout.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE-transaktionen mislykkedes.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE-transaktionen kunne ikke fuldføres,
fordi andre DDE-transaktioner
var under behandling.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Der er ikke knyttet noget program
til den angivne filtype.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Det angivne dynamiske bibliotek (DLL) blev ikke fundet.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Linket kunne ikke åbnes:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Der opstod en ukendt fejl (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Beregn</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Udtryk</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultat:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Kopiér resultatet til udklipsholderen efter hver beregning</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Vis resultaterne i andre formater</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>I andre formater:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Lommeregner</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Ryd historik</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Heltalsstørrelse (%1 bit)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Vil du fjerne alle udtryk fra historikken?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Heltalsstørrelse</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bit</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Angiv heltalsstørrelse</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Søger efter den nyeste version, vent venligst...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Lommeregner</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Serveren kunne ikke nås. Kontrollér din netværksforbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Du har allerede den nyeste version.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Der er en ny version. Vil du se den nu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Fejl i udtrykket</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>&apos;)&apos; mangler</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Ikke nok hukommelse</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Indtast et udtryk, f.eks.: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Fejl: division med nul</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Fejl: modulo med nul</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Ukendt identifikator: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Om Lommeregner...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Hjælp</translation>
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
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binær</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Tegn</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Søgningen efter opdateringer kan ikke starte: modulet %1 kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Vinduet til søgning efter opdateringer kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>ikke et opdateringsmodul til denne version af Quorvel (%1 mangler)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>kan ikke indlæses</translation>
    </message>
</context>
</TS>
