/* French: the launcher's own texts, as translations/en.h
 * describes them. */
#define FR_START_FAILURE "Impossible de lancer « %1 » depuis le dossier « %2 ». "
#define FR_START_FAILURE_UNKNOWN_FOLDER "Impossible de lancer « %1 » depuis un dossier inconnu. "
#define FR_STARTS_ITSELF                                                          \
  "La commande désigne le lanceur lui-même (« %1 »), qui ne ferait que se " \
  "relancer encore et encore."
#define FR_ERROR_2 "Le fichier spécifié est introuvable."
#define FR_ERROR_3 "Le chemin d’accès spécifié est introuvable."
#define FR_ERROR_5 "Accès refusé."
#define FR_ERROR_8                                                       \
  "Les ressources mémoire disponibles sont insuffisantes pour traiter " \
  "cette commande."
#define FR_ERROR_32                                                           \
  "Le processus ne peut pas accéder au fichier car ce fichier est utilisé " \
  "par un autre processus."
#define FR_ERROR_87 "Paramètre incorrect."
#define FR_ERROR_193 "Le fichier « %1 » n’est pas un programme que ce système puisse exécuter."
#define FR_ERROR_206 "Le nom de fichier ou l’extension est trop long."
#define FR_THE_FILE_NAMED "Le fichier « %1 »"
#define FR_THE_FILE "Le fichier"
#define FR_THE_INTERPRETER "L’interpréteur « %1 »"
#define FR_SCRIPT_WINDOWS_LINE_ENDINGS                                             \
  "%1 est un script enregistré avec des fins de ligne Windows : le système "    \
  "cherche son interpréteur « %2 » avec un retour chariot à la fin du nom. " \
  "Il doit être enregistré avec des fins de ligne Unix."
#define FR_INTERPRETER_NOT_INSTALLED \
  "%1 est un script pour l’interpréteur « %2 », qui n’est pas installé."
#define FR_SCRIPT_FOR_INTERPRETER "%1 est un script pour l’interpréteur « %2 »."
#define FR_LOADER_NOT_INSTALLED                                                   \
  "%1 est un programme pour %2 qui a besoin du chargeur « %3 », qui n’est " \
  "pas installé."
#define FR_IS_A_FOLDER "%1 est un dossier, pas un programme."
#define FR_IS_A_NAMED_PIPE "%1 est un tube nommé, pas un programme."
#define FR_IS_A_DEVICE "%1 est un périphérique, pas un programme."
#define FR_IS_A_SOCKET "%1 est un socket, pas un programme."
#define FR_ON_NOEXEC                                                                \
  "%1 se trouve sur un système de fichiers monté avec « noexec », où aucun " \
  "programme ne peut s’exécuter."
#define FR_NOT_EXECUTABLE                                                         \
  "%1 n’a pas la permission d’être exécuté (il n’est pas marqué comme " \
  "exécutable)."
#define FR_EMPTY_FILE "%1 est vide."
#define FR_WINDOWS_PROGRAM                                                \
  "%1 est un programme Windows ; sous Linux, il lui faut une couche de " \
  "compatibilité comme Wine ou Proton."
#define FR_BYTE_ORDER_MARK                                                        \
  "%1 est un script qui commence par une marque d’ordre des octets "            \
  "(enregistré en « UTF-8 avec BOM »), si bien que le système ne voit pas " \
  "sa ligne « #! ». Il doit être enregistré sans."
#define FR_OTHER_MACHINE                                                   \
  "%1 est un programme pour %2 ; cet ordinateur exécute des programmes " \
  "pour %3."
#define FR_CANNOT_LOAD                                                         \
  "%1 est un programme pour %2 que le système ne peut pas charger ; il est " \
  "peut-être endommagé ou incomplet."
#define FR_NAME_IS_A_FOLDER_NAMED "Le nom « %1 » appartient à un dossier, pas à un programme."
#define FR_NAME_IS_A_FOLDER "Le nom appartient à un dossier, pas à un programme."
#define FR_BEING_WRITTEN                                                        \
  "Un autre programme est en train d’écrire le fichier : une mise à jour " \
  "est peut-être en cours."
#define FR_UNKNOWN_MACHINE "une machine inconnue (machine ELF %1)"
#define FR_STOPPED_AT_START "« %1 » s’est arrêté dès son démarrage (%2) : "
#define FR_REASON_WINDOWS_LINE_ENDINGS                                           \
  "c’est un script enregistré avec des fins de ligne Windows, que le "        \
  "système ne peut pas exécuter tel quel. Il doit être enregistré avec des " \
  "fins de ligne Unix."
