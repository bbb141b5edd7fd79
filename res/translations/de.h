/* German: the launcher's own texts, as translations/en.h
 * describes them. */
#define DE_START_FAILURE "„%1“ konnte nicht aus dem Ordner „%2“ gestartet werden: "
#define DE_START_FAILURE_UNKNOWN_FOLDER \
  "„%1“ konnte nicht aus einem unbekannten Ordner gestartet werden: "
#define DE_STARTS_ITSELF                                                               \
  "Der Befehl verweist auf den Launcher selbst („%1“), der sich nur immer wieder " \
  "selbst starten würde."
#define DE_ERROR_2 "Das System kann die angegebene Datei nicht finden."
#define DE_ERROR_3 "Das System kann den angegebenen Pfad nicht finden."
#define DE_ERROR_5 "Zugriff verweigert."
#define DE_ERROR_8 "Nicht genügend Speicher verfügbar, um diesen Befehl auszuführen."
#define DE_ERROR_32                                                   \
  "Der Prozess kann nicht auf die Datei zugreifen, da sie von einem " \
  "anderen Prozess verwendet wird."
#define DE_ERROR_87 "Falscher Parameter."
#define DE_ERROR_193 "%1 ist kein Programm, das dieses System ausführen kann."
#define DE_ERROR_206 "Der Dateiname oder die Erweiterung ist zu lang."
#define DE_THE_FILE_NAMED "Die Datei „%1“"
#define DE_THE_FILE "Die Datei"
#define DE_THE_INTERPRETER "Der Interpreter „%1“"
#define DE_SCRIPT_WINDOWS_LINE_ENDINGS                                         \
  "%1 ist ein Skript mit Windows-Zeilenenden: Das System sucht seinen "        \
  "Interpreter „%2“ mit einem Wagenrücklauf am Ende des Namens. Es muss " \
  "mit Unix-Zeilenenden gespeichert werden."
#define DE_INTERPRETER_NOT_INSTALLED \
  "%1 ist ein Skript für den Interpreter „%2“, der nicht installiert ist."
#define DE_SCRIPT_FOR_INTERPRETER "%1 ist ein Skript für den Interpreter „%2“."
#define DE_LOADER_NOT_INSTALLED                                                \
  "%1 ist ein Programm für %2, das den Loader „%3“ benötigt, der nicht " \
  "installiert ist."
#define DE_IS_A_FOLDER "%1 ist ein Ordner, kein Programm."
#define DE_IS_A_NAMED_PIPE "%1 ist eine benannte Pipe, kein Programm."
#define DE_IS_A_DEVICE "%1 ist ein Gerät, kein Programm."
#define DE_IS_A_SOCKET "%1 ist ein Socket, kein Programm."
#define DE_ON_NOEXEC                                                          \
  "%1 liegt auf einem Dateisystem, das mit „noexec“ eingehängt ist, wo " \
  "kein Programm laufen darf."
#define DE_NOT_EXECUTABLE                                                    \
  "%1 darf nicht ausgeführt werden: Es fehlt die Berechtigung dazu (nicht " \
  "als ausführbar markiert)."
#define DE_EMPTY_FILE "%1 ist leer."
#define DE_WINDOWS_PROGRAM                                      \
  "%1 ist ein Windows-Programm; unter Linux benötigt es eine " \
  "Kompatibilitätsschicht wie Wine oder Proton."
#define DE_BYTE_ORDER_MARK                                                           \
  "%1 ist ein Skript, das mit einer Byte-Order-Mark beginnt (gespeichert "           \
  "als „UTF-8 mit BOM“), daher sieht das System seine „#!“-Zeile nicht. Es " \
  "muss ohne sie gespeichert werden."
#define DE_OTHER_MACHINE "%1 ist ein Programm für %2; dieser Computer führt Programme für %3 aus."
#define DE_CANNOT_LOAD                                                    \
  "%1 ist ein Programm für %2, das das System nicht laden kann; es ist " \
  "vielleicht beschädigt oder unvollständig."
#define DE_NAME_IS_A_FOLDER_NAMED "Der Name „%1“ gehört zu einem Ordner, nicht zu einem Programm."
#define DE_NAME_IS_A_FOLDER "Der Name gehört zu einem Ordner, nicht zu einem Programm."
#define DE_BEING_WRITTEN                                                      \
  "Ein anderes Programm schreibt gerade in die Datei: Vielleicht läuft ein " \
  "Update."
#define DE_UNKNOWN_MACHINE "eine unbekannte Maschine (ELF-Maschine %1)"
#define DE_STOPPED_AT_START "„%1“ wurde gleich nach dem Start beendet (%2): "
#define DE_REASON_WINDOWS_LINE_ENDINGS                                  \
  "Es ist ein Skript mit Windows-Zeilenenden, das das System so nicht " \
  "ausführen kann. Es muss mit Unix-Zeilenenden gespeichert werden."
