/*
 * Turns an event kind into its texts by scanning two tables in order. TextoEventoDFe finds the
 * row, and the two text functions build on it: one returns the short description, the other the
 * printable name with the description as fallback.
 */
#include "fiscal/core/dfe/TextosEventoDFe.h"

namespace qelt::fiscal {

namespace {

// clang-format off
const TTextoEventoDFe kTextosComuns[] = {
    {teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {teEPEC, "EPEC", "EPEC"},
    {teEPECNFe, "EPEC", nullptr},
    {teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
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
    {teComprEntrega, "Comprovante de Entrega do CT-e", nullptr},
};
// clang-format on

} // namespace

// The result points into a table and is not a copy: a row from proprios lives only as long as the
// caller's table. Null means neither table has the kind.
const TTextoEventoDFe* TextoEventoDFe(std::span<const TTextoEventoDFe> proprios, TpcnTpEvento tipo) {
    // Scanning this table first lets a model replace a shared row of the same kind. Within a table
    // the first row wins.
    for (const TTextoEventoDFe& t : proprios)
        if (t.tipo == tipo) return &t;
    for (const TTextoEventoDFe& t : kTextosComuns)
        if (t.tipo == tipo) return &t;
    return nullptr;
}

QString DescEventoDFe(std::span<const TTextoEventoDFe> proprios, TpcnTpEvento tipo) {
    const TTextoEventoDFe* t = TextoEventoDFe(proprios, tipo);
    // For teCCe this gives the unaccented "Carta de Correcao", not the printable name.
    return t ? QString::fromUtf8(t->desc) : QString();
}

QString DescricaoTipoEventoDFe(std::span<const TTextoEventoDFe> proprios, TpcnTpEvento tipo) {
    const TTextoEventoDFe* t = TextoEventoDFe(proprios, tipo);
    if (!t) return QStringLiteral("Não Definido");
    // teCCe gives "CARTA DE CORREÇÃO ELETRÔNICA", while teCTeCancelado has a null nome and gives
    // "CT-e Cancelado".
    return QString::fromUtf8(t->nome ? t->nome : t->desc);
}

} // namespace qelt::fiscal
