<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Калькулятор, версія %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Розробники Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Про калькулятор</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>В операційній системі бракує
пам’яті або ресурсів.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Вказаний файл не знайдено.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Вказаний шлях не знайдено.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Операційна система заборонила
доступ до вказаного файлу.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Недостатньо пам’яті для завершення операції.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Файл .EXE недійсний
(не Win32 .EXE або помилка в образі .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Сталося порушення спільного доступу.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Зіставлення імені файлу
неповне або недійсне.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Не вдалося завершити DDE-транзакцію:
вичерпано час очікування запиту.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Не вдалося виконати DDE-транзакцію.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Не вдалося завершити DDE-транзакцію,
оскільки виконувалися
інші DDE-транзакції.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Немає програми, пов’язаної
з указаним розширенням імені файлу.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Вказану динамічну бібліотеку не знайдено.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Не вдалося відкрити посилання:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Сталася невідома помилка (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Вираз</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Копіювати результат до буфера обміну після обчислення</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Показувати результат в інших форматах</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>В інших форматах:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Очистити історію</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Розрядність цілих (%1 біти)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Вилучити всі вирази з історії?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Розрядність цілих</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 біти</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 біти</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Розрядність цілих чисел</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Перевірка найновішої версії, зачекайте...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Не вдалося з’єднатися із сервером. Перевірте з’єднання з мережею і повторіть спробу.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>У вас уже найновіша версія.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Доступна нова версія. Переглянути її зараз?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Помилка у виразі</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Бракує «)»</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Введіть вираз, наприклад: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Помилка: ділення на нуль</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Помилка: остача від ділення на нуль</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Невідомий ідентифікатор: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Про калькулятор...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Перевірити &amp;оновлення</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Довідка</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Десяткове</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Шістнадцяткове</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Вісімкове</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двійкове</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Символи</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Не вдалося запустити перевірку оновлень: не вдалося завантажити модуль %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Не вдалося відкрити вікно перевірки оновлень.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>не є модулем оновлення цієї версії Quorvel (немає %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>не вдається завантажити</translation>
    </message>
</context>
</TS>
