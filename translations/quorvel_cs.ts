<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Kalkulačka, verze %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Vývojáři Quorvelu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>O&#xa0;aplikaci Kalkulačka</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Operační systém nemá dostatek
paměti nebo prostředků.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Zadaný soubor nebyl nalezen.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Zadaná cesta nebyla nalezena.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Operační systém odepřel
přístup k&#xa0;zadanému souboru.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>K&#xa0;dokončení operace nebyl dostatek paměti.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Soubor .EXE je neplatný
(nejde o&#xa0;.EXE pro Win32 nebo je v&#xa0;obrazu .EXE chyba).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Došlo k&#xa0;narušení sdílení.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Přiřazení názvu souboru
je neúplné nebo neplatné.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Transakci DDE nelze dokončit,
protože vypršel časový limit požadavku.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Transakce DDE se nezdařila.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Transakci DDE nelze dokončit,
protože probíhalo zpracování
jiných transakcí DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>K&#xa0;zadané příponě názvu souboru
není přiřazena žádná aplikace.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Zadaná dynamická knihovna nebyla nalezena.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Odkaz nelze otevřít:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Došlo k&#xa0;neznámé chybě (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Výraz</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Výsledek:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Po výpočtu zkopírovat výsledek do schránky</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Zobrazit výsledky v&#xa0;dalších formátech</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>V&#xa0;dalších formátech:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>Vymazat &amp;historii</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Velikost celých čísel (%1 bitů)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Odstranit z&#xa0;historie všechny výrazy?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Velikost celých čísel</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bitů</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bitů</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Nastavit velikost celých čísel</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Zjišťuje se nejnovější verze, čekejte prosím...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Server není dostupný. Zkontrolujte připojení k&#xa0;síti a&#xa0;zkuste to znovu.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Již máte nejnovější verzi.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Je k&#xa0;dispozici nová verze. Chcete si ji nyní prohlédnout?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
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
        <translation>Chyba ve výrazu</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Chybí &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Nedostatek paměti</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Zadejte výraz, například: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Chyba: dělení nulou</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Chyba: zbytek po dělení nulou</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Neznámý identifikátor: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;O&#xa0;aplikaci Kalkulačka...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Zkontrolovat &amp;aktualizace</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Desítkově</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Šestnáctkově</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmičkově</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojkově</translation>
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
        <translation>Kontrolu aktualizací nelze spustit: modul %1 se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Okno kontroly aktualizací se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>není modul aktualizací této verze Quorvelu (chybí %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>nelze načíst</translation>
    </message>
</context>
</TS>