#define DE_REASON_LIBRARY_MISSING "Die benötigte Bibliothek „%1“ ist nicht installiert."
#define DE_REASON_LIBRARIES_MISSING "Die benötigten Bibliotheken %1 sind nicht installiert."
#define DE_REASON_COMMAND_OR_LIBRARY_MISSING                           \
  "Ein benötigter Befehl oder eine benötigte Bibliothek fehlt. Die " \
  "Einzelheiten stehen in der Standardfehlerausgabe."
#define DE_REASON_MAY_NOT_RUN "Ein Programm, das es startet, darf nicht ausgeführt werden."
#define DE_REASON_PROCESSOR "Es benötigt Prozessorbefehle, die dieser Computer nicht hat."
#define DE_REASON_CRASHED                                               \
  "Es ist abgestürzt. Seine Dateien sind vielleicht beschädigt oder " \
  "unvollständig."
#define DE_ENDED_EARLY "„%1“ wurde innerhalb von %2 Sekunden nach dem Start beendet (%3)."
#define DE_ENDED_EARLY_ONE_SECOND "„%1“ wurde innerhalb einer Sekunde nach dem Start beendet (%2)."
#define DE_LIBRARY_NAME "„%1“"
#define DE_NAME_SEPARATOR ", "

#define DE_REASON_DLL_NOT_FOUND "Eine benötigte DLL wurde nicht gefunden."
#define DE_INSTALL_RUNTIME " Starten Sie das Spiel erneut, nachdem Sie %1 installiert haben."
#define DE_MEDIA_FEATURE_PACK                                                             \
  "das Media Feature Pack (fehlt in den N-Editionen von Windows; Einstellungen > Apps > " \
  "Optionale Features)"
#define DE_REASON_DLL_WRONG_MACHINE "Die DLL „%1“ ist für %2 gebaut, das Spiel aber für %3."
#define DE_REASON_BAD_IMAGE \
  "Eine seiner DLLs ist beschädigt oder für eine andere Art von Computer gebaut."
#define DE_REASON_DLL_TOO_OLD \
  "Die DLL „%1“ ist zu alt für das Spiel; ihr fehlt eine Funktion, die das Spiel verwendet."
#define DE_REASON_ENTRY_POINT \
  "Eine seiner DLLs ist zu alt für das Spiel; ihr fehlt eine Funktion, die das Spiel verwendet."

#define DE_REASON_VERSION_MISSING                                                                    \
  "Es benötigt ein neueres System. Der Bibliothek „%1“ hier fehlt die Version %2, für die es " \
  "gebaut wurde."

#define DE_MORE_NAMES " und %1 weitere"
#define DE_LOG_DETAILS "Details: %1"
#define DE_LOADER_NOT_EXECUTABLE "%1 benötigt den Loader „%2“, der nicht ausgeführt werden darf."
#define DE_LAST_NAME_SEPARATOR " und "
#define DE_ADVICE_ELEVATION                                                                          \
  "Das Spiel möchte als Administrator ausgeführt werden: Starten Sie es erneut, und erlauben Sie " \
  "es, wenn Windows nachfragt."
#define DE_ADVICE_QUARANTINE                                                                           \
  "Ihr Sicherheitsprogramm hat die Datei des Spiels blockiert: Stellen Sie sie aus der "               \
  "Quarantäne wieder her oder fügen Sie eine Ausnahme hinzu, und überprüfen Sie dann die Dateien " \
  "des Spiels in Ihrem Store."
#define DE_ADVICE_APP_CONTROL                                                                     \
  "Die App-Steuerung von Windows (etwa die intelligente App-Steuerung) hat das Spiel blockiert: " \
  "Die Signatur des Studios fehlt oder ist noch nicht vertrauenswürdig."
#define DE_ADVICE_ADMIN_POLICY                                                               \
  "Eine Richtlinie des Administrators dieses Computers blockiert das Spiel; bitten Sie den " \
  "Administrator, es zuzulassen."
#define DE_ADVICE_ACCESS_DENIED                                                                    \
  "Vielleicht blockiert Ihr Sicherheitsprogramm die Datei des Spiels, oder Ihrem Konto fehlt die " \
  "Berechtigung, es auszuführen."
#define DE_ADVICE_PATH_TOO_LONG                                                                  \
  "Der Pfad des Spiels ist zu lang für Windows: Verschieben Sie das Spiel in einen Ordner mit " \
  "kürzerem Pfad (etwa C:\\Games), und starten Sie es dann erneut."
