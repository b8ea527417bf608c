<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Kalkylator, version %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvels utvecklare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Om Kalkylator</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operativsystemet har slut på
minne eller resurser.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Den angivna filen hittades inte.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Den angivna sökvägen hittades inte.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operativsystemet nekade
åtkomst till den angivna filen.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Det fanns inte tillräckligt med minne för att slutföra åtgärden.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE-filen är ogiltig
(inte en Win32-.EXE eller fel i .EXE-avbildningen).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>En delningsöverträdelse inträffade.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Filnamnskopplingen är
ofullständig eller ogiltig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE-transaktionen kunde inte slutföras
eftersom tidsgränsen för begäran överskreds.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE-transaktionen misslyckades.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE-transaktionen kunde inte
slutföras eftersom andra DDE-transaktioner
bearbetades.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Det finns inget program kopplat
till det angivna filnamnstillägget.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Det angivna DLL-biblioteket hittades inte.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Det gick inte att öppna länken:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ett okänt fel (%1) inträffade.</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Uttryck</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultat:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Kopiera resultatet till urklipp efter beräkning</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Visa resultatet i andra format</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>I andra format:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkylator</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Rensa historik</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Heltalsstorlek (%1 bitar)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Vill du ta bort alla uttryck från historiken?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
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
        <translation>Heltalsstorlek</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bitar</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bitar</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Ange heltalsstorlek</translation>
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
        <translation>Söker efter den senaste versionen, vänta...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkylator</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Det gick inte att nå servern. Kontrollera nätverksanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Du har redan den senaste versionen.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Det finns en ny version. Vill du titta på den nu?</translation>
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
        <translation>Fel i uttrycket</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>”)” saknas</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Otillräckligt minne</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Ange ett uttryck, till exempel: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Fel: division med noll</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Fel: modulo med noll</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Okänd identifierare: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Om Kalkylator...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Sök efter &amp;uppdateringar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Hjälp</translation>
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
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Tecken</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Uppdateringskontrollen kan inte starta: modulen %1 kunde inte läsas in.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Det gick inte att öppna fönstret för uppdateringskontrollen.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>inte en uppdateringsmodul för den här versionen av Quorvel (%1 saknas)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>kan inte läsas in</translation>
    </message>
</context>
</TS>
