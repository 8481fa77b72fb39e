// Unicred do Brasil: return occurrences, remittance commands, instruction origins,
// settlement channels and the movement complement texts of its return layout.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/banks/unicred/BancoUnicredES.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TCodigoUnicredBR {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* descricao;
};

const TCodigoUnicredBR kOcorrenciasUnicredBR[] = {
    {1, toRetornoLiquidadoEmCartorio, "01-Título Protestado Pago em Cartório"},
    {2, toRetornoRegistroConfirmado, "02-Instrução Confirmada"},
    {3, toRetornoInstrucaoRejeitada, "03-Instrução Rejeitada"},
    {4, toRetornoSustadoJudicial, "04-Título protestado sustado judicialmente"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {7, toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor,
     "07-Título Liquidado em Cartório Com Cheque do Próprio Devedor"},
    {8, toRetornoProtestoSustadoDefinitivo, "08-Título Protestado Sustado Judicialmente em Definitivo"},
    {9, toRetornoLiquidadoTituloDescontado, "09-Liquidação de Título Descontado"},
    {10, toRetornoProtestado, "10-Protesto Solicitado"},
    {11, toRetornoProtestadoEmCartorio, "11-Protesto em Cartório"},
    {12, toRetornoSustacaoSolicitada, "12-Sustação Solicitada"},
    {13, toRetornoTituloDescontado, "13-Título Utilizado Como Garantia em Operação de Desconto"},
    {14, toRetornoTituloDescontavel, "14-Título Com Desistência de Garantia em Operação de Desconto"},
};

struct TTextoUnicredBR {
    const char* codigo;
    const char* texto;
};

const TTextoUnicredBR kComandosUnicredBR[] = {
    {"02", "02-Pedido de Baixa"},
    {"04", "04-Concessão de Abatimento"},
    {"05", "05-Cancelamento de Abatimento concedido"},
    {"06", "06-Alteração de vencimento"},
    {"09", "09-Pedido de protesto"},
    {"11", "11-Sustar protesto e manter em carteira"},
    {"22", "22-Alteração do seu número"},
    {"23", "23-Alteração de dados do pagador"},
    {"25", "25-Sustar protesto e baixar título"},
    {"26", "26-Protesto automático"},
    {"40", "40-Alteração de status desconto"},
};

struct TNumeroUnicredBR {
    int codigo;
    const char* texto;
};

const TNumeroUnicredBR kOrigensUnicredBR[] = {
    {0, "00 – Sem Tipo de Instrução Origem a informar"},
    {1, "01 - Remessa"},
    {2, "02 - Pedido de Baixa"},
    {4, "04 - Concessão de Abatimento"},
    {5, "05 - Cancelamento de Abatimento"},
    {6, "06 - Alteração de vencimento"},
    {8, "08 - Alteração de Seu Número"},
    {9, "09 – Protestar"},
    {10, "10 - Baixa por Decurso de Prazo – Solicitação CIP"},
    {11, "11 - Sustar Protesto e Manter em Carteira"},
    {25, "25 - Sustar Protesto e Baixar Título"},
    {26, "26 – Protesto automático"},
    {31, "31 - Alteração de outros dados (Alteração de dados do pagador)"},
    {40, "40 - Alteração de Carteira"},
};

const TNumeroUnicredBR kCanaisUnicredBR[] = {
    {0, "000 Sem informação relevante"},
    {161, "161 Internet Banking"},
    {162, "162 ATM"},
    {163, "163 Caixa"},
    {164, "164 Retaguarda"},
    {165, "165 Monitor de TED"},
    {166, "166 Compe"},
    {167, "167 DDA"},
    {168, "168 Banco Correspondente"},
    {190, "190 Lotérica"},
    {234, "234 Agendamento"},
    {268, "268 Mobile"},
    {308, "308 Cartório"},
    {333, "333 Pix"},
};

// The movement complements of the return layout, numbered ones first.
const TNumeroUnicredBR kComplementosNumeroUnicredBR[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04 - Código de Movimento não permitido para a carteira"},
    {5, "05 - Código de Movimento Inválido"},
    {6, "06 - Número de Inscrição do Beneficiário Inválido"},
    {7, "07 - Agência - Conta Inválida"},
    {8, "08 - Nosso Número Inválido"},
    {9, "09 - Nosso Número Duplicado"},
    {10, "10 - Carteira inválida"},
    {12, "12 - Tipo de Documento Inválido"},
    {15, "15 - Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16 - Data de Vencimento Inválida"},
    {17, "17 - Data de Vencimento Anterior à Data de Emissão"},
    {18, "18 - Vencimento fora do Prazo de Operação"},
    {20, "20 - Valor do Título Inválido"},
    {24, "24 - Data de Emissão Inválida"},
    {25, "25 - Data de Emissão Posterior à data de Entrega"},
    {26, "26 - Código de juros inválido"},
    {27, "27 – Valor de juros inválido"},
    {28, "28 – Código de Desconto inválido"},
    {29, "29 – Valor de Desconto inválido"},
    {30, "30 - Alteração de Dados Rejeitada"},
    {33, "33 - Valor de Abatimento Inválido"},
    {34, "34 - Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37 - Código para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {38, "38 - Prazo para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {39, "39 - Pedido de Protesto Não Permitido para o Título"},
    {40, "40 - Título com Ordem de Protesto Emitida"},
    {41, "41 - Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto ou Instrução de "
         "Protesto não confirmada pelo cartório"},
    {45, "45 - Nome do Pagador não informado"},
    {46, "46 - Número de Inscrição do Pagador Inválido"},
    {47, "47 - Endereço do Pagador Não Informado"},
    {48, "48 - CEP Inválido"},
    {52, "52 - Unidade Federativa Inválida"},
    {57, "57 – Código de Multa inválido"},
    {58, "58 – Data de Multa inválido"},
    {59, "59 – Valor / percentual de Multa inválido"},
    {60, "60 - Movimento para Título não Cadastrado"},
    {63, "63 - Entrada para Título já cadastrado"},
    {79, "79 – Data de Juros inválida"},
    {80, "80 – Data de Desconto inválida"},
    {86, "86 - Seu Número Inválido"},
    {101, "101 - Data da apresentação inferior à data de vencimento"},
    {102, "102 - Falta de comprovante da prestação de serviço"},
    {103, "103 - Nome do sacado incompleto/incorreto"},
    {104, "104 - Nome do cedente incompleto/incorreto"},
    {105, "105 - Nome do sacador incompleto/incorreto"},
    {106, "106 - Endereço do sacado insuficiente"},
    {107, "107 - CNPJ/CPF do sacado inválido/incorreto"},
    {108, "108 - CNPJ/CPF incompatível c/ o nome do sacado/sacador/avalista"},
    {109, "109 - CNPJ/CPF do sacado incompatível com o tipo de documento"},
    {110, "110 - CNPJ/CPF do sacador incompatível com a espécie"},
    {111, "111 - Título aceito sem a assinatura do sacado"},
    {112, "112 - Título aceito rasurado ou rasgado"},
    {113, "113 - Título aceito – falta título (ag ced: enviar)"},
    {114, "114 - CEP incorreto"},
    {115, "115 - Praça de pagamento incompatível com endereço"},
    {116, "116 - Falta número do título"},
    {117, "117 - Título sem endosso do cedente ou irregular"},
    {118, "118 - Falta data de emissão do título"},
    {119, "119 - Título aceito: valor por extenso diferente do valor por numérico"},
    {120, "120 - Data de emissão posterior ao vencimento"},
    {121, "121 - Espécie inválida para protesto"},
    {122, "122 - CEP do sacado incompatível com a praça de protesto"},
    {123, "123 - Falta espécie do título"},
    {124, "124 - Saldo maior que o valor do título"},
    {125, "125 - Tipo de endosso inválido"},
    {126, "126 - Devolvido por ordem judicial"},
    {127, "127 - Dados do título não conferem com disquete"},
    {128, "128 - Sacado e Sacador/Avalista são a mesma pessoa"},
    {129, "129 - Corrigir a espécie do título"},
    {130, "130 - Aguardar um dia útil após o vencimento para protestar"},
    {131, "131 - Data do vencimento rasurada"},
    {132, "132 - Vencimento – extenso não confere com número"},
    {133, "133 - Falta data de vencimento no título"},
    {134, "134 - DM/DMI sem comprovante autenticado ou declaração"},
    {135, "135 - Comprovante ilegível para conferência e microfilmagem"},
    {136, "136 - Nome solicitado não confere com emitente ou sacado"},
    {137, "137 - Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {138, "138 - Endereço do sacado igual ao do sacador ou do portador"},
    {139, "139 - Endereço do apresentante incompleto ou não informado"},
    {140, "140 - Rua / Número inexistente no endereço"},
    {141, "141 - Informar a qualidade do endosso (M ou T)"},
    {142, "142 - Falta endosso do favorecido para o apresentante"},
    {143, "143 - Data da emissão rasurada"},
    {144, "144 - Protesto de cheque proibido – motivo 20/25/28/30 ou 35"},
    {145, "145 - Falta assinatura do emitente no cheque"},
    {146, "146 - Endereço do emitente no cheque igual ao do banco sacado"},
    {147, "147 - Falta o motivo da devolução no cheque ou motivo ilegível"},
    {148, "148 - Falta assinatura do sacador no título"},
    {149, "149 - Nome do apresentante não informado/incompleto/incorreto"},
    {150, "150 - Erro de preenchimento do título"},
    {151, "151 - Título com direito de regresso vencido"},
    {152, "152 - Título apresentado em duplicidade"},
    {153, "153 - Título já protestado"},
    {154, "154 - Letra de Câmbio vencida – falta aceite do sacado"},
    {155, "155 - Título – falta tradução por tradutor público"},
    {156, "156 - Falta declaração de saldo assinada no título"},
    {157, "157 - Contrato de Câmbio – falta conta gráfica"},
    {158, "158 - Ausência do Documento Físico"},
    {159, "159 - Sacado Falecido"},
    {160, "160 - Sacado Apresentou Quitação do Título"},
    {161, "161 - Título de outra jurisdição territorial"},
    {162, "162 - Título com emissão anterior à concordata do sacado"},
    {163, "163 - Sacado consta na lista de falência"},
    {164, "164 - Apresentante não aceita publicação de edital"},
    {165, "165 - Dados do sacador em branco ou inválido"},
    {166, "166 - Título sem autorização para protesto por edital"},
    {167, "167 - Valor divergente entre título e comprovante"},
    {168, "168 - Condomínio não pode ser protestado para fins falimentares"},
    {169, "169 - Vedada a intimação por edital para protesto falimentar"},
    {170, "170 - Dados do Cedente em branco ou inválido"},
};

const TTextoUnicredBR kComplementosLetraUnicredBR[] = {
    {"A5", "A5 - Título Liquidado"},
    {"A8", "A8 - Valor do Abatimento Inválido para Cancelamento"},
    {"C0", "C0 – Sistema Intermitente – Entre em contato com sua Cooperativa"},
    {"C1", "C1 - Situação do título Aberto"},
    {"C3", "C3 - Status do Borderô Inválido"},
    {"C4", "C4 - Nome do Beneficiário Inválido"},
    {"C5", "C5 - Documento Inválido"},
    {"C6", "C6 - Instrução não Atualiza Cadastro do Título"},
    {"C7", "C7 – Título não registrado na CIP"},
    {"C8", "C8 – Situação do Borderô inválida"},
    {"C9", "C9 – Título inválido conforme situação CIP"},
    {"C10", "C10 - Protesto: Título precisa estar em Aberto"},
    {"D0", "D0 – Beneficiário não autorizado a operar com produto Desconto"},
    {"D1", "D1 – Alteração de status de desconto não permitido para título"},
    {"D2", "D2 – Operação de desconto não permitida para título vencido"},
    {"D3", "D3 - Alteração de status de desconto não permitido para situação do título"},
    {"E0", "E0 - CEP indicado para o endereço do Pagador não compatível com os Correios"},
    {"E1", "E1 - Logradouro para o endereço do Pagador não compatível com os Correios, para o CEP indicado"},
    {"E2", "E2 – Tipo de logradouro para o endereço do Pagador não compatível com os Correios, para o CEP "
           "indicado"},
    {"E3", "E3 – Bairro para o endereço do Pagador não compatível com os Correios, para o CEP indicado"},
    {"E4", "E4 – Cidade para o endereço do Pagador não compatível com os Correios, para o CEP indicado"},
    {"E5", "E5 – UF para o endereço do Pagador não compatível com os Correios, para o CEP indicado"},
    {"E6", "E6 – Dados do segmento/registro opcional de endereço do pagador, incompletos no arquivo remessa"},
    {"E7", "E7 – Beneficiário não autorizado a enviar boleto por e-mail"},
    {"E8",
     "E8 – Indicativo para pagador receber boleto por e-mail sinalizado, porém sem o endereço do e-mail"},
    {"E9", "E9 – Beneficiário não autorizado a enviar títulos para protesto"},
    {"E10", "E10 – Instrução ‘09 – Protestar’, usada erroneamente para título a vencer ou ainda dentro do "
            "período de Carência de ‘1 dia’ do vencimento, referente a liquidação por Compensação"},
    {"E11", "E11 - Instrução ‘26 – Protesto Automático’, usada erroneamente para título vencido"},
    {"E12", "E12 - Cancelamento de protesto automático não permitido, título não possui configuração de "
            "protesto automático"},
    {"E13", "E13 - Configuração de Número de Dias para Protesto, foi informado para cancelamento de protesto "
            "automático"},
    {"E14", "E14 - Configuração de Número de Dias para Protesto, não foi informado para protesto automático"},
    {"E15", "E15 - Cancelamento de protesto automático não permitido, para protesto já enviado a cartório"},
    {"E16", "E16 - Código para Protesto inválido"},
    {"E17", "E17 – Instrução não permitida para título descontado"},
    {"E18", "E18 - Configuração de Número de Dias para Protesto, foi informado para opção de não protestar"},
    {"E19", "E19 – Baixa por decurso de prazo foi encaminhada em duplicidade pela CIP"},
    {"E20",
     "E20 – Títulos com múltiplos pagamentos devem ter permissão para receber qualquer valor de pagamento"},
    {"E21", "E21 – Instrução não permitida para títulos com múltiplos pagamentos"},
    {"E22", "E22 – Funcionalidade para títulos com múltiplos pagamentos não está habilitada"},
    {"E23", "E23 – Quantidade de pagamentos parciais, deve ser 99"},
    {"E24", "E24 – Quantidade de pagamentos parciais não deve ser informado"},
    {"E25", "E25 - Modelo de calculo invalido para titulo com pagamentos parciais"},
};

template <std::size_t N> const char* NumeroUnicredBR(const TNumeroUnicredBR (&tabela)[N], int codigo) {
    for (const TNumeroUnicredBR& e : tabela)
        if (e.codigo == codigo) return e.texto;
    return nullptr;
}

} // namespace

QString TVizeBancoUnicredES::CodComplementoMovimento(const QString& codigo) {
    if (codigo == u"00") return u"00 - Sem Complemento a informar"_s;
    bool numero = false;
    const int valor = codigo.trimmed().toInt(&numero);
    if (numero) {
        if (valor < 1) return {};
        const char* texto = NumeroUnicredBR(kComplementosNumeroUnicredBR, valor);
        return texto ? QString::fromUtf8(texto) : QString();
    }
    for (const TTextoUnicredBR& e : kComplementosLetraUnicredBR)
        if (codigo.trimmed() == QLatin1StringView(e.codigo)) return QString::fromUtf8(e.texto);
    return {};
}

QString TVizeBancoUnicredES::CodigoLiquidacaoDescricao(int codigo) {
    const char* texto = NumeroUnicredBR(kCanaisUnicredBR, codigo);
    return texto ? QString::fromUtf8(texto) : QString();
}

TVizeTipoOcorrencia TVizeBancoUnicredES::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const TCodigoUnicredBR& o : kOcorrenciasUnicredBR)
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoUnicredES::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const TCodigoUnicredBR& o : kOcorrenciasUnicredBR)
        if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
    return u"02"_s;
}

