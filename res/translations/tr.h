/* Turkish: the launcher's own texts, as translations/en.h
 * describes them. */
#define TRANSLATION_LANGUAGE "tr"
#define TEXT_START_FAILURE "\042%1\042, \042%2\042 klasöründen başlatılamadı: "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER "\042%1\042 bilinmeyen bir klasörden başlatılamadı: "
#define TEXT_STARTS_ITSELF                                                             \
  "komut başlatıcının kendisini (\042%1\042) gösteriyor; başlatıcı yalnızca " \
  "kendini tekrar tekrar başlatırdı."
#define TEXT_ERROR_2 "Sistem belirtilen dosyayı bulamıyor."
#define TEXT_ERROR_3 "Sistem belirtilen yolu bulamıyor."
#define TEXT_ERROR_5 "Erişim engellendi."
#define TEXT_ERROR_8 "Bu komutu işlemek için yeterli bellek kaynağı yok."
#define TEXT_ERROR_32 "Dosya başka bir işlem tarafından kullanıldığından işlem dosyaya erişemiyor."
#define TEXT_ERROR_87 "Parametre doğru değil."
#define TEXT_ERROR_193 "%1, bu sistemin çalıştırabileceği bir program değil."
#define TEXT_ERROR_206 "Dosya adı veya uzantısı çok uzun."
#define TEXT_ERROR_LAUNCHER_ITSELF                                              \
  "%1 başlatıcının kendisi; yalnızca kendini tekrar tekrar başlatırdı " \
  "(error LAUNCHER_ITSELF)"
#define TEXT_THE_FILE_NAMED "\042%1\042 dosyası"
#define TEXT_THE_FILE "Dosya"
#define TEXT_THE_INTERPRETER "\042%1\042 yorumlayıcısı"
#define TEXT_SCRIPT_WINDOWS_LINE_ENDINGS                                               \
  "%1, Windows satır sonlarıyla kaydedilmiş bir betik: sistem, \042%2\042 "         \
  "yorumlayıcısını adının sonunda bir satır başı karakteriyle arıyor. Unix " \
  "satır sonlarıyla kaydedilmelidir."
#define TEXT_INTERPRETER_NOT_INSTALLED \
  "%1, \042%2\042 yorumlayıcısı için bir betik ve bu yorumlayıcı yüklü değil."
#define TEXT_SCRIPT_FOR_INTERPRETER "%1, \042%2\042 yorumlayıcısı için bir betik."
#define TEXT_LOADER_NOT_INSTALLED                                               \
  "%1, %2 için bir program ve \042%3\042 dinamik bağlayıcısına ihtiyaç duyuyor; bu " \
  "bağlayıcı yüklü değil."
#define TEXT_IS_A_FOLDER "%1 bir klasör, program değil."
#define TEXT_IS_A_NAMED_PIPE "%1 adlandırılmış bir kanal, program değil."
#define TEXT_IS_A_DEVICE "%1 bir aygıt, program değil."
#define TEXT_IS_A_SOCKET "%1 bir soket, program değil."
#define TEXT_ON_NOEXEC                                                               \
  "%1, \042noexec\042 ile bağlanmış bir dosya sisteminde; orada hiçbir program " \
  "çalıştırılamaz."
#define TEXT_NOT_EXECUTABLE "%1 için çalıştırma izni yok (çalıştırılabilir olarak işaretlenmemiş)."
#define TEXT_EMPTY_FILE "%1 boş."
#define TEXT_WINDOWS_PROGRAM                                                \
  "%1 bir Windows programı; Linux'ta Wine veya Proton gibi bir uyumluluk " \
  "katmanına ihtiyaç duyar."
#define TEXT_BYTE_ORDER_MARK                                                              \
  "%1, bayt sırası işaretiyle başlayan bir betik (\042BOM'lu UTF-8\042 olarak "       \
  "kaydedilmiş), bu yüzden sistem \042#!\042 satırını göremiyor. İşaret olmadan " \
  "kaydedilmelidir."
#define TEXT_OTHER_MACHINE "%1, %2 için bir program; bu bilgisayar %3 için programları çalıştırır."
#define TEXT_CANNOT_LOAD                                                     \
  "%1, %2 için bir program, ancak sistem onu yükleyemiyor; hasarlı veya " \
  "eksik olabilir."
