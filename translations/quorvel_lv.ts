<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Kalkulators, versija %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvel izstrādātāji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Par Kalkulatoru</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operētājsistēmai nepietiek
atmiņas vai resursu.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Norādītā datne nav atrasta.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Norādītais ceļš nav atrasts.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operētājsistēma liedza
piekļuvi norādītajai datnei.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Darbības pabeigšanai nepietika atmiņas.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE datne nav derīga
(nav Win32 .EXE vai kļūda .EXE attēlā).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Radās koplietošanas pārkāpums.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Datnes nosaukuma saistījums
ir nepilnīgs vai nederīgs.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE transakciju nevarēja pabeigt,
jo pieprasījumam iestājās noildze.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE transakcija neizdevās.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE transakciju nevarēja pabeigt,
jo tika apstrādātas citas
DDE transakcijas.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Ar norādīto datnes nosaukuma
paplašinājumu nav saistīta neviena lietotne.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Norādītā dinamiski saistāmā bibliotēka nav atrasta.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Neizdevās atvērt saiti:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Radās nezināma kļūda (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Aprēķināt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Izteiksme</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Rezultāts:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Pēc katra aprēķina kopēt rezultātu starpliktuvē</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Rādīt rezultātus citos formātos</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Citos formātos:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulators</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Notīrīt vēsturi</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Veselo skaitļu izmērs (%1 biti)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Vai izņemt no vēstures visas izteiksmes?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Veselo skaitļu izmērs</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 biti</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 biti</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Iestatīt veselo skaitļu izmēru</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Pārbauda jaunāko versiju, lūdzu, uzgaidiet...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulators</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Nevarēja sazināties ar serveri. Pārbaudiet tīkla savienojumu un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Jums jau ir jaunākā versija.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Ir pieejama jauna versija. Vai vēlaties to apskatīt tagad?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Kļūda izteiksmē</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Trūkst &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Nepietiek atmiņas</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Ievadiet izteiksmi, piemēram: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Kļūda: dalīšana ar nulli</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Kļūda: atlikums, dalot ar nulli</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Nezināms identifikators: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Par &amp;Kalkulatoru...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Meklēt &amp;atjauninājumus</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Decimāli</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Heksadecimāli</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktāli</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Bināri</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Rakstzīmes</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Nevar sākt atjauninājumu pārbaudi: neizdevās ielādēt moduli %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Neizdevās atvērt atjauninājumu pārbaudes logu.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>nav šīs Quorvel versijas atjaunināšanas modulis (trūkst %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>nevar ielādēt</translation>
    </message>
</context>
</TS>
