<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Kalkulator, wersja %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Twórcy programu Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>O programie Kalkulator</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>System operacyjny ma za mało
pamięci lub zasobów.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Nie znaleziono podanego pliku.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Nie znaleziono podanej ścieżki.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>System operacyjny odmówił
dostępu do podanego pliku.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Za mało pamięci, aby ukończyć operację.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Plik .EXE jest nieprawidłowy
(nie jest to plik .EXE Win32 lub obraz .EXE zawiera błąd).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Wystąpiło naruszenie zasad udostępniania.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Skojarzenie nazwy pliku jest
niekompletne lub nieprawidłowe.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Nie można ukończyć transakcji DDE,
ponieważ upłynął limit czasu żądania.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Transakcja DDE nie powiodła się.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Nie można ukończyć transakcji DDE,
ponieważ były przetwarzane
inne transakcje DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Z podanym rozszerzeniem nazwy pliku
nie skojarzono żadnej aplikacji.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Nie znaleziono podanej biblioteki DLL.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Nie można otworzyć odnośnika:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Wystąpił nieznany błąd (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Wyrażenie</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Kopiuj wynik do schowka po obliczeniu</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Pokaż wynik w innych formatach</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>W innych formatach:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Wyczyść historię</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Rozmiar liczb całkowitych (%1 bity)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Usunąć wszystkie wyrażenia z historii?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Rozmiar liczb całkowitych</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bity</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bity</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Ustaw rozmiar liczb całkowitych</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Sprawdzanie najnowszej wersji, proszę czekać...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Nie można połączyć się z serwerem. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Używasz już najnowszej wersji.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Dostępna jest nowa wersja. Czy chcesz ją teraz zobaczyć?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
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
        <translation>Błąd w wyrażeniu</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Brak „)”</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Wpisz wyrażenie, na przykład: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Błąd: dzielenie przez zero</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Błąd: reszta z dzielenia przez zero</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Nieznany identyfikator: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;O programie Kalkulator...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Dziesiętnie</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Szesnastkowo</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ósemkowo</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dwójkowo</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Znaki</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Nie można uruchomić sprawdzania aktualizacji: nie udało się wczytać modułu %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Nie udało się otworzyć okna sprawdzania aktualizacji.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>to nie jest moduł aktualizacji tej wersji programu Quorvel (brak %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>nie można wczytać</translation>
    </message>
</context>
</TS>