QString TVizeBancoUnicredES::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString comando = TipoOcorrenciaToCodRemessa(TipoOcorrencia);
    for (const TTextoUnicredBR& c : kComandosUnicredBR)
        if (comando == QLatin1StringView(c.codigo)) return QString::fromUtf8(c.texto);
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    for (const TCodigoUnicredBR& o : kOcorrenciasUnicredBR)
        if (o.codigo == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

QString TVizeBancoUnicredES::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia, int CodMotivo) {
    const char* texto = NumeroUnicredBR(kOrigensUnicredBR, CodMotivo);
    return texto ? QString::fromUtf8(texto) : u"XX – Evento Não Mapeado"_s;
}

TVizeTipoOcorrencia TVizeBancoUnicredES::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    switch (CodOcorrencia) {
    case 2:
        return toRemessaBaixar;
    case 4:
        return toRemessaConcederAbatimento;
    case 5:
        return toRemessaCancelarAbatimento;
    case 6:
        return toRemessaAlterarVencimento;
    case 9:
        return toRemessaProtestar;
    case 11:
        return toRemessaSustarProtestoManterCarteira;
    case 22:
        return toRemessaAlterarSeuNumero;
    case 23:
        return toRemessaAlterarDadosPagador;
    case 25:
        return toRemessaSustarProtestoBaixarTitulo;
    case 26:
        return toRemessaProtestoAutomatico;
    case 40:
        return toRemessaAlterarStatusDesconto;
    default:
        return toRemessaRegistrar;
    }
}

