// Itaú code tables: remittance movements, return occurrences with their descriptions,
// and liquidation channels.
#include "collection/Boleto.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translates between Itaú's numeric codes and the program's occurrence types, using one constant
// table for returns and tables fetched through TextosDados for remittances and liquidation
// channels. The values here are bits, so a row can serve CNAB 400, CNAB 240 or both, and a lookup
// tests its mask against the layout chosen by the boleto's LayoutRemessa. Searches run from the
// top and stop at the first match. A lookup that finds nothing gives a fallback value or an empty
// text, not an error.
enum TLayoutsItau : unsigned { li400 = 1, li240 = 2, liAmbos = 3 };

// One return code and its type, with a separate mask for each direction because the two are not
// always symmetrical. Code 74 reads as toRetornoConfRecPedidoNegativacao in CNAB 400 and as
// toRetornoInstrucaoNegativacaoExpressaRejeitada in CNAB 240, yet only the second type writes 74,
// and it does so in both layouts. Code 75 is split the same way.
struct TOcorrenciaItau {
    // Not unique: 74 and 75 have two rows each. Their paraTipo masks do not overlap, so a code
    // still finds a single type in a given layout; a new duplicate has to keep to that.
    int codigo;
    TVizeTipoOcorrencia tipo;
    unsigned paraTipo;   // layouts where the code reads as this type
    // Zero makes the row read-only: its code can turn into the type, but the type never finds this
    // row when a code is written.
    unsigned paraCodigo; // layouts where the type writes this code
    // Holds UTF-8 with accents and long dashes, so it must be decoded with fromUtf8. The code is
    // already part of the text, and callers need not prefix it.
    const char* texto;
};

