<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>الحاسبة، الإصدار %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 مطوّرو Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>عن الحاسبة</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>نفدت ذاكرة نظام التشغيل
أو موارده.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>لم يُعثر على الملف المحدد.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>لم يُعثر على المسار المحدد.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>رفض نظام التشغيل
الوصول إلى الملف المحدد.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>لم تكن الذاكرة كافية لإتمام العملية.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>ملف EXE غير صالح
(ليس ملف EXE لنظام Win32 أو في صورة EXE خطأ).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>حدث انتهاك للمشاركة.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>اقتران اسم الملف
غير مكتمل أو غير صالح.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>تعذّر إتمام معاملة DDE
لانتهاء مهلة الطلب.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>فشلت معاملة DDE.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>تعذّر إتمام معاملة DDE
لأن معاملات DDE أخرى
كانت قيد المعالجة.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>لا يوجد تطبيق مقترن
بامتداد اسم الملف المحدد.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>لم يُعثر على مكتبة الارتباط الديناميكي المحددة.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>تعذّر فتح الرابط:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>حدث خطأ مجهول (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>احسب</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>التعبير</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>الناتج:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>انسخ الناتج إلى الحافظة بعد كل عملية حساب</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>اعرض النتائج بصيغ أخرى</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>النتائج بصيغ أخرى:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الحاسبة</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;مسح السجل</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;حجم الأعداد الصحيحة (%1 بت)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>أتريد إزالة كل التعابير من السجل؟</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>حجم الأعداد الصحيحة</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 بت</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 بت</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>ضبط حجم الأعداد الصحيحة</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>جارٍ التحقق من أحدث إصدار، يُرجى الانتظار...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الحاسبة</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>تعذّر الوصول إلى الخادم. تحقّق من اتصالك بالشبكة وحاول مجددًا.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>لديك أحدث إصدار بالفعل.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>يتوفر إصدار جديد. أتريد الاطلاع عليه الآن؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>خطأ في التعبير</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>القوس ‎&apos;)&apos;‎ مفقود</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>لا توجد ذاكرة كافية</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>أدخل تعبيرًا، مثل: ‎3.14*(1+3)‎</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>خطأ: القسمة على صفر</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>خطأ: باقي القسمة على صفر</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>معرّف مجهول: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;عن الحاسبة...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>التحقق من ال&amp;تحديثات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ال&amp;مساعدة</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>عشري‎</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>ست عشري‎</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>ثماني‎</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ثنائي‎</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>محارف‎</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>يتعذّر بدء التحقق من التحديثات: تعذّر تحميل الوحدة %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>تعذّر فتح نافذة التحقق من التحديثات.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>ليست وحدة تحديث لهذا الإصدار من Quorvel (ينقصها %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>يتعذّر تحميلها</translation>
    </message>
</context>
</TS>