QString TVizeBancoUnicredES::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    const bool cnab240 = VIZeBoleto().LayoutRemessa == c240;
    switch (TipoOcorrencia) {
    case toRemessaBaixar:
        return u"02"_s;
    case toRemessaConcederAbatimento:
        return u"04"_s;
    case toRemessaCancelarAbatimento:
        return u"05"_s;
    case toRemessaAlterarVencimento:
        return u"06"_s;
    case toRemessaProtestar:
        return u"09"_s;
    case toRemessaCancelarInstrucaoProtesto:
        return cnab240 ? u"11"_s : u"01"_s;
    case toRemessaCancelarInstrucaoProtestoBaixa:
        return cnab240 ? u"25"_s : u"01"_s;
    case toRemessaAlterarControleParticipante:
        return cnab240 ? u"22"_s : u"01"_s;
    case toRemessaAlterarSeuNumero:
        return cnab240 ? u"01"_s : u"22"_s;
    case toRemessaAlterarDadosPagador:
        return u"23"_s;
    case toRemessaSustarProtestoBaixarTitulo:
        return cnab240 ? u"01"_s : u"25"_s;
    case toRemessaSustarProtestoManterCarteira:
        return cnab240 ? u"01"_s : u"11"_s;
    case toRemessaProtestoAutomatico:
        return cnab240 ? u"01"_s : u"26"_s;
    case toRemessaAlterarStatusDesconto:
        return cnab240 ? u"01"_s : u"40"_s;
    default:
        return u"01"_s;
    }
}

} // namespace qelt::collection
