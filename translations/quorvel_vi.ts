<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Máy tính, phiên bản %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Nhóm phát triển Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Giới thiệu Máy tính</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Hệ điều hành đã hết
bộ nhớ hoặc tài nguyên.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Không tìm thấy tệp đã chỉ định.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Không tìm thấy đường dẫn đã chỉ định.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Hệ điều hành đã từ chối
quyền truy cập tệp đã chỉ định.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Không đủ bộ nhớ để hoàn tất thao tác.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Tệp .EXE không hợp lệ
(không phải .EXE Win32 hoặc ảnh .EXE bị lỗi).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Đã xảy ra vi phạm chia sẻ.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Liên kết tên tệp
chưa đầy đủ hoặc không hợp lệ.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Không thể hoàn tất giao dịch DDE
vì yêu cầu đã quá thời gian chờ.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Giao dịch DDE thất bại.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Không thể hoàn tất giao dịch DDE
vì đang xử lý
các giao dịch DDE khác.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Không có ứng dụng nào được liên kết
với phần mở rộng tên tệp này.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Không tìm thấy thư viện liên kết động đã chỉ định.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Không thể mở liên kết:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Đã xảy ra lỗi không xác định (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Tính</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Biểu thức</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Kết quả:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Sao chép kết quả vào bảng tạm sau khi tính</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Hiện kết quả ở các định dạng khác</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Ở các định dạng khác:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Xóa lịch sử</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Kích thước số nguyên (%1 bit)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Xóa mọi biểu thức khỏi lịch sử?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Kích thước số nguyên</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bit</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Đặt kích thước số nguyên</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Đang kiểm tra phiên bản mới nhất, vui lòng đợi...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Không thể kết nối tới máy chủ. Vui lòng kiểm tra kết nối mạng và thử lại.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Bạn đang dùng phiên bản mới nhất.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Đã có phiên bản mới. Bạn có muốn xem ngay bây giờ không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Lỗi biểu thức</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Thiếu “)”</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Không đủ bộ nhớ</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Hãy nhập một biểu thức, ví dụ: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Lỗi: chia cho số không</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Lỗi: chia lấy dư cho số không</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Định danh không xác định: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Giới thiệu Máy tính...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Kiểm tra &amp;cập nhật</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Trợ giúp</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Thập phân</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Thập lục phân</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Bát phân</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Nhị phân</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Ký tự</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Không thể bắt đầu kiểm tra cập nhật: không tải được mô-đun %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Không thể mở cửa sổ kiểm tra cập nhật.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>không phải mô-đun cập nhật của phiên bản Quorvel này (thiếu %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>không tải được</translation>
    </message>
</context>
</TS>