#define TEXT_NAME_IS_A_FOLDER_NAMED "\042%1\042 adı bir programa değil, bir klasöre ait."
#define TEXT_NAME_IS_A_FOLDER "Bu ad bir programa değil, bir klasöre ait."
#define TEXT_BEING_WRITTEN "Dosyaya başka bir program yazıyor: bir güncelleme sürüyor olabilir."
#define TEXT_UNKNOWN_MACHINE "bilinmeyen bir makine (ELF makinesi %1)"
#define TEXT_STOPPED_AT_START "\042%1\042 başlar başlamaz durdu (%2): "
#define TEXT_REASON_WINDOWS_LINE_ENDINGS                                         \
  "Windows satır sonlarıyla kaydedilmiş bir betik ve sistem onu bu hâliyle " \
  "çalıştıramıyor. Unix satır sonlarıyla kaydedilmelidir."
#define TEXT_REASON_LIBRARY_MISSING "ihtiyaç duyduğu \042%1\042 kitaplığı yüklü değil."
#define TEXT_REASON_LIBRARIES_MISSING "ihtiyaç duyduğu kitaplıklardan %1 yüklü değil."
#define TEXT_REASON_COMMAND_OR_LIBRARY_MISSING                                    \
  "ihtiyaç duyduğu bir komut veya kitaplık eksik. Ayrıntılar standart hata " \
  "çıktısında."
#define TEXT_REASON_MAY_NOT_RUN "başlattığı bir programın çalıştırılmasına izin verilmiyor."
#define TEXT_REASON_PROCESSOR "bu bilgisayarda olmayan işlemci komutlarına ihtiyaç duyuyor."
#define TEXT_REASON_CRASHED "çöktü. Dosyaları hasarlı veya eksik olabilir."
#define TEXT_ENDED_EARLY "\042%1\042, başladıktan sonraki %2 saniye içinde sona erdi (%3)."
#define TEXT_LIBRARY_NAME "\042%1\042"
#define TEXT_NAME_SEPARATOR ", "

#define TEXT_REASON_DLL_NOT_FOUND "ihtiyaç duyduğu bir DLL bulunamadı."
#define TEXT_INSTALL_RUNTIME " Oyunu yeniden başlatmadan önce yükleyin: %1."
#define TEXT_REASON_DLL_WRONG_MACHINE \
  "\042%1\042 DLL dosyası %2 için derlenmiş, ancak oyun %3 için derlenmiş."
#define TEXT_REASON_BAD_IMAGE \
  "DLL dosyalarından biri hasarlı veya başka türde bir bilgisayar için derlenmiş."
#define TEXT_REASON_DLL_TOO_OLD \
  "\042%1\042 DLL dosyası oyun için fazla eski; oyunun kullandığı bir işlev bu dosyada yok."
#define TEXT_REASON_ENTRY_POINT \
  "DLL dosyalarından biri oyun için fazla eski; oyunun kullandığı bir işlev o dosyada yok."

#define TEXT_REASON_VERSION_MISSING                                                                     \
  "daha yeni bir sistem gerekiyor. Bu sistemdeki \042%1\042 kitaplığında, derlendiği %2 sürümü " \
  "yok."

#define TEXT_MORE_NAMES " ve %1 tane daha"
#define TEXT_LOG_DETAILS "Ayrıntılar: %1"
#define TEXT_LOADER_NOT_EXECUTABLE "%1, \042%2\042 dinamik bağlayıcısına ihtiyaç duyuyor; bu bağlayıcının çalıştırma izni yok."
#define TEXT_LAST_NAME_SEPARATOR " ve "
#define TEXT_ADVICE_ELEVATION "Oyun yönetici olarak çalıştırılmak istiyor: oyunu yeniden başlatın ve Windows sorduğunda izin verin."
#define TEXT_ADVICE_QUARANTINE "Güvenlik programınız oyunun dosyasını engelledi: dosyayı karantinadan geri yükleyin veya bir dışlama ekleyin, ardından oyunun dosyalarını mağazanızda doğrulayın."
#define TEXT_ADVICE_APP_CONTROL "Windows'un uygulama denetimi (örneğin Akıllı Uygulama Denetimi) oyunu engelledi: stüdyonun imzası yok veya henüz güvenilir değil."
#define TEXT_ADVICE_ADMIN_POLICY "Bu bilgisayarın yöneticisinin belirlediği bir ilke oyunu engelliyor; yöneticiden oyuna izin vermesini isteyin."
#define TEXT_ADVICE_ACCESS_DENIED "Oyunun dosyasını güvenlik programınız engelliyor olabilir ya da hesabınızın onu çalıştırma izni olmayabilir."
