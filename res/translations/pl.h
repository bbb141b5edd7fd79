/* Polish: the launcher's own texts, as translations/en.h
 * describes them. */
#define PL_START_FAILURE "Nie można uruchomić „%1” z folderu „%2”. "
#define PL_START_FAILURE_UNKNOWN_FOLDER "Nie można uruchomić „%1” z nieznanego folderu. "
#define PL_STARTS_ITSELF                                                        \
  "Polecenie wskazuje sam launcher („%1”), który tylko uruchamiałby sam " \
  "siebie w kółko."
#define PL_ERROR_2 "Nie można odnaleźć określonego pliku."
#define PL_ERROR_3 "Nie można odnaleźć określonej ścieżki."
#define PL_ERROR_5 "Odmowa dostępu."
#define PL_ERROR_8 "Za mało zasobów pamięci, aby przetworzyć to polecenie."
#define PL_ERROR_32                                                          \
  "Proces nie może uzyskać dostępu do pliku, ponieważ jest on używany " \
  "przez inny proces."
#define PL_ERROR_87 "Parametr jest niepoprawny."
#define PL_ERROR_193 "Plik „%1” nie jest programem, który ten system może uruchomić."
#define PL_ERROR_206 "Nazwa pliku lub rozszerzenie jest za długie."
#define PL_THE_FILE_NAMED "Plik „%1”"
#define PL_THE_FILE "Plik"
#define PL_THE_INTERPRETER "Interpreter „%1”"
#define PL_SCRIPT_WINDOWS_LINE_ENDINGS                                            \
  "%1 to skrypt zapisany z windowsowymi znakami końca wiersza: system "          \
  "szuka jego interpretera „%2” ze znakiem powrotu karetki na końcu nazwy. " \
  "Trzeba go zapisać z uniksowymi znakami końca wiersza."
#define PL_INTERPRETER_NOT_INSTALLED \
  "%1 to skrypt dla interpretera „%2”, który nie jest zainstalowany."
#define PL_SCRIPT_FOR_INTERPRETER "%1 to skrypt dla interpretera „%2”."
#define PL_LOADER_NOT_INSTALLED                                               \
  "%1 to program dla %2, który potrzebuje loadera „%3”, a ten nie jest " \
  "zainstalowany."
#define PL_IS_A_FOLDER "%1 to folder, a nie program."
#define PL_IS_A_NAMED_PIPE "%1 to potok nazwany, a nie program."
#define PL_IS_A_DEVICE "%1 to urządzenie, a nie program."
#define PL_IS_A_SOCKET "%1 to gniazdo, a nie program."
#define PL_ON_NOEXEC                                                           \
  "%1 leży w systemie plików zamontowanym z opcją „noexec”, gdzie nie " \
  "można uruchamiać programów."
#define PL_NOT_EXECUTABLE                                           \
  "%1 nie ma uprawnienia do uruchamiania (nie jest oznaczony jako " \
  "wykonywalny)."
#define PL_EMPTY_FILE "%1 jest pusty."
#define PL_WINDOWS_PROGRAM                                                \
  "%1 to program dla Windows; w Linuksie potrzebuje warstwy zgodności, " \
  "takiej jak Wine lub Proton."
#define PL_BYTE_ORDER_MARK                                                            \
  "%1 to skrypt, który zaczyna się od znacznika kolejności bajtów "               \
  "(zapisany jako „UTF-8 z BOM”), więc system nie widzi jego wiersza „#!”. " \
  "Trzeba go zapisać bez znacznika."
#define PL_OTHER_MACHINE "%1 to program dla %2; ten komputer uruchamia programy dla %3."
#define PL_CANNOT_LOAD                                                       \
  "%1 to program dla %2, którego system nie może załadować; może być " \
  "uszkodzony lub niekompletny."
#define PL_NAME_IS_A_FOLDER_NAMED "Nazwa „%1” należy do folderu, a nie do programu."
#define PL_NAME_IS_A_FOLDER "Nazwa należy do folderu, a nie do programu."
#define PL_BEING_WRITTEN "Inny program zapisuje ten plik: być może trwa aktualizacja."
#define PL_UNKNOWN_MACHINE "nieznanej maszyny (maszyna ELF %1)"
#define PL_STOPPED_AT_START "Program „%1” zakończył działanie zaraz po uruchomieniu (%2): "
#define PL_REASON_WINDOWS_LINE_ENDINGS                                         \
  "to skrypt zapisany z windowsowymi znakami końca wiersza, którego system " \
  "nie może uruchomić w tej postaci. Trzeba go zapisać z uniksowymi "       \
  "znakami końca wiersza."
