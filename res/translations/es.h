/* Spanish: the launcher's own texts, as translations/en.h
 * describes them. */
#define ES_START_FAILURE "No se pudo iniciar «%1» desde la carpeta «%2». "
#define ES_START_FAILURE_UNKNOWN_FOLDER "No se pudo iniciar «%1» desde una carpeta desconocida. "
#define ES_STARTS_ITSELF                                                         \
  "El comando apunta al propio lanzador («%1»), que solo se iniciaría a sí " \
  "mismo una y otra vez."
#define ES_ERROR_2 "El sistema no puede encontrar el archivo especificado."
#define ES_ERROR_3 "El sistema no puede encontrar la ruta especificada."
#define ES_ERROR_5 "Acceso denegado."
#define ES_ERROR_8                                                         \
  "No hay suficientes recursos de memoria disponibles para procesar este " \
  "comando."
#define ES_ERROR_32                                                          \
  "El proceso no tiene acceso al archivo porque está siendo utilizado por " \
  "otro proceso."
#define ES_ERROR_87 "El parámetro no es correcto."
#define ES_ERROR_193 "El archivo «%1» no es un programa que este sistema pueda ejecutar."
#define ES_ERROR_206 "El nombre del archivo o la extensión es demasiado largo."
#define ES_THE_FILE_NAMED "El archivo «%1»"
#define ES_THE_FILE "El archivo"
#define ES_THE_INTERPRETER "El intérprete «%1»"
#define ES_SCRIPT_WINDOWS_LINE_ENDINGS                                        \
  "%1 es un script guardado con finales de línea de Windows: el sistema "    \
  "busca su intérprete «%2» con un retorno de carro al final del nombre. " \
  "Debe guardarse con finales de línea de Unix."
#define ES_INTERPRETER_NOT_INSTALLED \
  "%1 es un script para el intérprete «%2», que no está instalado."
#define ES_SCRIPT_FOR_INTERPRETER "%1 es un script para el intérprete «%2»."
#define ES_LOADER_NOT_INSTALLED                                              \
  "%1 es un programa para %2 que necesita el cargador «%3», que no está " \
  "instalado."
#define ES_IS_A_FOLDER "%1 es una carpeta, no un programa."
#define ES_IS_A_NAMED_PIPE "%1 es una tubería con nombre, no un programa."
#define ES_IS_A_DEVICE "%1 es un dispositivo, no un programa."
#define ES_IS_A_SOCKET "%1 es un socket, no un programa."
#define ES_ON_NOEXEC                                                        \
  "%1 está en un sistema de archivos montado con «noexec», donde no se " \
  "puede ejecutar ningún programa."
#define ES_NOT_EXECUTABLE "%1 no tiene permiso para ejecutarse (no está marcado como ejecutable)."
#define ES_EMPTY_FILE "%1 está vacío."
#define ES_WINDOWS_PROGRAM                                       \
  "%1 es un programa de Windows; en Linux necesita una capa de " \
  "compatibilidad como Wine o Proton."
#define ES_BYTE_ORDER_MARK                                                     \
  "%1 es un script que empieza con una marca de orden de bytes (guardado "     \
  "como «UTF-8 con BOM»), así que el sistema no ve su línea «#!». Debe " \
  "guardarse sin ella."
#define ES_OTHER_MACHINE "%1 es un programa para %2; este equipo ejecuta programas para %3."
#define ES_CANNOT_LOAD                                                     \
  "%1 es un programa para %2 que el sistema no puede cargar; puede estar " \
  "dañado o incompleto."
#define ES_NAME_IS_A_FOLDER_NAMED "El nombre «%1» pertenece a una carpeta, no a un programa."
#define ES_NAME_IS_A_FOLDER "El nombre pertenece a una carpeta, no a un programa."
#define ES_BEING_WRITTEN                                            \
  "Otro programa está escribiendo el archivo: puede que haya una " \
  "actualización en curso."
