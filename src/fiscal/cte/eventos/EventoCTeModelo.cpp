#include "fiscal/cte/eventos/EventoCTeModelo.h"

#include "fiscal/core/documentos/EventosDFe.h"

namespace qelt::fiscal::cte {

namespace {

struct TTextoEventoCTe {
    TpcnTpEvento tipo;
    const char* desc; // UTF-8
    const char* nome; // printable name; null: the same as desc
};

// clang-format off
const TTextoEventoCTe kTextosEventoCTe[] = {
    {teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {teCancelamento, "Cancelamento", "CANCELAMENTO DO CT-e"},
    {teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {teManifDestDesconhecimento, "Resultonhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {teEPEC, "EPEC", "EPEC"},
    {teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {teEPECNFe, "EPEC", "EPEC"},
    {teRegistroCTe, "CT-e Autorizado para NF-e", nullptr},
    {teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado", nullptr},
    {teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID", nullptr},
    {teCTeCancelado, "CT-e Cancelado", nullptr},
    {teMDFeCancelado, "MDF-e Cancelado", nullptr},
    {teMDFeCancelado2, "MDF-e Cancelado", nullptr},
    {teVistoriaSuframa, "Vistoria SUFRAMA", nullptr},
    {teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA", nullptr},
    {teCTeAutorizado, "CT-e Autorizado", nullptr},
    {teMDFeAutorizado, "MDF-e Autorizado", nullptr},
    {teMDFeAutorizado2, "MDF-e Autorizado", nullptr},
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
    {teComprEntrega, "Comprovante de Entrega do CT-e", nullptr},
    {teCancComprEntrega, "Cancelamento do Comprovante de Entrega do CT-e", nullptr},
    {teCancPrestDesacordo, "Cancelamento Prestacao do Servico em Desacordo", nullptr},
    {teInsucessoEntregaCTe, "Insucesso na Entrega do CT-e", nullptr},
    {teCancInsucessoEntregaCTe, "Cancelamento do Insucesso de Entrega do CT-e", nullptr},
};
// clang-format on

const TTextoEventoCTe* TextoEventoCTe(TpcnTpEvento tipo) {
    for (const TTextoEventoCTe& t : kTextosEventoCTe)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

} // namespace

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

int TInfEvento::cOrgao() const {
    if (cOrgao_ != 0) return cOrgao_;
    bool ok = false;
    const int uf = chCTe.left(2).toInt(&ok);
    return ok ? uf : 0;
}

QString TInfEvento::TipoEvento() const {
    try {
        return TpEventoToStr(tpEvento);
    } catch (const std::exception&) {
        return QString();
    }
}

QString TInfEvento::DescEvento() const {
    const TTextoEventoCTe* t = TextoEventoCTe(tpEvento);
    return t ? QString::fromUtf8(t->desc) : QString();
}

QString TInfEvento::DescricaoTipoEvento(TpcnTpEvento TipoEvento) {
    const TTextoEventoCTe* t = TextoEventoCTe(TipoEvento);
    if (!t) return QStringLiteral("Não Definido");
    return QString::fromUtf8(t->nome ? t->nome : t->desc);
}

} // namespace qelt::fiscal::cte
