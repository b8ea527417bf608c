<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Kalkulator, versjon %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvel-utviklarane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Om Kalkulator</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operativsystemet har ikkje nok
minne eller ressursar.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Fann ikkje den oppgjevne fila.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Fann ikkje den oppgjevne stien.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operativsystemet nekta
tilgang til den oppgjevne fila.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Det var ikkje nok minne til å fullføre operasjonen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE-fila er ugyldig
(ikkje ei Win32-.EXE eller feil i .EXE-biletet).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Det oppstod eit delingsbrot.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Filnamnknytinga er
ufullstendig eller ugyldig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE-transaksjonen kunne ikkje fullførast
fordi tidsavbrotet for førespurnaden vart nådd.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE-transaksjonen feila.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE-transaksjonen kunne ikkje
fullførast fordi andre DDE-transaksjonar
vart handsama.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Ingen program er knytt
til det oppgjevne filetternamnet.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Fann ikkje det oppgjevne DLL-biblioteket.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Kan ikkje opne lenkja:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Det oppstod ein ukjend feil (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Rekn ut</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Uttrykk</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultat:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Kopier resultatet til utklippstavla etter utrekning</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Vis resultatet i andre format</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>I andre format:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Tøm historikken</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Heiltalsstorleik (%1 bit)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Vil du fjerne alle uttrykka frå historikken?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Heiltalsstorleik</translation>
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
        <translation>Vel heiltalsstorleik</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Ser etter nyaste versjon, vent litt...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Får ikkje kontakt med tenaren. Kontroller nettverkssambandet og prøv igjen.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Du har allereie nyaste versjon.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Det finst ein ny versjon. Vil du sjå på han no?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Feil i uttrykket</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>«)» manglar</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Ikkje nok minne</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Skriv inn eit uttrykk, til dømes: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Feil: divisjon med null</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Feil: modulo med null</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Ukjend identifikator: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Om Kalkulator...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;Sjå etter oppdateringar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Desimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Heks</translation>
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
        <translation>Teikn</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Oppdateringssjekken kan ikkje starte: modulen %1 kunne ikkje lastast inn.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Klarte ikkje å opne vindauget for oppdateringssjekk.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>ikkje ein oppdateringsmodul for denne versjonen av Quorvel (%1 manglar)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>kan ikkje lastast inn</translation>
    </message>
</context>
</TS>
