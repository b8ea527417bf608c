<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>계산기 버전 %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvel 개발자</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>계산기 정보</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>운영 체제의 메모리 또는
리소스가 부족합니다.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>지정된 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>지정된 경로를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>운영 체제가 지정된 파일에 대한
액세스를 거부했습니다.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>작업을 완료하는 데 필요한 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 파일이 올바르지 않습니다
(Win32 .EXE가 아니거나 .EXE 이미지에 오류가 있습니다).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>공유 위반이 발생했습니다.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>파일 이름 연결이 불완전하거나
올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>요청 시간이 초과되어
DDE 트랜잭션을 완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 트랜잭션에 실패했습니다.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>다른 DDE 트랜잭션을
처리하는 중이어서 DDE 트랜잭션을
완료할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>지정된 파일 이름 확장명에
연결된 응용 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>지정된 동적 연결 라이브러리를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>링크를 열 수 없습니다:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>알 수 없는 오류(%1)가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>식</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>결과:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>계산 후 결과를 클립보드에 복사</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>다른 형식으로도 결과 표시</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>다른 형식의 결과:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>기록 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>정수 비트 수 (%1비트)(&amp;W)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>기록에서 모든 식을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>정수 비트 수</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32비트</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64비트</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>정수 비트 수 설정</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>최신 버전을 확인하는 중입니다. 잠시 기다려 주십시오...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>서버에 연결할 수 없습니다. 네트워크 연결을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>이미 최신 버전을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>새 버전이 있습니다. 지금 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>식 오류</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>&apos;)&apos;가 없습니다</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>식을 입력하십시오(예: 3.14*(1+3))</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>오류: 0으로 나누기</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>오류: 0으로 나머지 연산</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>알 수 없는 식별자: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>계산기 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트 확인(&amp;U)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>10진수</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8진수</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2진수</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>문자</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>업데이트 확인을 시작할 수 없습니다: %1 모듈을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>업데이트 확인 창을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>이 버전 Quorvel의 업데이트 모듈이 아닙니다(%1 없음)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>불러올 수 없음</translation>
    </message>
</context>
</TS>
