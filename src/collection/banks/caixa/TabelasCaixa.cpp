// Caixa Econômica Federal code tables: return occurrences of both layouts with their
// texts, remittance commands and motive texts.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosDados.h"
#include "collection/banks/caixa/BancoCaixa.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// One return occurrence; a row without text maps the code in only.
struct TOcorrenciaCaixa {
    int codigo;
    TVizeTipoOcorrencia tipo;
    // UTF-8 with the two-digit code as its prefix. A null pointer also keeps the row out of the
    // searches from type to code and from type to text.
    const char* texto;
};

// Searched from the top, so the first row wins if a code or type is ever entered twice. Code 17
// has no text: it is recognised in a return file, yet its type gives back neither code nor
// description.
const TOcorrenciaCaixa kRetornoCaixa240[] = {
    {1, toRetornoSolicitacaoImpressaoTituloConfirmada, "01-Solicitação de Impressão de Títulos Confirmada"},
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixado, "09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento,
     "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, nullptr},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {35, toRetornoConfirmacaoInclusaoBancoSacado, "35-Confirmação de Inclusão Banco de Sacado"},
    {36, toRetornoConfirmacaoAlteracaoBancoSacado, "36-Confirmação de Alteração Banco de Sacado"},
    {37, toRetornoConfirmacaoExclusaoBancoSacado, "37-Confirmação de Exclusão Banco de Sacado"},
    {38, toRetornoEmissaoBloquetoBancoSacado, "38-Emissão de Bloquetos de Banco de Sacado"},
    {39, toRetornoManutencaoSacadoRejeitada, "39-Manutenção de Sacado Rejeitada"},
    {40, toRetornoEntradaTituloBancoSacadoRejeitada, "40-Entrada de Título via Banco de Sacado Rejeitada"},
    {41, toRetornoManutencaoBancoSacadoRejeitada, "41-Manutenção de Banco de Sacado Rejeitada"},
    {44, toRetornoBaixaOuLiquidacaoEstornada, "44-Estorno de Baixa / Liquidação"},
    {45, toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {46, toRetornoLiquidadoOnLine, "46-Liquidação On-line"},
    {47, toRetornoEstornoLiquidacaoOnLine, "47-Estorno de Liquidação On-line"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, "61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo,
     "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};

// The same number means something else here than in the CNAB 240 table: 2 is a manual write-off,
// while there it confirms the entry. That is why each lookup first asks which layout is active.
const TOcorrenciaCaixa kRetornoCaixa400[] = {
    {1, toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, toRetornoBaixaManualConfirmada, "02-Baixa Manual Confirmada"},
    {3, toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada,
     "11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
     "12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {20, toRetornoTituloEmSer, "20-Em Ser"},
    {21, toRetornoLiquidado, "21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {25, toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, toRetornoDebitoTarifas, "34-Tarifas Diversas"},
    {51, toRetornoTituloDDAReconhecidoPagador, nullptr},
    {52, toRetornoTituloDDANaoReconhecidoPagador, nullptr},
    {53, toRetornoTituloDDARecusadoCIP, nullptr},
    {99, toRetornoRegistroRecusado, "99-Rejeição do Título"},
};

// Row of the command table that the two remittance lookups below search in opposite directions.
struct TComandoCaixa240 {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

// Both ways, first row wins; toRemessaAlterarPrazoDevolucao goes out as 31 but 31 comes back
// as the address change.
const std::vector<TCodigoTexto>& kTarifasCaixa240() {
    // Fetched once, on the first call; later calls return a reference to the same vector.
    static const std::vector<TCodigoTexto> textos = TextosDados::Textos(u"caixa", u"Tarifas240");
    return textos;
}

// Indexed by code minus 2, so the order is part of the data and the thirteen entries stand for
// codes 2 to 14. Code 8, for instance, is entry 6, "Em Cartório". Adding or removing an entry
// means changing the limits in CodigoLiquidacao_Descricao and in the CNAB 240 branch of
// CodMotivoRejeicaoToDescricao.
const char* const kCanaisLiquidacaoCaixa[] = {
    "Casa Lotérica",
    "Agências CAIXA",
    "Compensação Eletrônica",
    "Compensação Convencional",
    "Internet Banking",
    "Correspondente Bancário",
    "Em Cartório",
    "Comandada Banco",
    "Comandada Cliente via Arquivo",
    "Comandada Cliente On-line",
    "Decurso Prazo - Cliente",
    "Decurso Prazo - Banco",
    "Protestado",
};

// Returns the text of the first row with the code. An empty string means that no row was found,
// and callers test for it to choose their fallback.
template <class TLista> QString TextoCaixa(const TLista& tabela, int codigo) {
    for (const TCodigoTexto& linha : tabela)
        if (linha.codigo == codigo) return QString::fromUtf8(linha.texto);
    return {};
}

// Generic text that keeps the code visible: motive 7 becomes "07 - Outros Motivos".
QString OutrosMotivosCaixa(int motivo) {
    return CampoZ(motivo, 2) + u" - Outros Motivos"_s;
}

} // namespace

// The result depends on the active layout. Code 21 is a payment in CNAB 400 but has no row in CNAB
// 240, so there it ends as toTipoOcorrenciaNenhum.
TVizeTipoOcorrencia TVizeCaixaEconomica::CodOcorrenciaToTipo(int CodOcorrencia) {
    if (EhLayout240()) {
        for (const TOcorrenciaCaixa& o : kRetornoCaixa240)
            if (o.codigo == CodOcorrencia) return o.tipo;
    } else {
        for (const TOcorrenciaCaixa& o : kRetornoCaixa400)
            if (o.codigo == CodOcorrencia) return o.tipo;
    }
    return toTipoOcorrenciaNenhum;
}

// Reverse of CodOcorrenciaToTipo, though not for every row: a type whose row has no text gives an
// empty string, as with the DDA occurrences 51 to 53 in CNAB 400. Callers have to expect the empty
// result.
QString TVizeCaixaEconomica::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    auto buscar = [TipoOcorrencia](const auto& tabela) {
        for (const TOcorrenciaCaixa& o : tabela)
            if (o.tipo == TipoOcorrencia && o.texto) return CampoZ(o.codigo, 2);
        return QString();
    };
    return EhLayout240() ? buscar(kRetornoCaixa240) : buscar(kRetornoCaixa400);
}

QString TVizeCaixaEconomica::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    // Goes through the code and not straight to the type, so both methods agree on which row
    // counts. A type without a code becomes 0, which no row uses, and the description stays empty.
    const int codigo = StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0);
    auto buscar = [codigo](const auto& tabela) {
        for (const TOcorrenciaCaixa& o : tabela)
            if (o.codigo == codigo && o.texto) return QString::fromUtf8(o.texto);
        return QString();
    };
    return EhLayout240() ? buscar(kRetornoCaixa240) : buscar(kRetornoCaixa400);
}

// The motive number has no meaning alone: the occurrence, together with the layout, selects the
// table it is looked up in. An empty result means the occurrence has no motives here or, in some
// CNAB 400 cases, that the motive is unknown.
QString TVizeCaixaEconomica::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (EhLayout240()) {
        // The four occurrences of the first group share one table, including the confirmed entry,
        // which can carry motives too. A motive missing from that table still gets the generic
        // text.
        switch (TipoOcorrencia) {
        case toRetornoAlteracaoOutrosDadosRejeitada:
        case toRetornoInstrucaoRejeitada:
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado:
            if (const char* texto =
                    TextosDados::Texto(TextosDados::Textos(u"caixa", u"RejeicoesA240"), CodMotivo))
                return QString::fromUtf8(texto);
            return OutrosMotivosCaixa(CodMotivo);
        case toRetornoBaixado:
        case toRetornoLiquidado:
            // The limits are checked here as well, because outside them CodigoLiquidacao_Descricao
            // returns an empty string and the result would be a bare "15-". Motive 4 gives
            // "04-Compensação Eletrônica".
            if (CodMotivo >= 2 && CodMotivo <= 14)
                return CampoZ(CodMotivo, 2) + u'-' + CodigoLiquidacao_Descricao(CodMotivo);
            return OutrosMotivosCaixa(CodMotivo);
        case toRetornoDebitoTarifas: {
            const QString texto = TextoCaixa(kTarifasCaixa240(), CodMotivo);
            return texto.isEmpty() ? OutrosMotivosCaixa(CodMotivo) : texto;
        }
        default:
            return {};
        }
    }
    // Reached only for CNAB 400, since every case of the switch above returns.
    switch (TipoOcorrencia) {
    case toRetornoBaixado:
    case toRetornoLiquidado: {
        const QString texto = TextoCaixa(TextosDados::Textos(u"caixa", u"kLiquidacaoCaixa400"), CodMotivo);
        return texto.isEmpty() ? OutrosMotivosCaixa(CodMotivo) : texto;
    }
    // Unlike payments and write-offs, an unknown rejection motive gives an empty string here and
    // not the generic text. LerDetalheRetorno400 passes this result on together with the number,
    // so the code itself is not lost.
    case toRetornoRegistroRecusado: {
        const char* texto = TextosDados::Texto(TextosDados::Textos(u"caixa", u"RejeicoesB400"), CodMotivo);
        return texto ? QString::fromUtf8(texto) : QString();
    }
    case toRetornoTarifaDeManutencaoDeTitulosVencidos:
        // An unknown tariff motive also stays empty, in contrast to the CNAB 240 tariffs, which
        // fall back to the generic text.
        return TextoCaixa(TextosDados::Textos(u"caixa", u"kTarifasAlteracaoCaixa400"), CodMotivo);
    default:
        return {};
    }
}

QString TVizeCaixaEconomica::CodigoLiquidacao_Descricao(int CodLiquidacao) {
    // Keeps the index below within the thirteen entries: 2 maps to 0 and 14 to 12.
    if (CodLiquidacao < 2 || CodLiquidacao > 14) return {};
    return QString::fromUtf8(kCanaisLiquidacaoCaixa[CodLiquidacao - 2]);
}

// Searches the CNAB 240 commands without asking for the layout. An unknown code counts as a
// registration, so the caller can't tell it from a real registration command.
TVizeTipoOcorrencia TVizeCaixaEconomica::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TComandoCaixa240& c : TextosDados::Tabela<TComandoCaixa240>(u"caixa", u"kComandosCaixa240"))
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRemessaRegistrar;
}

QString TVizeCaixaEconomica::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    // Row order matters when several rows share a type, as the first one decides the code sent.
    // Code 48 is skipped, so it is accepted by CodOcorrenciaToTipoRemessa if the table holds it
    // but is never written. A type found on no other row goes out as "01".
    for (const TComandoCaixa240& c : TextosDados::Tabela<TComandoCaixa240>(u"caixa", u"kComandosCaixa240"))
        if (c.tipo == TipoOcorrencia && c.codigo != 48) return CampoZ(c.codigo, 2);
    return u"01"_s;
}

} // namespace qelt::collection
