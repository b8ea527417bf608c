<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>計算機 版本 %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvel 開發者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>關於計算機</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>作業系統記憶體或
資源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的檔案。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路徑。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>作業系統拒絕存取
指定的檔案。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>記憶體不足，無法完成此操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 檔案無效
（不是 Win32 .EXE 或 .EXE 映像有錯誤）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>發生共用違規。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>檔案名稱關聯
不完整或無效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>要求逾時，
無法完成 DDE 交易。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 交易失敗。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>正在處理其他 DDE 交易，
無法完成
此 DDE 交易。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>沒有與指定副檔名
關聯的應用程式。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的動態連結程式庫。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>無法開啟超連結：</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>發生未知錯誤 (%1)。</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>運算式</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>結果：</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>計算後將結果複製到剪貼簿</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>顯示其他格式的結果</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>其他格式的結果：</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>清除歷程記錄(&amp;C)</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>整數位數（%1 位元）(&amp;W)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>要從歷程記錄中移除所有運算式嗎？</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>整數位數</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 位元</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 位元</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>設定整數位數</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>正在取得最新版本，請稍候...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>無法連線到伺服器！請檢查網路連線後再試一次。</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>目前程式已是最新版本，無需更新！</translation>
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
        <translation>運算式錯誤</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>缺少&apos;)&apos;</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>請輸入運算式，例如：3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>除以零錯誤</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>對零取模錯誤</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>未知的識別字：%1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於計算機(&amp;A)...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>檢查更新(&amp;U)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>十進位</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六進位</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八進位</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二進位</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>字元</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>無法啟動更新檢查：無法載入模組 %1。</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>無法開啟檢查更新視窗。</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>不是此版本 Quorvel 的更新模組（缺少 %1）</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>無法載入</translation>
    </message>
</context>
</TS>