#define ES_UNKNOWN_MACHINE "una máquina desconocida (máquina ELF %1)"
#define ES_STOPPED_AT_START "«%1» se detuvo nada más iniciarse (%2): "
#define ES_REASON_WINDOWS_LINE_ENDINGS                                      \
  "es un script guardado con finales de línea de Windows, que el sistema " \
  "no puede ejecutar tal cual. Debe guardarse con finales de línea de Unix."
#define ES_REASON_LIBRARY_MISSING "la biblioteca «%1» que necesita no está instalada."
#define ES_REASON_LIBRARIES_MISSING "las bibliotecas %1 que necesita no están instaladas."
#define ES_REASON_COMMAND_OR_LIBRARY_MISSING                                \
  "falta un comando o una biblioteca que necesita. Los detalles están en " \
  "la salida de error estándar."
#define ES_REASON_MAY_NOT_RUN "no se permite ejecutar un programa que inicia."
#define ES_REASON_PROCESSOR "necesita instrucciones de procesador que este equipo no tiene."
#define ES_REASON_CRASHED \
  "se cerró inesperadamente. Sus archivos pueden estar dañados o incompletos."
#define ES_ENDED_EARLY "«%1» terminó en los %2 segundos siguientes a su inicio (%3)."
#define ES_ENDED_EARLY_ONE_SECOND "«%1» terminó en el primer segundo tras su inicio (%2)."
#define ES_LIBRARY_NAME "«%1»"
#define ES_NAME_SEPARATOR ", "

#define ES_REASON_DLL_NOT_FOUND "no se encontró una DLL que necesita."
#define ES_INSTALL_RUNTIME " Instale %1 antes de volver a iniciar el juego."
#define ES_MEDIA_FEATURE_PACK                                                           \
  "el Media Feature Pack (no incluido en las ediciones N de Windows; Configuración > " \
  "Aplicaciones > Características opcionales)"
#define ES_REASON_DLL_WRONG_MACHINE \
  "la DLL «%1» está compilada para %2, pero el juego está compilado para %3."
#define ES_REASON_BAD_IMAGE "una de sus DLL está dañada o compilada para otro tipo de equipo."
#define ES_REASON_DLL_TOO_OLD \
  "la DLL «%1» es demasiado antigua para el juego; le falta una función que el juego usa."
#define ES_REASON_ENTRY_POINT \
  "una de sus DLL es demasiado antigua para el juego; le falta una función que el juego usa."

#define ES_REASON_VERSION_MISSING                                                                      \
  "necesita un sistema más reciente. A la biblioteca «%1» de este sistema le falta la versión %2 " \
  "para la que se compiló."

#define ES_MORE_NAMES " y %1 más"
#define ES_LOG_DETAILS "Detalles: %1"
#define ES_LOADER_NOT_EXECUTABLE \
  "%1 necesita el cargador «%2», que no tiene permiso para ejecutarse."
#define ES_LAST_NAME_SEPARATOR " y "
#define ES_ADVICE_ELEVATION                                                                         \
  "El juego pide ejecutarse como administrador: vuelva a iniciarlo y permítalo cuando Windows lo " \
  "pregunte."
#define ES_ADVICE_QUARANTINE                                                                       \
  "Su programa de seguridad bloqueó el archivo del juego: restáurelo de la cuarentena o añada " \
  "una exclusión y, después, verifique los archivos del juego en su tienda."
#define ES_ADVICE_APP_CONTROL                                                                     \
  "El control de aplicaciones de Windows (como Control inteligente de aplicaciones) bloqueó el " \
  "juego: falta la firma del estudio o todavía no es de confianza."
#define ES_ADVICE_ADMIN_POLICY                                                                     \
  "Una directiva del administrador de este equipo bloquea el juego; pida al administrador que lo " \
  "permita."
#define ES_ADVICE_ACCESS_DENIED                                                                  \
  "Puede que su programa de seguridad esté bloqueando el archivo del juego o que su cuenta no " \
  "tenga permiso para ejecutarlo."
#define ES_ADVICE_PATH_TOO_LONG                                                                   \
  "La ruta del juego es demasiado larga para Windows: mueva el juego a una carpeta con una ruta " \
  "más corta (por ejemplo, C:\\Games) y vuelva a iniciarlo."
