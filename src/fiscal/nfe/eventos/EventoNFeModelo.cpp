/*
 * Supplies the texts and the derived values of the event model. A table ties kinds of event to
 * their descriptions, and the shared lookup functions receive it together with the kind. Nothing
 * is cached: descriptions and the default issuing body are worked out from the current fields at
 * each call, so they follow any later change of tpEvento or chNFe.
 */
#include "fiscal/nfe/eventos/EventoNFeModelo.h"

#include "fiscal/core/dfe/TextosEventoDFe.h"

namespace qelt::fiscal::nfe {

namespace {

// The kinds whose texts are this model's own.
// clang-format off
const TTextoEventoDFe kTextosEvento[] = {
    {teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e"},
    {teCancSubst, "Cancelamento por substituicao", nullptr},
    {teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {tePedProrrog1, "Pedido de Prorrogacao", nullptr},
    {tePedProrrog2, "Pedido de Prorrogacao", nullptr},
    {teCanPedProrrog1, "Cancelamento de Pedido de Prorrogacao", nullptr},
    {teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao", nullptr},
    {teComprEntregaNFe, "Comprovante de Entrega da NF-e", nullptr},
    {teCancComprEntregaNFe, "Cancelamento Comprovante de Entrega da NF-e", nullptr},
    {teAtorInteressadoNFe, "Ator interessado na NF-e", nullptr},
    {teInsucessoEntregaNFe, "Insucesso na Entrega da NF-e", nullptr},
    {teCancInsucessoEntregaNFe, "Cancelamento Insucesso na Entrega da NF-e", nullptr},
    {teConcFinanceira, "ECONF", nullptr},
    {teCancConcFinanceira, "Cancelamento Conciliação Financeira", nullptr},
    {teRegistroPassagemNFe, "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"},
    {teEventoFiscoPP1, "Evento Fisco", nullptr},
    {teEventoFiscoPP2, "Evento Fisco", nullptr},
    {teEventoFiscoCPP1, "Evento Fisco", nullptr},
    {teEventoFiscoCPP2, "Evento Fisco", nullptr},
};
// clang-format on

} // namespace

QString CondicaoUsoCCe() {
    // The pieces join into one text, so the space that closes a piece is part of it; without it
    // two words would run together.
    return QStringLiteral(
        "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de "
        "dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento "
        "fiscal, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do "
        "imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou "
        "da prestacao; II - a correcao de dados cadastrais que implique mudanca do remetente ou do "
        "destinatario; III - a data de emissao ou de saida.");
}

// A stored value other than 0 wins. Otherwise a key starting with "35" gives 35. An empty or
// non-numeric start gives 0, and the size test also turns a one-character key such as "3" into 0.
int TInfEvento::cOrgao() const {
    if (cOrgao_ != 0) return cOrgao_;
    bool ok = false;
    const int uf = chNFe.left(2).toInt(&ok);
    return ok && chNFe.size() >= 2 ? uf : 0;
}

QString TInfEvento::DescEvento() const {
    // teCCe and teEPECNFe, for instance, have no row in this table, so their text rests on
    // DescEventoDFe.
    return DescEventoDFe(kTextosEvento, tpEvento);
}

QString TInfEvento::TipoEvento() const {
    return TpEventoToStr(tpEvento);
}

// Static, so a kind can be named without building an event.
QString TInfEvento::DescricaoTipoEvento(TpcnTpEvento TipoEvento) {
    return DescricaoTipoEventoDFe(kTextosEvento, TipoEvento);
}

} // namespace qelt::fiscal::nfe
