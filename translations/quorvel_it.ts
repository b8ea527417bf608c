<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Calcolatrice, versione %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Gli sviluppatori di Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Informazioni su Calcolatrice</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Il sistema operativo non dispone
di memoria o risorse sufficienti.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Impossibile trovare il file specificato.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Impossibile trovare il percorso specificato.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Il sistema operativo ha negato
l&apos;accesso al file specificato.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Memoria insufficiente per completare l&apos;operazione.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Il file .EXE non è valido
(.EXE non Win32 o errore nell&apos;immagine .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Si è verificata una violazione di condivisione.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;associazione del nome file
è incompleta o non valida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Impossibile completare la transazione DDE
perché la richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transazione DDE non è riuscita.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Impossibile completare la transazione
DDE perché erano in corso altre
transazioni DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nessuna applicazione è associata
all&apos;estensione del nome file indicata.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Impossibile trovare la libreria a collegamento dinamico specificata.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Impossibile aprire il collegamento:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Si è verificato un errore sconosciuto (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Copia il risultato negli appunti dopo ogni calcolo</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Mostra i risultati in altri formati</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>In altri formati:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Cancella cronologia</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Dimensione degli interi (%1 bit)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Rimuovere tutte le espressioni dalla cronologia?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Dimensione degli interi</translation>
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
        <translation>Imposta la dimensione degli interi</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Verifica della versione più recente in corso, attendere...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Impossibile raggiungere il server. Controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Stai già usando la versione più recente.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>È disponibile una nuova versione. Vuoi vederla ora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Errore nell&apos;espressione</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Manca &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Inserisci un&apos;espressione, ad esempio: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Errore: divisione per zero</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Errore: modulo per zero</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Identificatore sconosciuto: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Informazioni su Calcolatrice...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Controlla &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Guida</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Decimale</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ottale</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caratteri</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Impossibile avviare la ricerca di aggiornamenti: non è stato possibile caricare il modulo %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Impossibile aprire la finestra della ricerca di aggiornamenti.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>non è un modulo di aggiornamento di questa versione di Quorvel (manca %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>non può essere caricato</translation>
    </message>
</context>
</TS>
