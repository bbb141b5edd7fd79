/* Brazilian Portuguese: the launcher's own texts, as translations/en.h
 * describes them. */
#define PT_BR_START_FAILURE "Não foi possível iniciar “%1” a partir da pasta “%2”. "
#define PT_BR_START_FAILURE_UNKNOWN_FOLDER \
  "Não foi possível iniciar “%1” a partir de uma pasta desconhecida. "
#define PT_BR_STARTS_ITSELF                                                       \
  "O comando aponta para o próprio inicializador (“%1”), que só iniciaria " \
  "a si mesmo sem parar."
#define PT_BR_ERROR_2 "O sistema não pode encontrar o arquivo especificado."
#define PT_BR_ERROR_3 "O sistema não pode encontrar o caminho especificado."
#define PT_BR_ERROR_5 "Acesso negado."
#define PT_BR_ERROR_8                                                           \
  "Não há recursos de memória suficientes disponíveis para processar este " \
  "comando."
#define PT_BR_ERROR_32                                                       \
  "O processo não pode acessar o arquivo porque ele está sendo usado por " \
  "outro processo."
#define PT_BR_ERROR_87 "O parâmetro está incorreto."
#define PT_BR_ERROR_193 "O arquivo “%1” não é um programa que este sistema possa executar."
#define PT_BR_ERROR_206 "O nome do arquivo ou a extensão é muito grande."
#define PT_BR_THE_FILE_NAMED "O arquivo “%1”"
#define PT_BR_THE_FILE "O arquivo"
#define PT_BR_THE_INTERPRETER "O interpretador “%1”"
#define PT_BR_SCRIPT_WINDOWS_LINE_ENDINGS                                      \
  "%1 é um script salvo com finais de linha do Windows: o sistema procura "   \
  "o interpretador “%2” com um retorno de carro no fim do nome. Ele deve " \
  "ser salvo com finais de linha do Unix."
#define PT_BR_INTERPRETER_NOT_INSTALLED \
  "%1 é um script para o interpretador “%2”, que não está instalado."
#define PT_BR_SCRIPT_FOR_INTERPRETER "%1 é um script para o interpretador “%2”."
#define PT_BR_LOADER_NOT_INSTALLED                                                \
  "%1 é um programa para %2 que precisa do carregador “%3”, que não está " \
  "instalado."
#define PT_BR_IS_A_FOLDER "%1 é uma pasta, não um programa."
#define PT_BR_IS_A_NAMED_PIPE "%1 é um pipe nomeado, não um programa."
#define PT_BR_IS_A_DEVICE "%1 é um dispositivo, não um programa."
#define PT_BR_IS_A_SOCKET "%1 é um socket, não um programa."
#define PT_BR_ON_NOEXEC                                                       \
  "%1 está em um sistema de arquivos montado com “noexec”, onde nenhum " \
  "programa pode ser executado."
#define PT_BR_NOT_EXECUTABLE                                            \
  "%1 não tem permissão para ser executado (não está marcado como " \
  "executável)."
#define PT_BR_EMPTY_FILE "%1 está vazio."
#define PT_BR_WINDOWS_PROGRAM                                            \
  "%1 é um programa do Windows; no Linux ele precisa de uma camada de " \
  "compatibilidade como Wine ou Proton."
#define PT_BR_BYTE_ORDER_MARK                                                         \
  "%1 é um script que começa com uma marca de ordem de bytes (salvo como "          \
  "“UTF-8 com BOM”), por isso o sistema não vê a linha “#!”. Ele deve ser " \
  "salvo sem ela."
#define PT_BR_OTHER_MACHINE "%1 é um programa para %2; este computador executa programas para %3."
#define PT_BR_CANNOT_LOAD                                                     \
  "%1 é um programa para %2 que o sistema não consegue carregar; ele pode " \
  "estar danificado ou incompleto."
#define PT_BR_NAME_IS_A_FOLDER_NAMED "O nome “%1” pertence a uma pasta, não a um programa."
#define PT_BR_NAME_IS_A_FOLDER "O nome pertence a uma pasta, não a um programa."
#define PT_BR_BEING_WRITTEN                                                   \
  "Outro programa está gravando o arquivo: talvez uma atualização esteja " \
  "em andamento."
