// Banco Daycoval: return occurrences, remittance commands and motive texts.
#include "collection/TextoCNAB.h"
#include "collection/banks/daycoval/BancoDaycoval.h"
#include "collection/banks/industrial/TextosAutBank.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TOcorrenciaDaycoval {
    TVizeTipoOcorrencia tipo;
    std::initializer_list<int> codigos; // the first is the one given back
    const char* descricao;
};

const TOcorrenciaDaycoval kOcorrenciasDaycoval[] = {
    {toRetornoEntradaConfirmadaNaCip, {1}, "01 Entrada Confirmada na CIP"},
    {toRetornoRegistroConfirmado, {2}, "02 Entrada Confirmada"},
    {toRetornoRegistroRecusado, {3}, "03 Entrada Rejeitada"},
    {toRetornoAlteracaoSeuNumero, {5, 22}, "05 Campo Livre Alterado"},
    {toRetornoLiquidado, {6}, "06 Liquidação Normal"},
    {toRetornoLiquidadoEmCartorio, {8}, "08 Liquidação em Cartório"},
    {toRetornoBaixaAutomatica, {9}, "09 Baixa Automática"},
    {toRetornoBaixaPorTerSidoLiquidado, {10}, "10 Baixa pôr ter sido liquidado"},
    {toRetornoAbatimentoConcedido, {12}, "12 Confirma Abatimento"},
    {toRetornoAbatimentoCancelado, {13}, "13 Abatimento Cancelado"},
    {toRetornoVencimentoAlterado, {14}, "14 Vencimento Alterado"},
    {toRetornoBaixaRejeitada, {15}, "15 Baixa Rejeitada"},
    {toRetornoInstrucaoRejeitada, {16}, "16 Instrução Rejeitada"},
    {toRetornoRecebimentoInstrucaoProtestar, {19}, "19 Confirma Recebimento de Ordem de Protesto"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, {20}, "20 Confirma Recebimento de Ordem de Sustação"},
    {toRetornoEncaminhadoACartorio, {23}, "23 Título enviado para Cartório"},
    {toRetornoRecebimentoInstrucaoNaoProtestar, {24}, "24 Confirma recebimento de ordem de não protestar"},
    {toRetornoDebitoTarifas, {28, 40, 96, 97, 98, 99}, "28 Débito de tarifas/custas – Correspondentes"},
    {toRetornoProtestado, {43}, "43 Baixado por ter sido protestado"},
};

const TOcorrenciaCodigo kRemessasDaycoval[] = {
    {toRemessaBaixar, 2},
    {toRemessaConcederAbatimento, 4},
    {toRemessaCancelarAbatimento, 5},
    {toRemessaAlterarVencimento, 6},
    {toRemessaAlterarUsoEmpresa, 7},
    {toRemessaAlterarSeuNumero, 8},
    {toRemessaProtestar, 9},
    {toRemessaCancelarInstrucaoProtesto, 10},
    {toRemessaProtestoFinsFalimentares, 11},
    {toRemessaCancelarInstrucaoProtestoBaixa, 18},
    {toRemessaExcluirSacadorAvalista, 30},
    {toRemessaOutrasAlteracoes, 31},
    {toRemessaBaixaporPagtoDiretoCedente, 34},
    {toRemessaCancelarInstrucao, 35},
    {toRemessaAlterarVencimentoSustarProtesto, 37},
    {toRemessaCedenteDiscordaSacado, 38},
    {toRemessaCedenteSolicitaDispensaJuros, 47},
};

struct TMotivoDaycoval {
    const char* codigo;
    const char* texto;
};

const TMotivoDaycoval kBaixasDaycoval[] = {
    {"05", "05-Solicitação de baixa para título já baixado ou liquidado"},
    {"06", "06-Solicitação de baixa para título não registrado no sistema"},
    {"08", "08-Solicitação de baixa para título em float"},
};