#define FR_REASON_LIBRARY_MISSING "la bibliothèque « %1 » dont il a besoin n’est pas installée."
#define FR_REASON_LIBRARIES_MISSING "les bibliothèques %1 dont il a besoin ne sont pas installées."
#define FR_REASON_COMMAND_OR_LIBRARY_MISSING                             \
  "une commande ou une bibliothèque dont il a besoin est absente. Les " \
  "détails sont sur la sortie d’erreur standard."
#define FR_REASON_MAY_NOT_RUN "un programme qu’il lance ne peut pas être exécuté."
#define FR_REASON_PROCESSOR "il a besoin d’instructions de processeur que cet ordinateur n’a pas."
#define FR_REASON_CRASHED \
  "il s’est fermé de manière inattendue. Ses fichiers sont peut-être endommagés ou incomplets."
#define FR_ENDED_EARLY "« %1 » s’est arrêté dans les %2 secondes suivant son démarrage (%3)."
#define FR_ENDED_EARLY_ONE_SECOND "« %1 » s’est arrêté dans la seconde suivant son démarrage (%2)."
#define FR_LIBRARY_NAME "« %1 »"
#define FR_NAME_SEPARATOR ", "

#define FR_REASON_DLL_NOT_FOUND "une DLL dont il a besoin est introuvable."
#define FR_INSTALL_RUNTIME " Installez %1, puis relancez le jeu."
#define FR_MEDIA_FEATURE_PACK                                                               \
  "le Media Feature Pack, absent des éditions N de Windows (Paramètres > Applications > " \
  "Fonctionnalités facultatives)"
#define FR_REASON_DLL_WRONG_MACHINE \
  "la DLL « %1 » est compilée pour %2, mais le jeu est compilé pour %3."
#define FR_REASON_BAD_IMAGE \
  "l’une de ses DLL est endommagée ou compilée pour un autre type d’ordinateur."
#define FR_REASON_DLL_TOO_OLD \
  "la DLL « %1 » est trop ancienne pour le jeu ; il lui manque une fonction que le jeu utilise."
#define FR_REASON_ENTRY_POINT                                                                  \
  "l’une de ses DLL est trop ancienne pour le jeu ; il lui manque une fonction que le jeu " \
  "utilise."

#define FR_REASON_VERSION_MISSING                                                                              \
  "il a besoin d’un système plus récent. La bibliothèque « %1 » de ce système n’a pas la version " \
  "%2 pour laquelle il a été compilé."

#define FR_MORE_NAMES " et %1 autres"
#define FR_LOG_DETAILS "Détails : %1"
#define FR_LOADER_NOT_EXECUTABLE \
  "%1 a besoin du chargeur « %2 », qui n’a pas la permission d’être exécuté."
#define FR_LAST_NAME_SEPARATOR " et "
#define FR_ADVICE_ELEVATION                                                                             \
  "Le jeu demande à être exécuté en tant qu’administrateur : relancez-le et autorisez-le quand " \
  "Windows le demande."
#define FR_ADVICE_QUARANTINE                                                                         \
  "Votre programme de sécurité a bloqué le fichier du jeu : restaurez-le depuis la quarantaine " \
  "ou ajoutez une exclusion, puis vérifiez les fichiers du jeu dans votre boutique."
#define FR_ADVICE_APP_CONTROL                                                                     \
  "Le contrôle des applications de Windows (comme le Contrôle intelligent des applications) a " \
  "bloqué le jeu : la signature du studio manque ou n’est pas encore approuvée."
#define FR_ADVICE_ADMIN_POLICY                                                                     \
  "Une stratégie définie par l’administrateur de cet ordinateur bloque le jeu ; demandez à " \
  "l’administrateur de l’autoriser."
#define FR_ADVICE_ACCESS_DENIED                                                                      \
  "Votre programme de sécurité bloque peut-être le fichier du jeu, ou votre compte n’a pas la " \
  "permission de l’exécuter."
#define FR_ADVICE_PATH_TOO_LONG                                                                     \
  "Le chemin du jeu est trop long pour Windows : déplacez le jeu dans un dossier au chemin plus " \
  "court (par exemple C:\\Games), puis relancez-le."
