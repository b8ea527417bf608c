<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>מחשבון, גרסה %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 מפתחי Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>אודות המחשבון</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>למערכת ההפעלה אין די
זיכרון או משאבים.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>הקובץ שצוין לא נמצא.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>הנתיב שצוין לא נמצא.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>מערכת ההפעלה דחתה את
הגישה לקובץ שצוין.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>לא היה די זיכרון להשלמת הפעולה.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>קובץ ה־EXE אינו תקין
(אינו EXE של Win32 או שיש שגיאה בתמונת ה־EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>אירעה הפרת שיתוף.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>שיוך שם הקובץ
חלקי או לא תקין.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>לא ניתן היה להשלים את טרנזקציית DDE
כי הזמן שהוקצב לבקשה תם.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>טרנזקציית DDE נכשלה.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>לא ניתן היה להשלים את טרנזקציית
DDE כי טרנזקציות DDE אחרות
היו בעיבוד.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>אין יישום המשויך
לסיומת שם הקובץ שצוינה.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>הספרייה לקישור דינמי שצוינה לא נמצאה.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>לא ניתן לפתוח את הקישור:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>אירעה שגיאה לא ידועה (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>חשב</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>ביטוי</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>תוצאה:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>העתק את התוצאה ללוח אחרי כל חישוב</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>הצג את התוצאות בתבניות נוספות</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>בתבניות נוספות:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>מחשבון</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;ניקוי ההיסטוריה</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;גודל מספרים שלמים (%1 סיביות)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>להסיר את כל הביטויים מההיסטוריה?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>גודל מספרים שלמים</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 סיביות</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 סיביות</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>הגדרת גודל מספרים שלמים</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>מתבצעת בדיקה של הגרסה העדכנית ביותר, נא להמתין...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>מחשבון</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>לא ניתן להתחבר לשרת. נא לבדוק את החיבור לרשת ולנסות שוב.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>הגרסה העדכנית ביותר כבר מותקנת אצלך.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>יש גרסה חדשה. לצפות בה עכשיו?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>שגיאה בביטוי</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>חסר ‎&apos;)&apos;‎</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>אין די זיכרון</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>נא להזין ביטוי, לדוגמה: ‎3.14*(1+3)‎</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>שגיאה: חלוקה באפס</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>שגיאה: שארית חלוקה באפס</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>מזהה לא ידוע: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;אודות...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;בדיקת עדכונים</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;עזרה</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>עשרוני‎</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>הקסדצימלי‎</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>אוקטלי‎</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>בינארי‎</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>תווים‎</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>לא ניתן להתחיל את בדיקת העדכונים: לא ניתן לטעון את המודול %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>לא ניתן לפתוח את חלון בדיקת העדכונים.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>אינו מודול עדכון של גרסה זו של Quorvel (חסר %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>לא ניתן לטעון</translation>
    </message>
</context>
</TS>
