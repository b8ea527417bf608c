<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Calculatrice, version %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 L&apos;équipe Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>À propos de Calculatrice</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Le système d&apos;exploitation manque
de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier spécifié est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin d&apos;accès spécifié est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Le système d&apos;exploitation a refusé
l&apos;accès au fichier spécifié.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire est insuffisante pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n&apos;est pas valide
(.EXE non Win32 ou erreur dans l&apos;image .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Une violation de partage s&apos;est produite.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;association du nom de fichier
est incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu être terminée
car le délai de la demande a expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transaction DDE n&apos;a pas pu
être terminée car d&apos;autres transactions DDE
étaient en cours de traitement.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Aucune application n&apos;est associée
à l&apos;extension de nom de fichier indiquée.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque de liens dynamiques spécifiée est introuvable.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Impossible d&apos;ouvrir le lien&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Une erreur inconnue (%1) s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Copier le résultat dans le presse-papiers après chaque calcul</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Afficher d&apos;autres formats</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Dans d&apos;autres formats&#xa0;:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Effacer l’historique</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Taille des entiers (%1 bits)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Retirer toutes les expressions de l’historique ?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Taille des entiers</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Choisir la taille des entiers</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Recherche de la dernière version, veuillez patienter...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Impossible de joindre le serveur. Vérifiez votre connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Vous utilisez déjà la dernière version.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Une nouvelle version est disponible. Voulez-vous la découvrir maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Erreur dans l&apos;expression</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Il manque &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Saisissez une expression, par exemple&#xa0;: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Erreur&#xa0;: division par zéro</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Erreur&#xa0;: modulo par zéro</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Identificateur inconnu&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À &amp;propos de Calculatrice...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexa</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Impossible de lancer la recherche de mises à jour&#xa0;: le module %1 n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Impossible d&apos;ouvrir la fenêtre de recherche de mises à jour.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>n&apos;est pas un module de mise à jour de cette version de Quorvel (%1 absent)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>ne peut pas être chargé</translation>
    </message>
</context>
</TS>
