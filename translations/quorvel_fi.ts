<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Laskin, versio %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvelin kehittäjät</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Tietoja Laskimesta</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Käyttöjärjestelmän muisti
tai resurssit ovat lopussa.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Määritettyä tiedostoa ei löytynyt.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Määritettyä polkua ei löytynyt.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Käyttöjärjestelmä esti pääsyn
määritettyyn tiedostoon.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Muisti ei riittänyt toiminnon suorittamiseen.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE-tiedosto ei kelpaa
(ei Win32-.EXE tai virhe .EXE-kuvassa).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Tapahtui jakorikkomus.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Tiedostonimen kytkentä on
epätäydellinen tai virheellinen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE-tapahtumaa ei voitu suorittaa loppuun,
koska pyyntö aikakatkaistiin.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE-tapahtuma epäonnistui.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE-tapahtumaa ei voitu suorittaa
loppuun, koska muita DDE-tapahtumia
oli käsiteltävänä.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Annettuun tiedostopäätteeseen
ei ole liitetty sovellusta.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Määritettyä dynaamista kirjastoa ei löytynyt.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Linkkiä ei voi avata:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Tapahtui tuntematon virhe (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Laske</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Lauseke</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Tulos:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Kopioi tulos leikepöydälle jokaisen laskun jälkeen</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Näytä tulokset muissa muodoissa</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Muissa muodoissa:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Laskin</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Tyhjennä historia</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Kokonaislukujen koko (%1 bittiä)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Poistetaanko kaikki lausekkeet historiasta?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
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
        <translation>Peru</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Kokonaislukujen koko</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32-bittinen</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64-bittinen</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Aseta kokonaislukujen koko</translation>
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
        <translation>Peru</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Tarkistetaan uusinta versiota, odota...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Laskin</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Palvelimeen ei saatu yhteyttä. Tarkista verkkoyhteys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Käytössäsi on jo uusin versio.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Uusi versio on saatavilla. Haluatko katsoa sen nyt?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Virhe lausekkeessa</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>&apos;)&apos; puuttuu</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Muisti ei riitä</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Kirjoita lauseke, esimerkiksi: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Virhe: jako nollalla</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Virhe: jakojäännös nollalla</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Tuntematon tunniste: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Tietoja Laskimesta...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Tarkista &amp;päivitykset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Ohje</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Desimaali</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Heksadesimaali</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktaali</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binääri</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Merkit</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Päivitysten tarkistusta ei voi aloittaa: moduulia %1 ei voitu ladata.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Päivitysten tarkistuksen ikkunaa ei voitu avata.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>ei tämän Quorvel-version päivitysmoduuli (%1 puuttuu)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>ei voi ladata</translation>
    </message>
</context>
</TS>
