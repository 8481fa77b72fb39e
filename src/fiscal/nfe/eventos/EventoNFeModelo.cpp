#include "fiscal/nfe/eventos/EventoNFeModelo.h"

namespace qelt::fiscal::nfe {

namespace {

struct TTextoEvento {
    TpcnTpEvento tipo;
    const char* desc; // UTF-8
    const char* nome; // printable name; null: the same as desc
};

// clang-format off
const TTextoEvento kTextosEvento[] = {
    {teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e"},
    {teCancSubst, "Cancelamento por substituicao", nullptr},
    {teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {teEPECNFe, "EPEC", nullptr},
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
    {teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {teEPEC, "EPEC", "EPEC"},
    {teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {teRegistroPassagemNFe, "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"},
    {teRegistroCTe, "CT-e Autorizado para NF-e", nullptr},
    {teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado", nullptr},
    {teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID", nullptr},
    {teCTeAutorizado, "CT-e Autorizado", nullptr},
    {teCTeCancelado, "CT-e Cancelado", nullptr},
    {teMDFeAutorizado, "MDF-e Autorizado", nullptr},
    {teMDFeAutorizado2, "MDF-e Autorizado", nullptr},
    {teMDFeCancelado, "MDF-e Cancelado", nullptr},
    {teMDFeCancelado2, "MDF-e Cancelado", nullptr},
    {teVistoriaSuframa, "Vistoria SUFRAMA", nullptr},
    {teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA", nullptr},
    {teEventoFiscoPP1, "Evento Fisco", nullptr},
    {teEventoFiscoPP2, "Evento Fisco", nullptr},
    {teEventoFiscoCPP1, "Evento Fisco", nullptr},
    {teEventoFiscoCPP2, "Evento Fisco", nullptr},
    {teComprEntrega, "Comprovante de Entrega do CT-e", nullptr},
};
// clang-format on

const TTextoEvento* TextoDoTipo(TpcnTpEvento tipo) {
    for (const TTextoEvento& t : kTextosEvento)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

} // namespace

QString CondicaoUsoCCe() {
    return QStringLiteral(
        "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de "
        "dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento "
        "fiscal, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do "
        "imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou "
        "da prestacao; II - a correcao de dados cadastrais que implique mudanca do remetente ou do "
        "destinatario; III - a data de emissao ou de saida.");
}

int TInfEvento::cOrgao() const {
    if (cOrgao_ != 0) return cOrgao_;
    bool ok = false;
    const int uf = chNFe.left(2).toInt(&ok);
    return ok && chNFe.size() >= 2 ? uf : 0;
}

QString TInfEvento::DescEvento() const {
    const TTextoEvento* t = TextoDoTipo(tpEvento);
    return t ? QString::fromUtf8(t->desc) : QString();
}

QString TInfEvento::TipoEvento() const {
    return TpEventoToStr(tpEvento);
}

QString TInfEvento::DescricaoTipoEvento(TpcnTpEvento TipoEvento) {
    const TTextoEvento* t = TextoDoTipo(TipoEvento);
    if (!t) return QStringLiteral("Não Definido");
    return QString::fromUtf8(t->nome ? t->nome : t->desc);
}

} // namespace qelt::fiscal::nfe
