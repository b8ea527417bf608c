<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Calculator Version %1</source>
        <translation>Calculadora, versão %1</translation>
    </message>
    <message>
        <source>© 2026 The Quorvel developers</source>
        <translation>© 2026 A equipa do Quorvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Calculator</source>
        <translation>Acerca da Calculadora</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>O sistema operativo não tem memória
ou recursos suficientes.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>O ficheiro especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>O caminho especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>O sistema operativo negou o acesso
ao ficheiro especificado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Não havia memória suficiente para concluir a operação.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>O ficheiro .EXE é inválido
(não é um .EXE Win32 ou há um erro na imagem .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Ocorreu uma violação de partilha.</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>A associação do nome de ficheiro
está incompleta ou é inválida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Não foi possível concluir a transação DDE
porque o pedido excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A transação DDE falhou.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Não foi possível concluir a transação DDE
porque estavam a ser processadas
outras transações DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Não existe nenhuma aplicação associada
à extensão de nome de ficheiro indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A biblioteca de ligação dinâmica especificada não foi encontrada.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:</source>
        <translation>Não foi possível abrir a ligação:</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ocorreu um erro desconhecido (%1).</translation>
    </message>
</context>
<context>
    <name>CQuorvelDlg</name>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Copy the result to the clipboard after calculating</source>
        <translation>Copiar o resultado para a área de transferência após calcular</translation>
    </message>
    <message>
        <source>Show the results of other formats</source>
        <translation>Mostrar o resultado noutros formatos</translation>
    </message>
    <message>
        <source>Results in other formats:</source>
        <translation>Noutros formatos:</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>&amp;Clear History</source>
        <translation>&amp;Limpar histórico</translation>
    </message>
    <message>
        <source>Integer &amp;Width (%1 bits)...</source>
        <translation>&amp;Tamanho dos inteiros (%1 bits)...</translation>
    </message>
    <message>
        <source>Remove every expression from the history?</source>
        <translation>Remover todas as expressões do histórico?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>整数位数</source>
        <translation>Tamanho dos inteiros</translation>
    </message>
    <message>
        <source>32位</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>64位</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>设置整数位数</source>
        <translation>Definir o tamanho dos inteiros</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Obtaining the latest version, please wait...</source>
        <translation>A verificar a versão mais recente, aguarde...</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Connection timed out! Please check your network connection and try again.</source>
        <translation>Não foi possível contactar o servidor. Verifique a ligação à rede e tente novamente.</translation>
    </message>
    <message>
        <source>The current program is the latest version, no update!</source>
        <translation>Já tem a versão mais recente.</translation>
    </message>
    <message>
        <source>There is a new version, would you like to check it out now?</source>
        <translation>Há uma nova versão. Pretende vê-la agora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <source>Expression Error</source>
        <translation>Erro na expressão</translation>
    </message>
    <message>
        <source>缺少&apos;)&apos;</source>
        <translation>Falta «)»</translation>
    </message>
    <message>
        <source>Not Enough Memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Please enter an expression, such as: 3.14*(1+3)</source>
        <translation>Introduza uma expressão, por exemplo: 3.14*(1+3)</translation>
    </message>
    <message>
        <source>Divide By Zero Error</source>
        <translation>Erro: divisão por zero</translation>
    </message>
    <message>
        <source>Modulo By Zero Error </source>
        <translation>Erro: resto da divisão por zero</translation>
    </message>
    <message>
        <source>Unknown Identifier: %1</source>
        <translation>Identificador desconhecido: %1</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>&amp;Acerca da Calculadora...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>&amp;Procurar atualizações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>A&amp;juda</translation>
    </message>
</context>
<context>
    <name>OtherFormats</name>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexa</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binário</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caracteres</translation>
    </message>
</context>
<context>
    <name>UpdateModule</name>
    <message>
        <source>The update check cannot start: its module %1 could not be loaded.</source>
        <translation>Não é possível iniciar a procura de atualizações: não foi possível carregar o módulo %1.</translation>
    </message>
    <message>
        <source>The update check could not run its dialog.</source>
        <translation>Não foi possível abrir a janela de procura de atualizações.</translation>
    </message>
    <message>
        <source>not an update module of this version of Quorvel (no %1)</source>
        <translation>não é um módulo de atualização desta versão do Quorvel (falta %1)</translation>
    </message>
    <message>
        <source>cannot be loaded</source>
        <translation>não pode ser carregado</translation>
    </message>
</context>
</TS>
