<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>電卓 バージョン %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvel 開発者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>電卓のバージョン情報</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>オペレーティング システムのメモリまたは
リソースが不足しています。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>指定されたファイルが見つかりません。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>指定されたパスが見つかりません。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>オペレーティング システムにより、指定された
ファイルへのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>操作を完了するのに十分なメモリがありません。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE ファイルが無効です
(Win32 の .EXE ではないか、.EXE イメージにエラーがあります)。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>共有違反が発生しました。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>ファイル名の関連付けが
不完全か無効です。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>要求がタイムアウトしたため、
DDE トランザクションを完了できませんでした。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE トランザクションに失敗しました。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>他の DDE トランザクションを処理中のため、
DDE トランザクションを
完了できませんでした。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>指定されたファイル名拡張子に
関連付けられたアプリケーションがありません。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>指定されたダイナミック リンク ライブラリが見つかりません。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>リンクを開けません:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>不明なエラー (%1) が発生しました。</translation>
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
        <translation>終了</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>式</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>結果:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>計算後に結果をクリップボードにコピーする</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>他の形式でも表示する</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>他の形式での結果:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>履歴の消去(&amp;C)</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>整数のビット数 (%1 ビット)(&amp;W)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>履歴からすべての式を削除しますか?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>整数のビット数</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32ビット</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64ビット</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>整数のビット数の設定</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>最新バージョンを確認しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>サーバーに接続できませんでした。ネットワーク接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>お使いのバージョンは最新です。</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>新しいバージョンがあります。今すぐ確認しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>式のエラー</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>&apos;)&apos; がありません</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>式を入力してください (例: 3.14*(1+3))</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>エラー: 0 による除算</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>エラー: 0 による剰余</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>不明な識別子: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>電卓のバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新の確認(&amp;U)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>10進数</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16進数</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8進数</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2進数</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>更新の確認を開始できません: モジュール %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>更新の確認のウィンドウを開けませんでした。</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>このバージョンの Quorvel の更新モジュールではありません (%1 がありません)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>読み込めません</translation>
    </message>
</context>
</TS>
