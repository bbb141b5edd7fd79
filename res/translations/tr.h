/* Turkish: the launcher's own texts, as translations/en.h
 * describes them. */
#define TR_START_FAILURE "\042%1\042, \042%2\042 klasöründen başlatılamadı: "
#define TR_START_FAILURE_UNKNOWN_FOLDER "\042%1\042 bilinmeyen bir klasörden başlatılamadı: "
#define TR_STARTS_ITSELF                                                               \
  "komut başlatıcının kendisini (\042%1\042) gösteriyor; başlatıcı yalnızca " \
  "kendini tekrar tekrar başlatırdı."
#define TR_ERROR_2 "Sistem belirtilen dosyayı bulamıyor."
#define TR_ERROR_3 "Sistem belirtilen yolu bulamıyor."
#define TR_ERROR_5 "Erişim engellendi."
#define TR_ERROR_8 "Bu komutu işlemek için yeterli bellek kaynağı yok."
#define TR_ERROR_32 "Dosya başka bir işlem tarafından kullanıldığından işlem dosyaya erişemiyor."
#define TR_ERROR_87 "Parametre doğru değil."
#define TR_ERROR_193 "%1, bu sistemin çalıştırabileceği bir program değil."
#define TR_ERROR_206 "Dosya adı veya uzantısı çok uzun."
#define TR_THE_FILE_NAMED "\042%1\042 dosyası"
#define TR_THE_FILE "Dosya"
#define TR_THE_INTERPRETER "\042%1\042 yorumlayıcısı"
#define TR_SCRIPT_WINDOWS_LINE_ENDINGS                                                 \
  "%1, Windows satır sonlarıyla kaydedilmiş bir betik: sistem, \042%2\042 "         \
  "yorumlayıcısını adının sonunda bir satır başı karakteriyle arıyor. Unix " \
  "satır sonlarıyla kaydedilmelidir."
#define TR_INTERPRETER_NOT_INSTALLED \
  "%1, \042%2\042 yorumlayıcısı için bir betik ve bu yorumlayıcı yüklü değil."
#define TR_SCRIPT_FOR_INTERPRETER "%1, \042%2\042 yorumlayıcısı için bir betik."
#define TR_LOADER_NOT_INSTALLED                                                            \
  "%1, %2 için bir program ve \042%3\042 dinamik bağlayıcısına ihtiyaç duyuyor; bu " \
  "bağlayıcı yüklü değil."
#define TR_IS_A_FOLDER "%1 bir klasör, program değil."
#define TR_IS_A_NAMED_PIPE "%1 adlandırılmış bir kanal, program değil."
#define TR_IS_A_DEVICE "%1 bir aygıt, program değil."
#define TR_IS_A_SOCKET "%1 bir soket, program değil."
#define TR_ON_NOEXEC                                                                 \
  "%1, \042noexec\042 ile bağlanmış bir dosya sisteminde; orada hiçbir program " \
  "çalıştırılamaz."
#define TR_NOT_EXECUTABLE "%1 için çalıştırma izni yok (çalıştırılabilir olarak işaretlenmemiş)."
#define TR_EMPTY_FILE "%1 boş."
#define TR_WINDOWS_PROGRAM                                                  \
  "%1 bir Windows programı; Linux'ta Wine veya Proton gibi bir uyumluluk " \
  "katmanına ihtiyaç duyar."
#define TR_BYTE_ORDER_MARK                                                                \
  "%1, bayt sırası işaretiyle başlayan bir betik (\042BOM'lu UTF-8\042 olarak "       \
  "kaydedilmiş), bu yüzden sistem \042#!\042 satırını göremiyor. İşaret olmadan " \
  "kaydedilmelidir."
#define TR_OTHER_MACHINE "%1, %2 için bir program; bu bilgisayar %3 için programları çalıştırır."
#define TR_CANNOT_LOAD                                                       \
  "%1, %2 için bir program, ancak sistem onu yükleyemiyor; hasarlı veya " \
  "eksik olabilir."
#define TR_NAME_IS_A_FOLDER_NAMED "\042%1\042 adı bir programa değil, bir klasöre ait."
#define TR_NAME_IS_A_FOLDER "Bu ad bir programa değil, bir klasöre ait."
#define TR_BEING_WRITTEN "Dosyaya başka bir program yazıyor: bir güncelleme sürüyor olabilir."
#define TR_UNKNOWN_MACHINE "bilinmeyen bir makine (ELF makinesi %1)"
#define TR_STOPPED_AT_START "\042%1\042 başlar başlamaz durdu (%2): "
#define TR_REASON_WINDOWS_LINE_ENDINGS                                           \
  "Windows satır sonlarıyla kaydedilmiş bir betik ve sistem onu bu hâliyle " \
  "çalıştıramıyor. Unix satır sonlarıyla kaydedilmelidir."
