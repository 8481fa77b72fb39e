// Caixa Econômica Federal SICOB code tables: return occurrences of both layouts with their
// texts, remittance commands back from their codes, and motive texts.
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/TextosCNAB.h"
#include "collection/TextosDados.h"
#include "collection/banks/caixasicob/BancoCaixaSICOB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

struct TOcorrenciaSICOB {
    int codigo;
    TVizeTipoOcorrencia tipo;
    const char* texto;
};

const TOcorrenciaSICOB kRetornoSICOB240[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, "06-Liquidação"},
    {9, toRetornoBaixado, "09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento,
     "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {36, toRetornoConfirmacaoEmailSMS, "36-Confirmação de envio de e-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, "37-Envio de e-mail/SMS rejeitado"},
    {43, toRetornoEstornoProtesto, "43-Estorno de Protesto/Sustação"},
    {44, toRetornoEstornoBaixaLiquidacao, "44-Estorno de Baixa/Liquidação"},
    {45, toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {51, toRetornoTituloDDAReconhecidoPagador, "51-Título DDA reconhecido pelo sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não reconhecido pelo sacado"},
    {53, toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
};

const TOcorrenciaSICOB kRetornoSICOB400[] = {
    {1, toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, toRetornoBaixado, "02-Baixa Confirmada"},
    {3, toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada,
     "11-Alteração da Opção de Protesto para Devolução"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
     "12-Alteração da Opção de Devolução para Protesto"},
    {20, toRetornoTituloEmSer, "20-Em Ser"},
    {21, toRetornoLiquidado, "21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {24, toRetornoBaixadoFrancoPagamento, "24-Baixa por Franco Pagamento"},
    {25, toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, toRetornoTransferenciaCarteiraEntrada, "34-Transferência de Carteira/Entrada"},
    {35, toRetornoTransferenciaCarteiraBaixa, "35-Transferência de Carteira/Baixa"},
    {99, toRetornoRegistroRecusado, "99-Rejeição do Título"},
};

const std::vector<TCodigoTexto>& kLiquidacaoSICOB() {
    return TextosDados::Textos(u"caixasicob", u"kLiquidacaoSICOB");
}

const std::vector<TCodigoTexto>& kTarifasSICOB() {
    static const std::vector<TCodigoTexto> textos =
        TextosCNAB::Textos(TextosCNAB::Tarifas240(), {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    return textos;
}

struct TComandoSICOBVolta {
    int codigo;
    TVizeTipoOcorrencia tipo;
};

const TComandoSICOBVolta kComandosSICOBVolta[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarNomeEnderecoSacado},
    {31, toRemessaOutrasOcorrencias},
    {32, toRemessaCancelarDesconto},
};

template <class TLista> QString TextoSICOB(const TLista& tabela, int codigo) {
    for (const TCodigoTexto& linha : tabela)
        if (linha.codigo == codigo) return QString::fromUtf8(linha.texto);
    return {};
}

} // namespace

TVizeTipoOcorrencia TVizeCaixaEconomicaSICOB::CodOcorrenciaToTipo(int CodOcorrencia) {
    auto buscar = [CodOcorrencia](const auto& tabela) {
        for (const TOcorrenciaSICOB& o : tabela)
            if (o.codigo == CodOcorrencia) return o.tipo;
        return toTipoOcorrenciaNenhum;
    };
    return EhLayout240() ? buscar(kRetornoSICOB240) : buscar(kRetornoSICOB400);
}

QString TVizeCaixaEconomicaSICOB::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    auto buscar = [TipoOcorrencia](const auto& tabela) {
        for (const TOcorrenciaSICOB& o : tabela)
            if (o.tipo == TipoOcorrencia) return CampoZ(o.codigo, 2);
        return QString();
    };
    return EhLayout240() ? buscar(kRetornoSICOB240) : buscar(kRetornoSICOB400);
}

QString TVizeCaixaEconomicaSICOB::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString codigo = TipoOcorrenciaToCod(TipoOcorrencia);
    if (codigo.isEmpty()) return {};
    const int numero = codigo.toInt();
    auto buscar = [numero](const auto& tabela) {
        for (const TOcorrenciaSICOB& o : tabela)
            if (o.codigo == numero) return QString::fromUtf8(o.texto);
        return QString();
    };
    return EhLayout240() ? buscar(kRetornoSICOB240) : buscar(kRetornoSICOB400);
}

QString TVizeCaixaEconomicaSICOB::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                               int CodMotivo) {
    switch (TipoOcorrencia) {
    case toRetornoAlteracaoOutrosDadosRejeitada:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado: {
        const char* texto = TextosDados::Texto(TextosDados::Textos(u"caixasicob", u"Rejeicoes"), CodMotivo);
        return texto ? QString::fromUtf8(texto) : QString();
    }
    case toRetornoBaixado:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        return TextoSICOB(kLiquidacaoSICOB(), CodMotivo);
    case toRetornoDebitoTarifas:
        return TextoSICOB(kTarifasSICOB(), CodMotivo);
    default:
        return {};
    }
}

TVizeTipoOcorrencia TVizeCaixaEconomicaSICOB::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const TComandoSICOBVolta& c : kComandosSICOBVolta)
        if (c.codigo == CodOcorrencia) return c.tipo;
    return toRemessaRegistrar;
}

} // namespace qelt::collection
