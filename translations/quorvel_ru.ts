<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Калькулятор, версия %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Разработчики Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>О калькуляторе</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Операционной системе не хватает
памяти или ресурсов.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Указанный файл не найден.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Указанный путь не найден.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Операционная система запретила
доступ к указанному файлу.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Недостаточно памяти для завершения операции.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Недопустимый файл .EXE
(не Win32 .EXE или ошибка в образе .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Произошло нарушение общего доступа.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Сопоставление имени файла
неполное или неверное.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Не удалось завершить DDE-транзакцию:
истекло время ожидания запроса.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Сбой DDE-транзакции.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Не удалось завершить DDE-транзакцию,
так как выполнялись
другие DDE-транзакции.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Нет приложения, сопоставленного
с данным расширением имени файла.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Указанная динамическая библиотека не найдена.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Не удалось открыть ссылку:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Произошла неизвестная ошибка (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Выражение</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Копировать результат в буфер обмена после вычисления</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Показать другие форматы</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>В других форматах:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Очистить журнал</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Разрядность целых (%1 бит)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Удалить все выражения из журнала?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Разрядность целых</translation>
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
        <translation>Разрядность целых чисел</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Получение сведений о последней версии, подождите...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Не удалось подключиться к серверу. Проверьте подключение к сети и повторите попытку.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>У вас уже установлена последняя версия.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Доступна новая версия. Открыть её страницу сейчас?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Ошибка в выражении</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Отсутствует &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Введите выражение, например: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Ошибка: деление на ноль</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Ошибка: остаток от деления на ноль</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Неизвестный идентификатор: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;О калькуляторе...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;Проверить обновления</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Десят.</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Шестн.</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Восьм.</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоич.</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Символы</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Не удаётся запустить проверку обновлений: не удалось загрузить модуль %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Не удалось открыть окно проверки обновлений.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>не модуль обновления этой версии Quorvel (нет %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>не удаётся загрузить</translation>
    </message>
</context>
</TS>
