<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>ماشین‌حساب، نسخهٔ %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© ۲۰۲۶ توسعه‌دهندگان Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>دربارهٔ ماشین‌حساب</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>حافظه یا منابع سیستم‌عامل
تمام شده است.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>پروندهٔ مشخص‌شده پیدا نشد.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>مسیر مشخص‌شده پیدا نشد.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>سیستم‌عامل دسترسی به
پروندهٔ مشخص‌شده را رد کرد.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>حافظهٔ کافی برای انجام این عملیات وجود نداشت.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>پروندهٔ EXE نامعتبر است
(EXE مخصوص Win32 نیست یا تصویر EXE خطا دارد).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>نقض اشتراک رخ داد.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>پیوند نام پرونده
ناقص یا نامعتبر است.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>تراکنش DDE کامل نشد،
زیرا مهلت درخواست به پایان رسید.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>تراکنش DDE ناموفق بود.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>تراکنش DDE کامل نشد،
زیرا تراکنش‌های DDE دیگری
در حال پردازش بودند.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>هیچ برنامه‌ای به پسوند
نام پروندهٔ داده‌شده پیوند نشده است.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>کتابخانهٔ پیوند پویای مشخص‌شده پیدا نشد.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>باز کردن پیوند ممکن نیست:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>خطای ناشناخته‌ای (%1) رخ داد.</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>محاسبه</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>عبارت</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>نتیجه:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>کپی نتیجه در تخته‌گیره پس از هر محاسبه</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>نمایش نتایج در قالب‌های دیگر</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>در قالب‌های دیگر:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>ماشین‌حساب</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;پاک کردن تاریخچه</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;اندازهٔ اعداد صحیح (%1 بیت)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>همهٔ عبارت‌ها از تاریخچه حذف شوند؟</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>اندازهٔ اعداد صحیح</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>۳۲ بیتی</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>۶۴ بیتی</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>تنظیم اندازهٔ اعداد صحیح</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>در حال بررسی جدیدترین نسخه، لطفاً صبر کنید...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>ماشین‌حساب</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>دسترسی به سرور ممکن نشد. اتصال شبکه را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>هم‌اکنون جدیدترین نسخه را دارید.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>نسخهٔ جدیدی در دسترس است. آیا می‌خواهید اکنون آن را ببینید؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نه</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>خطا در عبارت</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>پرانتز ‎&apos;)&apos;‎ وجود ندارد</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>حافظه کافی نیست</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>عبارتی وارد کنید، مثلاً: ‎3.14*(1+3)‎</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>خطا: تقسیم بر صفر</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>خطا: باقی‌ماندهٔ تقسیم بر صفر</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>شناسهٔ ناشناخته: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;دربارهٔ ماشین‌حساب...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;راهنما</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>دهدهی‎</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>شانزده‌شانزدهی‎</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>هشت‌هشتی‎</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>دودویی‎</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>نویسه‌ها‎</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>بررسی به‌روزرسانی آغاز نمی‌شود: بارگذاری ماژول %1 ممکن نشد.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>باز کردن پنجرهٔ بررسی به‌روزرسانی ممکن نشد.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>ماژول به‌روزرسانی این نسخه از Quorvel نیست (%1 وجود ندارد)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>بارگذاری نمی‌شود</translation>
    </message>
</context>
</TS>