// clang-format off
const TOcorrenciaItau kOcorrenciasItau[] = {
    {2, toRetornoRegistroConfirmado, liAmbos, liAmbos, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, liAmbos, liAmbos, "03-Entrada Rejeitada"},
    {4, toRetornoAlteracaoDadosNovaEntrada, liAmbos, liAmbos, "04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, toRetornoAlteracaoDadosBaixa, liAmbos, liAmbos, "05-Alteração de Dados - Baixa"},
    {6, toRetornoLiquidado, liAmbos, liAmbos, "06-Liquidação Normal"},
    {7, toRetornoLiquidadoParcialmente, li400, li400, "07-Liquidação Parcial – Cobrança Inteligente"},
    {8, toRetornoLiquidadoEmCartorio, liAmbos, liAmbos, "08-Liquidação em Cartório"},
    {9, toRetornoBaixaSimples, liAmbos, liAmbos, "09-Baixa Simples"},
    {10, toRetornoBaixaPorTerSidoLiquidado, liAmbos, liAmbos, "10-Baixa por ter sido Liquidado"},
    {11, toRetornoTituloEmSer, liAmbos, liAmbos, "11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, liAmbos, liAmbos, "12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, liAmbos, liAmbos, "13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, liAmbos, liAmbos, "14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, liAmbos, liAmbos, "15-Baixas Rejeitadas"},
    {16, toRetornoInstrucaoRejeitada, liAmbos, liAmbos, "16-Instruções Rejeitadas"},
    {17, toRetornoAlteracaoDadosRejeitados, liAmbos, liAmbos, "17-Alteração/Exclusão de Dados Rejeitados"},
    {18, toRetornoCobrancaContratual, liAmbos, liAmbos, "18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, toRetornoRecebimentoInstrucaoProtestar, liAmbos, liAmbos, "19-Confirma Recebimento de Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, liAmbos, liAmbos, "20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar, liAmbos, liAmbos, "21-Confirma Recebimento de Instrução de não Protestar"},
    {23, toRetornoEncaminhadoACartorio, liAmbos, liAmbos, "23-Título Enviado A Cartório/Tarifa"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, liAmbos, liAmbos, "24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {25, toRetornoAlegacaoDoSacado, liAmbos, liAmbos, "25-Alegações do Pagador"},
    {26, toRetornoTarifaAvisoCobranca, liAmbos, liAmbos, "26-Tarifa de Aviso de Cobrança"},
    {27, toRetornoTarifaExtratoPosicao, liAmbos, liAmbos, "27-Tarifa de Extrato Posição"},
    {28, toRetornoTarifaDeRelacaoDasLiquidacoes, liAmbos, liAmbos, "28-Tarifa de Relação das Liquidações"},
    {29, toRetornoTarifaDeManutencaoDeTitulosVencidos, liAmbos, liAmbos, "29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, toRetornoDebitoTarifas, liAmbos, liAmbos, "30-Débito Mensal de Tarifas"},
    {32, toRetornoBaixaPorProtesto, liAmbos, liAmbos, "32-Baixa por ter sido Protestado"},
    {33, toRetornoCustasProtesto, liAmbos, liAmbos, "33-Custas de Protesto"},
    {34, toRetornoCustasSustacao, liAmbos, liAmbos, "34-Custas de Sustação"},
    {35, toRetornoCustasCartorioDistribuidor, liAmbos, liAmbos, "35-Custas de Cartório Distribuidor"},
    {36, toRetornoCustasEdital, liAmbos, liAmbos, "36-Custas de Edital"},
    {37, toRetornoTarifaEmissaoBoletoEnvioDuplicata, liAmbos, liAmbos, "37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, toRetornoTarifaInstrucao, liAmbos, liAmbos, "38-Tarifa de Instrução"},
    {39, toRetornoTarifaOcorrencias, liAmbos, liAmbos, "39-Tarifa de Ocorrências"},
    {40, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, liAmbos, liAmbos, "40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, toRetornoDebitoMensalTarifasExtradoPosicao, liAmbos, liAmbos, "41-Débito Mensal de Tarifas - Extrato de Posição"},
    {42, toRetornoDebitoMensalTarifasOutrasInstrucoes, liAmbos, liAmbos, "42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, liAmbos, liAmbos, "43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, toRetornoDebitoMensalTarifasOutrasOcorrencias, liAmbos, liAmbos, "44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, toRetornoDebitoMensalTarifasProtestos, liAmbos, liAmbos, "45-Débito Mensal de Tarifas - Protesto"},
    {46, toRetornoDebitoMensalTarifasSustacaoProtestos, liAmbos, liAmbos, "46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, toRetornoBaixaTransferenciaParaDesconto, liAmbos, liAmbos, "47-Baixa com Transferência para Desconto"},
    {48, toRetornoCustasSustacaoJudicial, liAmbos, liAmbos, "48-Custas de Sustação Judicial"},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, liAmbos, liAmbos, "51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {52, toRetornoTarifaMensalBaixasCarteira, liAmbos, liAmbos, "52-Tarifa Mensal Baixas na Carteira"},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira, liAmbos, liAmbos, "53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, toRetornoTarifaMensalLiquidacoesCarteira, liAmbos, liAmbos, "54-Tarifa Mensal de Liquidações na Carteira"},
    {55, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, liAmbos, liAmbos, "55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, toRetornoCustasIrregularidade, liAmbos, liAmbos, "56-Custas de Irregularidade"},
    {57, toRetornoInstrucaoCancelada, liAmbos, liAmbos, "57-Instrução Cancelada"},
    {59, toRetornoBaixaCreditoCCAtravesSispag, li400, li400, "59-Baixa Por Crédito em C/C Através do Sispag"},
    {60, toRetornoEntradaRejeitadaCarne, liAmbos, liAmbos, "60-Entrada Rejeitada Carnê"},
    {61, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, liAmbos, liAmbos, "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, liAmbos, liAmbos, "62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {63, toRetornoTituloSustadoJudicialmente, liAmbos, liAmbos, "63-Título Sustado Judicialmente"},
    {64, toRetornoEntradaConfirmadaRateioCredito, li400, li400, "64-Entrada Confirmada com Rateio de Crédito"},
    {65, toRetornoChequePendenteCompensacao, li400, li400, "65-Pagamento com Cheque – Aguardando Compensação"},
    {69, toRetornoChequeDevolvido, li400, li400, "69-Cheque Devolvido"},
    {71, toRetornoEntradaRegistradaAguardandoAvaliacao, li400, li400, "71-Entrada Registrada Aguardando Avaliação"},
    {72, toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, li400, li400, "72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"},
    {73, toRetornoConfirmacaoEntradaCobrancaSimples, li400, li400, "73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {74, toRetornoConfRecPedidoNegativacao, li400, 0, "74-Instrução de Negativação Expressa Rejeitada"},
    {74, toRetornoInstrucaoNegativacaoExpressaRejeitada, li240, liAmbos, "74-Instrução de Negativação Expressa Rejeitada"},
    {75, toRetornoConfEntradaNegativacao, li400, 0, "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    {75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, li240, liAmbos, "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    {76, toRetornoChequeCompensado, li400, li400, "76-Cheque Compensado"},
    {77, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, liAmbos, liAmbos, "77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, liAmbos, liAmbos, "78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {79, toRetornoNegativacaoExpressaInformacional, liAmbos, liAmbos, "79-Negativação Expressa Informacional"},
    {80, toRetornoConfEntradaNegativacaoExpressaTarifa, liAmbos, liAmbos, "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, toRetornoConfCancelamentoNegativacaoExpressaTarifa, liAmbos, liAmbos, "82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    {83, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, liAmbos, liAmbos, "83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"},
    {85, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, liAmbos, liAmbos, "85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, toRetornoTarifaEmailCobrancaAtivaEletronica, liAmbos, liAmbos, "86-Tarifa Email Cobrança Ativa Eletrônica"},
    {87, toRetornoTarifaSMSCobrancaAtivaEletronica, liAmbos, liAmbos, "87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, liAmbos, liAmbos, "88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, toRetornoTarifaMensalEmailCobrancaAtivaEletronica, liAmbos, liAmbos, "89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {90, toRetornoTarifaMensalSMSCobrancaAtivaEletronica, liAmbos, liAmbos, "90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, liAmbos, liAmbos, "91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    {92, toRetornoTarifaMensalCancelamentoNegativacaoExpressa, liAmbos, liAmbos, "92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, liAmbos, liAmbos, "93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
    {94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, li240, li240, "94-Confirma Recebimento de Instrução de não Negativar"},
};
// clang-format on

struct TMovimentoItau {
    // Compared for equality from the top of the table, so if a type were repeated its first row
    // would decide the code.
    TVizeTipoOcorrencia tipo;
    // Stays text from the table to the result, so a leading zero is kept.
    const char* codigo;
};

// Pairs a liquidation channel with its description. The code is text because it is compared
// without regard to case, which a number could not express; the description is decoded as UTF-8.
struct TLiquidacaoItau {
    const char* codigo;
    const char* texto;
};

// Every layout other than c240 counts as CNAB 400. The answer comes from the boleto's remittance
// setting and not from the lines of a return, so that setting has to agree with the file being
// read before codes are translated.
unsigned LayoutAtualItau(const TVizeBoleto& boleto) {
    return boleto.LayoutRemessa == c240 ? li240 : li400;
}

// Ignores the layout masks and takes the first row with the code. This works for the repeated
// codes 74 and 75 because both of their rows carry the same text; if those texts ever differ, the
// layout must become part of this search.
QString TextoOcorrenciaItau(int codigo) {
    for (const TOcorrenciaItau& o : kOcorrenciasItau)
        if (o.codigo == codigo) return QString::fromUtf8(o.texto);
    // A code without a row, such as 22, gives a null string.
    return {};
}

} // namespace

// Lists the type and code pairs that CNAB 400 can write, whatever layout the boleto has at the
// moment. Code 94 is left out because it belongs to CNAB 240 alone, and 74 and 75 appear once
// each, since their read-only rows have a zero mask.
const std::vector<TOcorrenciaCodigo>& TVizeBancoItau::CodigosOcorrencia400() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ guarantees that this initialisation runs once even when threads call together.
    static const std::vector<TOcorrenciaCodigo> codigos = [] {
        std::vector<TOcorrenciaCodigo> v;
        for (const TOcorrenciaItau& o : kOcorrenciasItau)
            if (o.paraCodigo & li400) v.push_back({o.tipo, o.codigo});
        return v;
    }();
    return codigos;
}

// Both the code and the layout must match. Code 7 gives toRetornoLiquidadoParcialmente in CNAB
// 400; in CNAB 240 its mask gives 1 & 2 = 0, the search goes on, finds no other row and ends in
// toRetornoOutrasOcorrencias.
TVizeTipoOcorrencia TVizeBancoItau::CodOcorrenciaToTipo(int CodOcorrencia) {
    const unsigned layout = LayoutAtualItau(VIZeBoleto());
    for (const TOcorrenciaItau& o : kOcorrenciasItau)
        if (o.codigo == CodOcorrencia && (o.paraTipo & layout)) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

// The reverse search tests paraCodigo instead of paraTipo, so a code read from a file and written
// back need not be the same.
QString TVizeBancoItau::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const unsigned layout = LayoutAtualItau(VIZeBoleto());
    for (const TOcorrenciaItau& o : kOcorrenciasItau)
        if (o.tipo == TipoOcorrencia && (o.paraCodigo & layout)) return CampoZ(o.codigo, 2);
    // A type that cannot be written in the current layout gets the code of a confirmed entry. The
    // result is therefore never empty, and callers cannot tell this fallback from a real 02.
    return u"02"_s;
}

// Goes from type to code and from code to text, so it depends on the layout just as
// TipoOcorrenciaToCod does. Its fallback carries over too: a type with no code to write is
// described as "02-Entrada Confirmada".
QString TVizeBancoItau::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return TextoOcorrenciaItau(TipoOcorrenciaToCod(TipoOcorrencia).toInt());
}

// Looks in one table for both layouts, while the opposite direction below chooses between two. A
// movement added for one layout needs its code checked here as well.
TVizeTipoOcorrencia TVizeBancoItau::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return TextosDados::TipoDoCodigo(u"itau", u"kCodigosRemessaItau", CodOcorrencia, toRemessaRegistrar);
}

QString TVizeBancoItau::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    // The two layouts keep separate movement tables, so the same type may have a different code in
    // each, or a code in only one of them.
    if (VIZeBoleto().LayoutRemessa == c240) {
        for (const TMovimentoItau& m : TextosDados::Tabela<TMovimentoItau>(u"itau", u"kMovimentos240Itau"))
            if (m.tipo == TipoOcorrencia) return QString::fromLatin1(m.codigo);
        return u"01"_s;
    }
    for (const TMovimentoItau& m : TextosDados::Tabela<TMovimentoItau>(u"itau", u"kMovimentos400Itau"))
        if (m.tipo == TipoOcorrencia) return QString::fromLatin1(m.codigo);
    // A type missing from the table is sent as 01, the same answer that the CNAB 240 branch gives.
    return u"01"_s;
}

// Accepts the code as cut from the line: LerDetalheRetorno400 stores it with its blanks, and they
// are trimmed here. A blank or unknown code gives an empty description, and the title still keeps
// the code itself.
QString TVizeBancoItau::CodigoLiquidacao_Descricao(const QString& CodLiquidacao) {
    const QString codigo = CodLiquidacao.trimmed();
    for (const TLiquidacaoItau& l : TextosDados::Tabela<TLiquidacaoItau>(u"itau", u"kLiquidacoesItau"))
        if (codigo.compare(QLatin1StringView(l.codigo), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(l.texto);
    return {};
}

QString TVizeBancoItau::CodEspecieToEspecieDoc(int CodEspecie) {
    switch (CodEspecie) {
    // The detail reader also passes 0 when the species field is blank or not numeric, so such
    // titles get 99 and not the DV of an unknown species.
    case 0:
        return u"99"_s;
    case 1:
        return u"DM"_s;
    case 2:
        return u"NP"_s;
    case 3:
        return u"NS"_s;
    case 4:
        return u"ME"_s;
    case 5:
        return u"RC"_s;
    case 6:
        return u"CT"_s;
    case 7:
        return u"CS"_s;
    case 8:
        return u"DS"_s;
    case 9:
        return u"LC"_s;
    // The numbering has gaps: 10, 11, 12 and 14 have no case and end in DV, as does any number
    // above 17.
    case 13:
        return u"ND"_s;
    case 15:
        return u"DD"_s;
    case 16:
        return u"EC"_s;
    case 17:
        return u"PS"_s;
    default:
        return u"DV"_s;
    }
}

} // namespace qelt::collection
