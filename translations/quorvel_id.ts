<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Kalkulator, versi %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Pengembang Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Tentang Kalkulator</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Sistem operasi kehabisan
memori atau sumber daya.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Berkas yang ditentukan tidak ditemukan.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Jalur yang ditentukan tidak ditemukan.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Sistem operasi menolak
akses ke berkas yang ditentukan.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Memori tidak cukup untuk menyelesaikan operasi.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Berkas .EXE tidak valid
(bukan .EXE Win32 atau ada galat pada citra .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Terjadi pelanggaran berbagi.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Asosiasi nama berkas
tidak lengkap atau tidak valid.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Transaksi DDE tidak dapat diselesaikan
karena waktu permintaan habis.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Transaksi DDE gagal.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Transaksi DDE tidak dapat
diselesaikan karena transaksi DDE lain
sedang diproses.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Tidak ada aplikasi yang dikaitkan
dengan ekstensi nama berkas tersebut.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Pustaka tautan dinamis yang ditentukan tidak ditemukan.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Tidak dapat membuka tautan:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Terjadi galat yang tidak dikenal (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Hitung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ekspresi</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Hasil:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Salin hasil ke papan klip setelah menghitung</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Tampilkan hasil dalam format lain</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Dalam format lain:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Bersihkan riwayat</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Ukuran bilangan bulat (%1 bit)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Hapus semua ekspresi dari riwayat?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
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
        <translation>Batal</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Ukuran bilangan bulat</translation>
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
        <translation>Atur ukuran bilangan bulat</translation>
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
        <translation>Batal</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>Memeriksa versi terbaru, harap tunggu...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Server tidak dapat dihubungi. Periksa koneksi jaringan Anda, lalu coba lagi.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Anda sudah memakai versi terbaru.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Ada versi baru. Apakah Anda ingin melihatnya sekarang?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Galat dalam ekspresi</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Kurang “)”</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Memori tidak cukup</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Masukkan ekspresi, misalnya: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Galat: pembagian dengan nol</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Galat: modulo dengan nol</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Pengenal tidak dikenal: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Bantuan</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Tentang Kalkulator...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Periksa &amp;pembaruan</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Bantuan</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Desimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Heksa</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Biner</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Karakter</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Pemeriksaan pembaruan tidak dapat dimulai: modul %1 tidak dapat dimuat.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Jendela pemeriksaan pembaruan tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>bukan modul pembaruan untuk versi Quorvel ini (%1 tidak ada)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>tidak dapat dimuat</translation>
    </message>
</context>
</TS>
