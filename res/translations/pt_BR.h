/* Brazilian Portuguese: the launcher's own texts, as translations/en.h
 * describes them. */
#define TRANSLATION_LANGUAGE "pt_BR"
#define TEXT_START_FAILURE "Não foi possível iniciar “%1” a partir da pasta “%2”. "
#define TEXT_START_FAILURE_UNKNOWN_FOLDER \
  "Não foi possível iniciar “%1” a partir de uma pasta desconhecida. "
#define TEXT_STARTS_ITSELF                                                        \
  "O comando aponta para o próprio inicializador (“%1”), que só iniciaria " \
  "a si mesmo sem parar."
#define TEXT_ERROR_2 "O sistema não pode encontrar o arquivo especificado."
#define TEXT_ERROR_3 "O sistema não pode encontrar o caminho especificado."
#define TEXT_ERROR_5 "Acesso negado."
#define TEXT_ERROR_8                                                            \
  "Não há recursos de memória suficientes disponíveis para processar este " \
  "comando."
#define TEXT_ERROR_32                                                        \
  "O processo não pode acessar o arquivo porque ele está sendo usado por " \
  "outro processo."
#define TEXT_ERROR_87 "O parâmetro está incorreto."
#define TEXT_ERROR_193 "%1 não é um programa que este sistema possa executar."
#define TEXT_ERROR_206 "O nome do arquivo ou a extensão é muito grande."
#define TEXT_ERROR_LAUNCHER_ITSELF                                          \
  "%1 é o próprio inicializador, que só iniciaria a si mesmo sem parar " \
  "(error LAUNCHER_ITSELF)"
#define TEXT_THE_FILE_NAMED "O arquivo “%1”"
#define TEXT_THE_FILE "O arquivo"
#define TEXT_THE_INTERPRETER "O interpretador “%1”"
#define TEXT_SCRIPT_WINDOWS_LINE_ENDINGS                                       \
  "%1 é um script salvo com finais de linha do Windows: o sistema procura "   \
  "o interpretador “%2” com um retorno de carro no fim do nome. Ele deve " \
  "ser salvo com finais de linha do Unix."
#define TEXT_INTERPRETER_NOT_INSTALLED \
  "%1 é um script para o interpretador “%2”, que não está instalado."
#define TEXT_SCRIPT_FOR_INTERPRETER "%1 é um script para o interpretador “%2”."
#define TEXT_LOADER_NOT_INSTALLED                                                 \
  "%1 é um programa para %2 que precisa do carregador “%3”, que não está " \
  "instalado."
#define TEXT_IS_A_FOLDER "%1 é uma pasta, não um programa."
#define TEXT_IS_A_NAMED_PIPE "%1 é um pipe nomeado, não um programa."
#define TEXT_IS_A_DEVICE "%1 é um dispositivo, não um programa."
#define TEXT_IS_A_SOCKET "%1 é um socket, não um programa."
#define TEXT_ON_NOEXEC                                                        \
  "%1 está em um sistema de arquivos montado com “noexec”, onde nenhum " \
  "programa pode ser executado."
#define TEXT_NOT_EXECUTABLE                                             \
  "%1 não tem permissão para ser executado (não está marcado como " \
  "executável)."
#define TEXT_EMPTY_FILE "%1 está vazio."
#define TEXT_WINDOWS_PROGRAM                                             \
  "%1 é um programa do Windows; no Linux ele precisa de uma camada de " \
  "compatibilidade como Wine ou Proton."
#define TEXT_BYTE_ORDER_MARK                                                          \
  "%1 é um script que começa com uma marca de ordem de bytes (salvo como "          \
  "“UTF-8 com BOM”), por isso o sistema não vê a linha “#!”. Ele deve ser " \
  "salvo sem ela."
#define TEXT_OTHER_MACHINE "%1 é um programa para %2; este computador executa programas para %3."
#define TEXT_CANNOT_LOAD                                                      \
  "%1 é um programa para %2 que o sistema não consegue carregar; ele pode " \
  "estar danificado ou incompleto."