#define PL_REASON_LIBRARY_MISSING "brakuje potrzebnej biblioteki „%1”."
#define PL_REASON_LIBRARIES_MISSING "brakuje potrzebnych bibliotek %1."
#define PL_REASON_COMMAND_OR_LIBRARY_MISSING                         \
  "brakuje potrzebnego polecenia lub biblioteki. Szczegóły są w " \
  "standardowym wyjściu błędów."
#define PL_REASON_MAY_NOT_RUN "program, który uruchamia, nie może zostać uruchomiony."
#define PL_REASON_PROCESSOR "potrzebuje instrukcji procesora, których ten komputer nie ma."
#define PL_REASON_CRASHED "uległ awarii. Jego pliki mogą być uszkodzone lub niekompletne."
#define PL_ENDED_EARLY "Program „%1” zakończył działanie w ciągu %2 sekund od uruchomienia (%3)."
#define PL_ENDED_EARLY_ONE_SECOND \
  "Program „%1” zakończył działanie w ciągu sekundy od uruchomienia (%2)."
#define PL_LIBRARY_NAME "„%1”"
#define PL_NAME_SEPARATOR ", "

#define PL_REASON_DLL_NOT_FOUND "nie znaleziono potrzebnej biblioteki DLL."
#define PL_INSTALL_RUNTIME " Zainstaluj %1, a potem uruchom grę ponownie."
#define PL_MEDIA_FEATURE_PACK                                                                    \
  "pakiet Media Feature Pack (nie ma go w wersjach N systemu Windows; Ustawienia > Aplikacje > " \
  "Funkcje opcjonalne)"
#define PL_REASON_DLL_WRONG_MACHINE "biblioteka DLL „%1” jest zbudowana dla %2, a gra dla %3."
#define PL_REASON_BAD_IMAGE \
  "jedna z bibliotek DLL gry jest uszkodzona lub zbudowana dla innego rodzaju komputera."
#define PL_REASON_DLL_TOO_OLD \
  "biblioteka DLL „%1” jest za stara dla gry; brakuje w niej funkcji, której gra używa."
#define PL_REASON_ENTRY_POINT \
  "jedna z bibliotek DLL gry jest za stara; brakuje w niej funkcji, której gra używa."

#define PL_REASON_VERSION_MISSING                                                                   \
  "potrzebny jest nowszy system. Biblioteka „%1” w tym systemie nie ma wersji %2, dla której " \
  "program zbudowano."

#define PL_MORE_NAMES " i %1 innych"
#define PL_LOG_DETAILS "Szczegóły: %1"
#define PL_LOADER_NOT_EXECUTABLE \
  "%1 potrzebuje loadera „%2”, który nie ma uprawnienia do uruchamiania."
#define PL_LAST_NAME_SEPARATOR " i "
#define PL_ADVICE_ELEVATION                                                                       \
  "Gra wymaga uruchomienia jako administrator: uruchom ją ponownie i zezwól na to, gdy system " \
  "Windows zapyta."
#define PL_ADVICE_QUARANTINE                                                                           \
  "Program zabezpieczający zablokował plik gry: przywróć go z kwarantanny lub dodaj wykluczenie, " \
  "a potem sprawdź pliki gry w swoim sklepie."
#define PL_ADVICE_APP_CONTROL                                                                       \
  "Kontrola aplikacji systemu Windows (na przykład Inteligentna kontrola aplikacji) zablokowała " \
  "grę: brakuje podpisu studia lub nie jest on jeszcze zaufany."
#define PL_ADVICE_ADMIN_POLICY                                                                        \
  "Zasady ustawione przez administratora tego komputera blokują grę; poproś administratora o jej " \
  "odblokowanie."
#define PL_ADVICE_ACCESS_DENIED                                                                        \
  "Program zabezpieczający może blokować plik gry albo Twoje konto może nie mieć uprawnienia do " \
  "jej uruchomienia."
#define PL_ADVICE_PATH_TOO_LONG                                                                           \
  "Ścieżka do gry jest za długa dla systemu Windows: przenieś grę do folderu o krótszej ścieżce " \
  "(na przykład C:\\Games), a potem uruchom ją ponownie."
