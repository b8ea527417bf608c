<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Kalkulačka, verzia %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Vývojári Quorvelu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>O programe Kalkulačka</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operačný systém nemá dostatok
pamäte alebo prostriedkov.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Zadaný súbor sa nenašiel.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Zadaná cesta sa nenašla.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operačný systém odoprel
prístup k zadanému súboru.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Na dokončenie operácie nie je dostatok pamäte.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Súbor .EXE je neplatný
(nie je to .EXE pre Win32 alebo je v obraze .EXE chyba).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Nastalo porušenie zdieľania.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Priradenie názvu súboru je
neúplné alebo neplatné.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Transakciu DDE sa nepodarilo dokončiť,
pretože vypršal časový limit požiadavky.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Transakcia DDE zlyhala.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Transakciu DDE sa nepodarilo
dokončiť, pretože sa spracúvali
iné transakcie DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>K zadanej prípone názvu súboru
nie je priradená žiadna aplikácia.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Zadaná dynamická knižnica sa nenašla.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Odkaz sa nedá otvoriť:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Vyskytla sa neznáma chyba (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Vypočítať</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Výraz</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Výsledok:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Po výpočte skopírovať výsledok do schránky</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Zobraziť výsledok v iných formátoch</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>V iných formátoch:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>Vy&amp;mazať históriu</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Veľkosť celých čísel (%1 bitov)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Odstrániť všetky výrazy z histórie?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Veľkosť celých čísel</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bitov</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bitov</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Nastaviť veľkosť celých čísel</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Zisťuje sa najnovšia verzia, čakajte, prosím...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Nepodarilo sa spojiť so serverom. Skontrolujte pripojenie k sieti a skúste to znova.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Už máte najnovšiu verziu.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Je k dispozícii nová verzia. Chcete si ju teraz pozrieť?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Chyba vo výraze</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Chýba „)“</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Nedostatok pamäte</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Zadajte výraz, napríklad: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Chyba: delenie nulou</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Chyba: zvyšok po delení nulou</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Neznámy identifikátor: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;O programe Kalkulačka...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Skontrolovať &amp;aktualizácie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Desiatkovo</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Šestnástkovo</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmičkovo</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojkovo</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Znaky</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Kontrola aktualizácií sa nedá spustiť: modul %1 sa nepodarilo načítať.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Okno kontroly aktualizácií sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>nie je modul aktualizácií tejto verzie programu Quorvel (chýba %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>nedá sa načítať</translation>
    </message>
</context>
</TS>
