<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Skaičiuotuvas, versija %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvel kūrėjai</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Apie skaičiuotuvą</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operacinei sistemai trūksta
atminties arba išteklių.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Nurodytas failas nerastas.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Nurodytas kelias nerastas.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operacinė sistema neleido
prieiti prie nurodyto failo.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Operacijai užbaigti nepakako atminties.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE failas netinkamas
(ne Win32 .EXE arba .EXE atvaizde yra klaida).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Įvyko bendrojo naudojimo pažeidimas.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Failo vardo susiejimas
nepilnas arba netinkamas.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Nepavyko užbaigti DDE transakcijos,
nes baigėsi užklausos laikas.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE transakcija nepavyko.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Nepavyko užbaigti DDE transakcijos,
nes buvo apdorojamos
kitos DDE transakcijos.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Su nurodytu failo vardo plėtiniu
nesusieta jokia programa.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Nurodyta dinaminė biblioteka nerasta.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Nepavyko atverti nuorodos:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Įvyko nežinoma klaida (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Skaičiuoti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Reiškinys</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Rezultatas:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Apskaičiavus kopijuoti rezultatą į iškarpinę</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Rodyti rezultatą kitais formatais</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Kitais formatais:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Skaičiuotuvas</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Išvalyti istoriją</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Sveikųjų skaičių dydis (%1 bitai)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Pašalinti visus reiškinius iš istorijos?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Sveikųjų skaičių dydis</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bitai</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bitai</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Nustatyti sveikųjų skaičių dydį</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Tikrinama naujausia versija, palaukite...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Skaičiuotuvas</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Nepavyko susisiekti su serveriu. Patikrinkite tinklo ryšį ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Jau turite naujausią versiją.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Yra nauja versija. Ar norite ją peržiūrėti dabar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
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
        <translation>Reiškinio klaida</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Trūksta „)“</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Nepakanka atminties</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Įveskite reiškinį, pavyzdžiui: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Klaida: dalyba iš nulio</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Klaida: liekana dalijant iš nulio</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Nežinomas identifikatorius: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Žinynas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Apie skaičiuotuvą...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;Tikrinti, ar yra atnaujinimų</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Žinynas</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Dešimtainis</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Šešioliktainis</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Aštuntainis</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvejetainis</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Simboliai</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Nepavyksta pradėti atnaujinimų tikrinimo: nepavyko įkelti modulio %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Nepavyko atverti atnaujinimų tikrinimo lango.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>ne šios Quorvel versijos atnaujinimo modulis (nėra %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>nepavyksta įkelti</translation>
    </message>
</context>
</TS>
