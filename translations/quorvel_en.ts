<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Calculator Version %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 The Quorvel developers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>About Calculator</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>The operating system is out
of memory or resources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>The specified file was not found.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>The specified path was not found.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>The operating system denied
access to the specified file.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>There was not enough memory to complete the operation.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>A sharing violation occurred. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>The filename association is
incomplete or invalid.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>The DDE transaction could not
be completed because the request timed out.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>The DDE transaction failed.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>The DDE transaction could not
be completed because other DDE transactions
were being processed.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>There is no application associated
with the given filename extension.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>The specified dynamic-link library was not found.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Unable to open hyperlink:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Unknown Error (%1) occurred.</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Copy the result to the clipboard after calculating</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Show the results of other formats</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Results in other formats:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Clear History</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>Integer &amp;Width (%1 bits)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Remove every expression from the history?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Integer width</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Set Integer Width</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Obtaining the latest version, please wait...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Could not reach the server. Please check your network connection and try again.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>You already have the latest version.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>There is a new version, would you like to check it out now?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Expression Error</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Missing &apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Not Enough Memory</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Please enter an expression, such as: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Divide By Zero Error</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Modulo By Zero Error </translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Unknown Identifier: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;About Calculator...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Check for &amp;Updates</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binary</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Character</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>The update check cannot start: its module %1 could not be loaded.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>The update check could not run its dialog.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>not an update module of this version of Quorvel (no %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>cannot be loaded</translation>
    </message>
</context>
</TS>
