<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>计算器 版本 %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvel 开发者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>关于计算器</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>操作系统内存或
资源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的文件。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路径。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>操作系统拒绝访问
指定的文件。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>内存不足，无法完成此操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 文件无效
（不是 Win32 .EXE 或 .EXE 映像有错误）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>发生共享冲突。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>文件名关联
不完整或无效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>请求超时，
无法完成 DDE 事务。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 事务失败。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>正在处理其他 DDE 事务，
无法完成
此 DDE 事务。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>没有与给定文件扩展名
关联的应用程序。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的动态链接库。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>无法打开超链接：</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>发生未知错误 (%1)。</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>结果：</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>计算后将结果复制到剪贴板</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>显示其他格式的结果</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>其他格式的结果：</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>清除历史记录(&amp;C)</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>整数位数（%1 位）(&amp;W)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>要从历史记录中删除所有表达式吗？</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>整数位数</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32位</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64位</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>设置整数位数</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>正在获取最新版本，请稍候...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>无法连接到服务器！请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>当前程序已是最新版本，无需更新！</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>有新版本，是否立即查看？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>表达式错误</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>缺少&apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>请输入表达式，例如：3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>除以零错误</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>对零取模错误</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>未知标识符：%1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于计算器(&amp;A)...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>检查更新(&amp;U)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八进制</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>字符</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>无法启动更新检查：无法加载模块 %1。</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>无法打开检查更新窗口。</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>不是此版本 Quorvel 的更新模块（缺少 %1）</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>无法加载</translation>
    </message>
</context>
</TS>
