<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Számológép, %1 verzió</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 A Quorvel fejlesztői</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>A Számológép névjegye</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Az operációs rendszer memóriája
vagy erőforrásai elfogytak.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>A megadott fájl nem található.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>A megadott elérési út nem található.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Az operációs rendszer megtagadta
a hozzáférést a megadott fájlhoz.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Nem volt elég memória a művelet befejezéséhez.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Az .EXE fájl érvénytelen
(nem Win32 .EXE, vagy hibás az .EXE-kép).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Megosztási hiba történt.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>A fájlnévtársítás hiányos
vagy érvénytelen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>A DDE-tranzakciót nem lehetett befejezni,
mert a kérés túllépte az időkorlátot.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A DDE-tranzakció sikertelen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>A DDE-tranzakciót nem lehetett
befejezni, mert más DDE-tranzakciók
feldolgozása volt folyamatban.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>A megadott fájlnévkiterjesztéshez
nincs alkalmazás társítva.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A megadott dinamikus csatolású könyvtár nem található.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>A hivatkozás nem nyitható meg:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ismeretlen hiba történt (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Kifejezés</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Eredmény:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Az eredmény vágólapra másolása minden számítás után</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Az eredmények megjelenítése más formátumokban</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Más formátumokban:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Számológép</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>Előzmények &amp;törlése</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Egészek mérete (%1 bit)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Törli az összes kifejezést az előzményekből?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Egészek mérete</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bites</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bites</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Az egészek méretének beállítása</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>A legújabb verzió ellenőrzése, kis türelmet...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Számológép</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>A kiszolgáló nem érhető el. Ellenőrizze a hálózati kapcsolatot, és próbálja újra.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Már a legújabb verziót használja.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Új verzió érhető el. Szeretné most megtekinteni?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Hiba a kifejezésben</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Hiányzó &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Nincs elég memória</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Írjon be egy kifejezést, például: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Hiba: osztás nullával</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Hiba: maradékképzés nullával</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Ismeretlen azonosító: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>About</source>
        <translation>A Számológép &amp;névjegye...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;Frissítések keresése</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Súgó</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Decimális</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexadecimális</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktális</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Bináris</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Karakter</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>A frissítések keresése nem indítható el: a(z) %1 modul nem tölthető be.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>A frissítéskeresés ablaka nem nyitható meg.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>nem a Quorvel ezen verziójának frissítési modulja (hiányzik: %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>nem tölthető be</translation>
    </message>
</context>
</TS>
