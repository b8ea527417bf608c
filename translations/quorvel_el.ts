<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Αριθμομηχανή, έκδοση %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Η ομάδα του Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Σχετικά με την Αριθμομηχανή</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Το λειτουργικό σύστημα δεν έχει αρκετή
μνήμη ή αρκετούς πόρους.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Δεν βρέθηκε το καθορισμένο αρχείο.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Δεν βρέθηκε η καθορισμένη διαδρομή.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Το λειτουργικό σύστημα αρνήθηκε
την πρόσβαση στο καθορισμένο αρχείο.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Δεν υπήρχε αρκετή μνήμη για την ολοκλήρωση της λειτουργίας.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Το αρχείο .EXE δεν είναι έγκυρο
(δεν είναι .EXE Win32 ή υπάρχει σφάλμα στην εικόνα .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Παρουσιάστηκε παραβίαση κοινής χρήσης.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Η συσχέτιση του ονόματος αρχείου
είναι ελλιπής ή μη έγκυρη.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Δεν ήταν δυνατή η ολοκλήρωση της συναλλαγής DDE,
επειδή έληξε το χρονικό όριο της αίτησης.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Η συναλλαγή DDE απέτυχε.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Δεν ήταν δυνατή η ολοκλήρωση της συναλλαγής DDE,
επειδή βρίσκονταν σε εξέλιξη
άλλες συναλλαγές DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Δεν υπάρχει εφαρμογή συσχετισμένη
με τη συγκεκριμένη επέκταση ονόματος αρχείου.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Δεν βρέθηκε η καθορισμένη βιβλιοθήκη δυναμικής σύνδεσης.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του συνδέσμου:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Παρουσιάστηκε άγνωστο σφάλμα (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Υπολογίστε</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Παράσταση</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Αποτέλεσμα:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Αντιγραφή του αποτελέσματος στο πρόχειρο μετά τον υπολογισμό</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Εμφάνιση του αποτελέσματος σε άλλες μορφές</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Σε άλλες μορφές:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Αριθμομηχανή</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Εκκαθάριση ιστορικού</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Μέγεθος ακεραίων (%1 bit)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Να αφαιρεθούν όλες οι παραστάσεις από το ιστορικό;</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Μέγεθος ακεραίων</translation>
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
        <translation>Ορισμός μεγέθους ακεραίων</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Έλεγχος για την πιο πρόσφατη έκδοση, περιμένετε...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Αριθμομηχανή</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τον διακομιστή. Ελέγξτε τη σύνδεση δικτύου και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Έχετε ήδη την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Υπάρχει νέα έκδοση. Θέλετε να τη δείτε τώρα;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Σφάλμα στην παράσταση</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Λείπει «)»</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Ανεπαρκής μνήμη</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Εισαγάγετε μια παράσταση, για παράδειγμα: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Σφάλμα: διαίρεση με το μηδέν</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Σφάλμα: υπόλοιπο διαίρεσης με το μηδέν</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Άγνωστο αναγνωριστικό: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Σχετικά με την Αριθμομηχανή...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Έλεγχος για &amp;ενημερώσεις</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Δεκαδικό</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Δεκαεξαδικό</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Οκταδικό</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Δυαδικό</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Χαρακτήρες</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Δεν είναι δυνατή η εκκίνηση του ελέγχου ενημερώσεων: δεν ήταν δυνατή η φόρτωση της μονάδας %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του παραθύρου ελέγχου ενημερώσεων.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>δεν είναι μονάδα ενημέρωσης αυτής της έκδοσης του Quorvel (λείπει το %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>δεν είναι δυνατή η φόρτωση</translation>
    </message>
</context>
</TS>