#define TR_REASON_LIBRARY_MISSING "İhtiyaç duyduğu \042%1\042 kitaplığı yüklü değil."
#define TR_REASON_LIBRARIES_MISSING "İhtiyaç duyduğu kitaplıklardan %1 yüklü değil."
#define TR_REASON_COMMAND_OR_LIBRARY_MISSING \
  "İhtiyaç duyduğu bir komut veya kitaplık eksik. Ayrıntılar standart hata çıktısında."
#define TR_REASON_MAY_NOT_RUN "Başlattığı bir programın çalıştırılmasına izin verilmiyor."
#define TR_REASON_PROCESSOR "Bu bilgisayarda olmayan işlemci komutlarına ihtiyaç duyuyor."
#define TR_REASON_CRASHED "Çöktü. Dosyaları hasarlı veya eksik olabilir."
#define TR_ENDED_EARLY "\042%1\042, başladıktan sonraki %2 saniye içinde sona erdi (%3)."
#define TR_ENDED_EARLY_ONE_SECOND \
  "\042%1\042, başladıktan sonraki ilk saniye içinde sona erdi (%2)."
#define TR_LIBRARY_NAME "\042%1\042"
#define TR_NAME_SEPARATOR ", "

#define TR_REASON_DLL_NOT_FOUND "İhtiyaç duyduğu bir DLL bulunamadı."
#define TR_INSTALL_RUNTIME " Oyunu yeniden başlatmadan önce yükleyin: %1."
#define TR_MEDIA_FEATURE_PACK                                                                            \
  "Windows'un N sürümlerinde bulunmayan Media Feature Pack (Ayarlar > Uygulamalar > İsteğe bağlı " \
  "özellikler)"
#define TR_REASON_DLL_WRONG_MACHINE \
  "\042%1\042 DLL dosyası %2 için derlenmiş, ancak oyun %3 için derlenmiş."
#define TR_REASON_BAD_IMAGE \
  "DLL dosyalarından biri hasarlı veya başka türde bir bilgisayar için derlenmiş."
#define TR_REASON_DLL_TOO_OLD \
  "\042%1\042 DLL dosyası oyun için fazla eski; oyunun kullandığı bir işlev bu dosyada yok."
#define TR_REASON_ENTRY_POINT \
  "DLL dosyalarından biri oyun için fazla eski; oyunun kullandığı bir işlev o dosyada yok."

#define TR_REASON_VERSION_MISSING                                                                       \
  "Daha yeni bir sistem gerekiyor. Bu sistemdeki \042%1\042 kitaplığında, derlendiği %2 sürümü " \
  "yok."

#define TR_MORE_NAMES " ve %1 tane daha"
#define TR_LOG_DETAILS "Ayrıntılar: %1"
#define TR_LOADER_NOT_EXECUTABLE \
  "%1, \042%2\042 dinamik bağlayıcısına ihtiyaç duyuyor; bu bağlayıcının çalıştırma izni yok."
#define TR_LAST_NAME_SEPARATOR " ve "
#define TR_ADVICE_ELEVATION                                                                                 \
  "Oyun yönetici olarak çalıştırılmak istiyor: Oyunu yeniden başlatın ve Windows sorduğunda izin " \
  "verin."
#define TR_ADVICE_QUARANTINE                                                                             \
  "Güvenlik programınız oyunun dosyasını engelledi: Dosyayı karantinadan geri yükleyin veya bir " \
  "dışlama ekleyin, ardından oyunun dosyalarını mağazanızda doğrulayın."
#define TR_ADVICE_APP_CONTROL                                                                        \
  "Windows'un uygulama denetimi (örneğin Akıllı Uygulama Denetimi) oyunu engelledi: Stüdyonun " \
  "imzası yok veya henüz güvenilir değil."
#define TR_ADVICE_ADMIN_POLICY                                                                       \
  "Bu bilgisayarın yöneticisinin belirlediği bir ilke oyunu engelliyor; yöneticiden oyuna izin " \
  "vermesini isteyin."
#define TR_ADVICE_ACCESS_DENIED                                                                             \
  "Oyunun dosyasını güvenlik programınız engelliyor olabilir ya da hesabınızın onu çalıştırma " \
  "izni olmayabilir."
#define TR_ADVICE_PATH_TOO_LONG                                                                    \
  "Oyunun yolu Windows için çok uzun: oyunu yolu daha kısa bir klasöre (örneğin C:\\Games) " \
  "taşıyın ve yeniden başlatın."