const TMotivoDaycoval kInstrucoesDaycoval[] = {
    {"04", "04-Data de Vencimento não numérica ou inválida"},
    {"05", "05-Data de vencimento inválida ou fora do prazo mínimo"},
    {"14", "14-Registro em duplicidade"},
    {"19", "19-Data de desconto inválida ou maior que a data de vencimento"},
    {"20", "20-Campo livre informado"},
    {"21", "21-Título não registrado no sistema"},
    {"22", "22-Título baixada ou liquidado"},
    {"26", "26-Espécie de documento inválida"},
    {"27", "27-Instrução não aceita, pôr não ter sido emitida ordem de protesto ao cartório"},
    {"28", "28-Título tem instrução de cartório ativa"},
    {"29", "29-Título não tem instrução de cartório ativa"},
    {"30", "30-Existe instrução de não protestar, ativa para o título"},
    {"36", "36-Valor de permanência (mora) não numérico"},
    {"37", "37-Título Descontado Instrução não permitida para a carteira"},
    {"38",
     "38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {"39", "39-Título em cartório"},
    {"40", "40-Instrução recusada - cobrança vinculada / caucionada"},
    {"44", "44-Título zerado ou em brancos ou não numérico na remessa"},
    {"99", "99-Ocorrência desconhecida na remessa"},
};

// Refused entries: the codes the bank lists, with the platform's texts.
const char* const kEntradasDaycoval[] = {
    "03", "04", "05", "06", "08", "10", "14", "19", "20", "21", "22", "25", "26", "27", "28", "29", "30",
    "36", "37", "15", "Va", "38", "39", "42", "43", "44", "46", "51", "52", "53", "54", "55", "56", "57",
    "58", "60", "87", "99", "AA", "AB", "AE", "AG", "AI", "AJ", "AK", "AL", "AU", "AV", "AX", "AY", "BC",
    "BD", "BE", "BF", "BG", "BH", "CB", "CC", "CD", "CE", "CF", "CG", "CH", "CJ", "CK", "CS", "CT", "DA",
    "DB", "DC", "DD", "DE", "DG", "DH", "DI", "DJ", "DM", "DN", "DO", "DP", "DT", "EB"};

template <size_t N>
QString MotivoDaTabelaDaycoval(const TMotivoDaycoval (&tabela)[N], const QString& codigo) {
    for (const TMotivoDaycoval& m : tabela)
        if (codigo == QLatin1StringView(m.codigo)) return QString::fromUtf8(m.texto);
    return {};
}

QString EntradaDaycoval(const QString& codigo) {
    const bool listado = std::any_of(std::begin(kEntradasDaycoval), std::end(kEntradasDaycoval),
                                     [&codigo](const char* c) { return codigo == QLatin1StringView(c); });
    if (!listado) return {};
    if (codigo == u"AA") return u"AA-Serviço de Cobrança inválido"_s;
    const QString texto = TextosAutBank::Entrada(codigo);
    return texto.isEmpty() ? QString() : codigo + u'-' + texto;
}

} // namespace

TVizeTipoOcorrencia TVizeBancoDaycoval::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const auto& o : kOcorrenciasDaycoval)
        if (std::find(o.codigos.begin(), o.codigos.end(), CodOcorrencia) != o.codigos.end()) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

QString TVizeBancoDaycoval::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    for (const auto& o : kOcorrenciasDaycoval)
        if (o.tipo == TipoOcorrencia) return CampoZ(*o.codigos.begin(), 2);
    return u"02"_s;
}

QString TVizeBancoDaycoval::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const int codigo = TipoOcorrenciaToCod(TipoOcorrencia).toInt();
    for (const auto& o : kOcorrenciasDaycoval)
        if (*o.codigos.begin() == codigo) return QString::fromUtf8(o.descricao);
    return {};
}

TVizeTipoOcorrencia TVizeBancoDaycoval::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TOcorrenciaCodigo& o : kRemessasDaycoval)
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRemessaRegistrar;
}

QString TVizeBancoDaycoval::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                         const QString& CodMotivo) {
    QString texto;
    switch (TipoOcorrencia) {
    case toRetornoBaixaRejeitada:
        texto = MotivoDaTabelaDaycoval(kBaixasDaycoval, CodMotivo);
        break;
    case toRetornoInstrucaoRejeitada:
        texto = MotivoDaTabelaDaycoval(kInstrucoesDaycoval, CodMotivo);
        break;
    case toRetornoRegistroRecusado:
        texto = EntradaDaycoval(CodMotivo);
        break;
    default:
        return {};
    }
    return texto.isEmpty() ? CodMotivo + u"-Motivo desconhecido"_s : texto;
}

} // namespace qelt::collection
