<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Hesap Makinesi, sürüm %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 Quorvel geliştiricileri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Hesap Makinesi Hakkında</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>İşletim sisteminin belleği
veya kaynakları yetersiz.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Belirtilen dosya bulunamadı.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Belirtilen yol bulunamadı.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>İşletim sistemi belirtilen dosyaya
erişimi reddetti.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>İşlemi tamamlamak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE dosyası geçersiz
(Win32 .EXE dosyası değil ya da .EXE görüntüsünde hata var).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Bir paylaşım ihlali oluştu.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Dosya adı ilişkilendirmesi
eksik ya da geçersiz.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>İstek zaman aşımına uğradığından
DDE işlemi tamamlanamadı.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE işlemi başarısız oldu.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Başka DDE işlemleri yürütüldüğünden
DDE işlemi
tamamlanamadı.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Verilen dosya adı uzantısıyla
ilişkilendirilmiş bir uygulama yok.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Belirtilen dinamik bağlantı kitaplığı bulunamadı.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Bağlantı açılamadı:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Bilinmeyen bir hata (%1) oluştu.</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>İfade</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Sonuç:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Hesaplamadan sonra sonucu panoya kopyala</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Sonucu diğer biçimlerde göster</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Diğer biçimlerde:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Geçmişi temizle</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Tamsayı boyutu (%1 bit)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Tüm ifadeler geçmişten kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>CSetBitDlg</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Tamsayı boyutu</translation>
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
        <translation>Tamsayı boyutunu ayarla</translation>
    </message>
</context>
<context>
    <name>CUpdateDlg</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>En son sürüm denetleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Sunucuya ulaşılamadı. Lütfen ağ bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Zaten en son sürümü kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Yeni bir sürüm var. Şimdi göz atmak ister misiniz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>İfade hatası</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>“)” eksik</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Yetersiz bellek</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Bir ifade girin, örneğin: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Hata: sıfıra bölme</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Hata: sıfıra göre modülo</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Bilinmeyen tanımlayıcı: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hesap Makinesi &amp;Hakkında...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>&amp;Yardım</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Onluk</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Onaltılık</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Sekizlik</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>İkilik</translation>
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
        <translation>Güncelleme denetimi başlatılamıyor: %1 modülü yüklenemedi.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Güncelleme denetimi penceresi açılamadı.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>Quorvel’in bu sürümüne ait bir güncelleme modülü değil (%1 yok)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>yüklenemiyor</translation>
    </message>
</context>
</TS>
