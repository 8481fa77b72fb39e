/*
 * Supplies the texts and fallback values that a CT-e event derives from its raw fields. One table
 * pairs each event kind listed in it with its descriptions, and both description lookups of
 * TInfEvento hand that table to the shared DFe routines, so a text changed there reaches both. The
 * issuing body and the six-digit code are worked out on demand from cOrgao_, chCTe and tpEvento
 * and are not stored back.
 */
#include "fiscal/cte/eventos/EventoCTeModelo.h"

#include "fiscal/core/dfe/TextosEventoDFe.h"
#include "fiscal/core/documentos/EventosDFe.h"

namespace qelt::fiscal::cte {

namespace {

// The kinds whose texts are this model's own.
// clang-format off
const TTextoEventoDFe kTextosEventoCTe[] = {
    {teCancelamento, "Cancelamento", "CANCELAMENTO DO CT-e"},
    {teManifDestDesconhecimento, "Resultonhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {tePrestDesacordo, "Prestacao do Servico em Desacordo", "Prestação do Serviço em Desacordo"},
    {teGTV, "Informacoes da GTV", "Informações da GTV"},
    {teAutCteComplementar, "Autorizado CTe Complemetnar", "Autorizado CTe Complementar"},
    {teCancCteComplementar, "Cancelado CTe Complementar", nullptr},
    {teCTeSubstituicao, "CTe de Substituicao", nullptr},
    {teCTeAnulacao, "CTe de Anulacao", nullptr},
    {teLiberacaoEPEC, "Liberacao de EPEC", nullptr},
    {teLiberacaoPrazoCanc, "Liberacao Prazo Cancelamento", nullptr},
    {teAutorizadoRedespacho, "Autorizado Redespacho", nullptr},
    {teautorizadoRedespIntermed, "Autorizado Redespacho Intermediario", nullptr},
    {teAutorizadoSubcontratacao, "Autorizado Subcontratacao", nullptr},
    {teautorizadoServMultimodal, "Autorizado Servico Vinculado Multimodal", nullptr},
    {teCancComprEntrega, "Cancelamento do Comprovante de Entrega do CT-e", nullptr},
    {teCancPrestDesacordo, "Cancelamento Prestacao do Servico em Desacordo", nullptr},
    {teInsucessoEntregaCTe, "Insucesso na Entrega do CT-e", nullptr},
    {teCancInsucessoEntregaCTe, "Cancelamento do Insucesso de Entrega do CT-e", nullptr},
};
// clang-format on

} // namespace

// TDetEvento::SetxCondUso stores this text in place of its argument, so an event read from XML
// also ends up with these words. The adjacent literals join into one line without breaks; the
// spaces at their ends separate the words.
QString CondicaoUsoCCeCTe() {
    return QStringLiteral(
        "A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a "
        "utilizacao "
        "de carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais "
        "relativos a "
        "prestacao de servico de transporte, desde que o erro nao esteja relacionado com: I - as variaveis "
        "que "
        "determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, "
        "valor da prestacao;II - a correcao de dados cadastrais que implique mudanca do emitente, tomador, "
        "remetente ou do destinatario;III - a data de emissao ou de saida.");
}

// A stored value other than 0 wins. With 0 stored and a key beginning "35", the result is 35; an
// empty key fails the conversion and gives 0.
int TInfEvento::cOrgao() const {
    if (cOrgao_ != 0) return cOrgao_;
    bool ok = false;
    const int uf = chCTe.left(2).toInt(&ok);
    return ok ? uf : 0;
}

QString TInfEvento::TipoEvento() const {
    // A kind that TpEventoToStr refuses by raising becomes an empty string, so callers test for
    // empty instead of catching.
    try {
        return TpEventoToStr(tpEvento);
    } catch (const std::exception&) {
        return QString();
    }
}

QString TInfEvento::DescEvento() const {
    return DescEventoDFe(kTextosEventoCTe, tpEvento);
}

QString TInfEvento::DescricaoTipoEvento(TpcnTpEvento TipoEvento) {
    return DescricaoTipoEventoDFe(kTextosEventoCTe, TipoEvento);
}

} // namespace qelt::fiscal::cte