#define TEXT_NAME_IS_A_FOLDER_NAMED "O nome “%1” pertence a uma pasta, não a um programa."
#define TEXT_NAME_IS_A_FOLDER "O nome pertence a uma pasta, não a um programa."
#define TEXT_BEING_WRITTEN                                                    \
  "Outro programa está gravando o arquivo: talvez uma atualização esteja " \
  "em andamento."
#define TEXT_UNKNOWN_MACHINE "uma máquina desconhecida (máquina ELF %1)"
#define TEXT_STOPPED_AT_START "“%1” foi encerrado logo ao iniciar (%2): "
#define TEXT_REASON_WINDOWS_LINE_ENDINGS                                   \
  "é um script salvo com finais de linha do Windows, que o sistema não " \
  "consegue executar assim. Ele deve ser salvo com finais de linha do Unix."
#define TEXT_REASON_LIBRARY_MISSING "a biblioteca “%1” de que ele precisa não está instalada."
#define TEXT_REASON_LIBRARIES_MISSING "as bibliotecas %1 de que ele precisa não estão instaladas."
#define TEXT_REASON_COMMAND_OR_LIBRARY_MISSING                          \
  "falta um comando ou uma biblioteca de que ele precisa. Os detalhes " \
  "estão na saída de erro padrão."
#define TEXT_REASON_MAY_NOT_RUN "um programa que ele inicia não pode ser executado."
#define TEXT_REASON_PROCESSOR \
  "ele precisa de instruções de processador que este computador não tem."
#define TEXT_REASON_CRASHED "ele fechou inesperadamente. Os arquivos dele podem estar danificados ou incompletos."
#define TEXT_ENDED_EARLY "“%1” terminou em até %2 segundos após iniciar (%3)."
#define TEXT_LIBRARY_NAME "“%1”"
#define TEXT_NAME_SEPARATOR ", "

#define TEXT_REASON_DLL_NOT_FOUND "uma DLL de que ele precisa não foi encontrada."
#define TEXT_INSTALL_RUNTIME " Instale %1 antes de iniciar o jogo novamente."
#define TEXT_REASON_DLL_WRONG_MACHINE \
  "a DLL “%1” foi compilada para %2, mas o jogo foi compilado para %3."
#define TEXT_REASON_BAD_IMAGE \
  "uma das DLLs dele está danificada ou foi compilada para outro tipo de computador."
#define TEXT_REASON_DLL_TOO_OLD \
  "a DLL “%1” é antiga demais para o jogo; falta nela uma função que o jogo usa."
#define TEXT_REASON_ENTRY_POINT \
  "uma das DLLs dele é antiga demais para o jogo; falta nela uma função que o jogo usa."

#define TEXT_REASON_VERSION_MISSING                                                                      \
  "ele precisa de um sistema mais novo. A biblioteca “%1” deste sistema não tem a versão %2 para " \
  "a qual ele foi compilado."

#define TEXT_MORE_NAMES " e mais %1"
#define TEXT_LOG_DETAILS "Detalhes: %1"
#define TEXT_LOADER_NOT_EXECUTABLE "%1 precisa do carregador “%2”, que não tem permissão para ser executado."
#define TEXT_LAST_NAME_SEPARATOR " e "
#define TEXT_ADVICE_ELEVATION "O jogo pede para ser executado como administrador: inicie-o novamente e permita quando o Windows perguntar."
#define TEXT_ADVICE_QUARANTINE "Seu programa de segurança bloqueou o arquivo do jogo: restaure-o da quarentena ou adicione uma exclusão e depois verifique os arquivos do jogo na sua loja."
#define TEXT_ADVICE_APP_CONTROL "O controle de aplicativos do Windows (como o Controle Inteligente de Aplicativos) bloqueou o jogo: a assinatura do estúdio está ausente ou ainda não é confiável."
#define TEXT_ADVICE_ADMIN_POLICY "Uma política definida pelo administrador deste computador bloqueia o jogo; peça ao administrador que o permita."
#define TEXT_ADVICE_ACCESS_DENIED "Talvez seu programa de segurança esteja bloqueando o arquivo do jogo, ou sua conta não tenha permissão para executá-lo."
