<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Kalkulator, verzija %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Razvijatelji Quorvela</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>O programu Kalkulator</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operacijskom sustavu ponestalo je
memorije ili resursa.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Navedena datoteka nije pronađena.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Navedena putanja nije pronađena.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operacijski sustav odbio je
pristup navedenoj datoteci.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Nije bilo dovoljno memorije za dovršetak operacije.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Datoteka .EXE nije valjana
(nije Win32 .EXE ili je pogreška u slici .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Došlo je do povrede dijeljenja.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Pridruživanje naziva datoteke
nepotpuno je ili nevaljano.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE transakcija nije se mogla dovršiti
jer je zahtjevu isteklo vrijeme.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE transakcija nije uspjela.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE transakcija nije se mogla
dovršiti jer su se obrađivale
druge DDE transakcije.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nijedna aplikacija nije pridružena
navedenom nastavku naziva datoteke.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Navedena dinamička biblioteka nije pronađena.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Poveznicu nije moguće otvoriti:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Došlo je do nepoznate pogreške (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Izraz</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Rezultat:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Nakon izračuna kopiraj rezultat u međuspremnik</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Prikaži rezultate u drugim formatima</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>U drugim formatima:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Očisti povijest</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Veličina cijelih brojeva (%1 bita)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Ukloniti sve izraze iz povijesti?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Veličina cijelih brojeva</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32-bitni</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64-bitni</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Postavi veličinu cijelih brojeva</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Provjera najnovije inačice, pričekajte...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Poslužitelj nije dostupan. Provjerite mrežnu vezu i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Već imate najnoviju inačicu.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Dostupna je nova inačica. Želite li je sada pogledati?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Pogreška u izrazu</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Nedostaje &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Nedovoljno memorije</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Upišite izraz, na primjer: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Pogreška: dijeljenje s nulom</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Pogreška: modulo s nulom</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Nepoznati identifikator: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Pomoć</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;O programu Kalkulator...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Provjeri &amp;ažuriranja</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Pomoć</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Decimalno</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Heksadecimalno</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktalno</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binarno</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Znakovi</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Provjera ažuriranja ne može započeti: modul %1 nije bilo moguće učitati.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Prozor provjere ažuriranja nije bilo moguće otvoriti.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>nije modul ažuriranja ove inačice Quorvela (nedostaje %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>nije moguće učitati</translation>
    </message>
</context>
</TS>
