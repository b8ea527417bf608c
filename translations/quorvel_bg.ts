<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Калкулатор, версия %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Екипът на Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Относно Калкулатор</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Операционната система няма достатъчно
памет или ресурси.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Указаният файл не е намерен.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Указаният път не е намерен.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Операционната система отказа
достъп до указания файл.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Нямаше достатъчно памет за завършване на операцията.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Файлът .EXE е невалиден
(не е Win32 .EXE или има грешка в образа .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Възникна нарушение при споделянето.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Асоциацията на името на файла
е непълна или невалидна.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE транзакцията не можа да завърши,
защото времето за заявката изтече.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE транзакцията е неуспешна.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE транзакцията не можа да завърши,
защото се обработваха
други DDE транзакции.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Няма приложение, свързано
с даденото файлово разширение.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Указаната динамична библиотека не е намерена.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Връзката не може да се отвори:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Възникна неизвестна грешка (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Изчисли</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Израз</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Резултат:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Копиране на резултата в буфера за обмен след всяко изчисление</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Показване на резултатите в други формати</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>В други формати:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калкулатор</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Изчистване на историята</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Размер на целите числа (%1 бита)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Да се премахнат ли всички изрази от историята?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчистване</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Размер на целите числа</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 бита</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 бита</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Задаване на размера на целите числа</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Проверка за най-новата версия, моля, изчакайте...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калкулатор</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Сървърът е недостъпен. Проверете мрежовата връзка и опитайте отново.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Вече имате най-новата версия.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Има нова версия. Искате ли да я разгледате сега?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Грешка в израза</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Липсва &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Недостатъчно памет</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Въведете израз, например: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Грешка: деление на нула</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Грешка: остатък при деление на нула</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Неизвестен идентификатор: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Относно Калкулатор...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Проверка за о&amp;бновления</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Помощ</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Десетично</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Шестнадесетично</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Осмично</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоично</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Знаци</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Проверката за обновления не може да започне: модулът %1 не можа да се зареди.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Прозорецът за проверка за обновления не можа да се отвори.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>не е модул за обновяване на тази версия на Quorvel (липсва %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>не може да се зареди</translation>
    </message>
</context>
</TS>
