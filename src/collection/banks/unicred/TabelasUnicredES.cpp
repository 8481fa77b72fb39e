// Unicred do Brasil: return occurrences, remittance commands, instruction origins,
// settlement channels and the movement complement texts of its return layout.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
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

const std::vector<TCodigoTexto>& kOrigensUnicredBR() {
    return TextosDados::Textos(u"unicred", u"kOrigensUnicredBR");
}

const std::vector<TCodigoTexto>& kCanaisUnicredBR() {
    return TextosDados::Textos(u"unicred", u"kCanaisUnicredBR");
}

// The movement complements of the return layout, numbered ones first.
const std::vector<TCodigoTexto>& kComplementosNumeroUnicredBR() {
    return TextosDados::Textos(u"unicred", u"kComplementosNumeroUnicredBR");
}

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

} // namespace

QString TVizeBancoUnicredES::CodComplementoMovimento(const QString& codigo) {
    if (codigo == u"00") return u"00 - Sem Complemento a informar"_s;
    bool numero = false;
    const int valor = codigo.trimmed().toInt(&numero);
    if (numero) {
        if (valor < 1) return {};
        const char* texto = TextosDados::Texto(kComplementosNumeroUnicredBR(), valor);
        return texto ? QString::fromUtf8(texto) : QString();
    }
    for (const TTextoUnicredBR& e : kComplementosLetraUnicredBR)
        if (codigo.trimmed() == QLatin1StringView(e.codigo)) return QString::fromUtf8(e.texto);
    return {};
}

QString TVizeBancoUnicredES::CodigoLiquidacaoDescricao(int codigo) {
    const char* texto = TextosDados::Texto(kCanaisUnicredBR(), codigo);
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
    const char* texto = TextosDados::Texto(kOrigensUnicredBR(), CodMotivo);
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