#define PT_BR_UNKNOWN_MACHINE "uma máquina desconhecida (máquina ELF %1)"
#define PT_BR_STOPPED_AT_START "“%1” foi encerrado logo ao iniciar (%2): "
#define PT_BR_REASON_WINDOWS_LINE_ENDINGS                                  \
  "é um script salvo com finais de linha do Windows, que o sistema não " \
  "consegue executar assim. Ele deve ser salvo com finais de linha do Unix."
#define PT_BR_REASON_LIBRARY_MISSING "a biblioteca “%1” de que ele precisa não está instalada."
#define PT_BR_REASON_LIBRARIES_MISSING "as bibliotecas %1 de que ele precisa não estão instaladas."
#define PT_BR_REASON_COMMAND_OR_LIBRARY_MISSING                         \
  "falta um comando ou uma biblioteca de que ele precisa. Os detalhes " \
  "estão na saída de erro padrão."
#define PT_BR_REASON_MAY_NOT_RUN "um programa que ele inicia não pode ser executado."
#define PT_BR_REASON_PROCESSOR \
  "ele precisa de instruções de processador que este computador não tem."
#define PT_BR_REASON_CRASHED \
  "ele fechou inesperadamente. Os arquivos dele podem estar danificados ou incompletos."
#define PT_BR_ENDED_EARLY "“%1” terminou em até %2 segundos após iniciar (%3)."
#define PT_BR_ENDED_EARLY_ONE_SECOND "“%1” terminou em até um segundo após iniciar (%2)."
#define PT_BR_LIBRARY_NAME "“%1”"
#define PT_BR_NAME_SEPARATOR ", "

#define PT_BR_REASON_DLL_NOT_FOUND "uma DLL de que ele precisa não foi encontrada."
#define PT_BR_INSTALL_RUNTIME " Instale %1 antes de iniciar o jogo novamente."
#define PT_BR_MEDIA_FEATURE_PACK                                                               \
  "o Media Feature Pack (ausente nas edições N do Windows; Configurações > Aplicativos > " \
  "Recursos opcionais)"
#define PT_BR_REASON_DLL_WRONG_MACHINE \
  "a DLL “%1” foi compilada para %2, mas o jogo foi compilado para %3."
#define PT_BR_REASON_BAD_IMAGE \
  "uma das DLLs dele está danificada ou foi compilada para outro tipo de computador."
#define PT_BR_REASON_DLL_TOO_OLD \
  "a DLL “%1” é antiga demais para o jogo; falta nela uma função que o jogo usa."
#define PT_BR_REASON_ENTRY_POINT \
  "uma das DLLs dele é antiga demais para o jogo; falta nela uma função que o jogo usa."

#define PT_BR_REASON_VERSION_MISSING                                                                     \
  "ele precisa de um sistema mais novo. A biblioteca “%1” deste sistema não tem a versão %2 para " \
  "a qual ele foi compilado."

#define PT_BR_MORE_NAMES " e mais %1"
#define PT_BR_LOG_DETAILS "Detalhes: %1"
#define PT_BR_LOADER_NOT_EXECUTABLE \
  "%1 precisa do carregador “%2”, que não tem permissão para ser executado."
#define PT_BR_LAST_NAME_SEPARATOR " e "
#define PT_BR_ADVICE_ELEVATION                                                                \
  "O jogo pede para ser executado como administrador: inicie-o novamente e permita quando o " \
  "Windows perguntar."
#define PT_BR_ADVICE_QUARANTINE                                                                  \
  "Seu programa de segurança bloqueou o arquivo do jogo: restaure-o da quarentena ou adicione " \
  "uma exclusão e depois verifique os arquivos do jogo na sua loja."
#define PT_BR_ADVICE_APP_CONTROL                                                                  \
  "O controle de aplicativos do Windows (como o Controle Inteligente de Aplicativos) bloqueou o " \
  "jogo: a assinatura do estúdio está ausente ou ainda não é confiável."
#define PT_BR_ADVICE_ADMIN_POLICY                                                         \
  "Uma política definida pelo administrador deste computador bloqueia o jogo; peça ao " \
  "administrador que o permita."
#define PT_BR_ADVICE_ACCESS_DENIED                                                                  \
  "Talvez seu programa de segurança esteja bloqueando o arquivo do jogo, ou sua conta não tenha " \
  "permissão para executá-lo."
#define PT_BR_ADVICE_PATH_TOO_LONG                                                               \
  "O caminho do jogo é longo demais para o Windows: mova o jogo para uma pasta com um caminho " \
  "mais curto (por exemplo, C:\\Games) e inicie-o novamente."
