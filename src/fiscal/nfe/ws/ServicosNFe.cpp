// The kinds of call the NF-e component makes, one row each: what tells them apart inside
// the shared frame of TNFeWebService.
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/nfe/ws/NFeWebService.h"

#include <iterator>

namespace qelt::fiscal::nfe {

namespace {

// clang-format off
const TServicoNFe kServicos[] = {
    // state, layout, request and answer files; service and operation from 4.00; the name before; the integrator's method; the answer's elements
    {stNFeStatusServico, LayNfeStatusServico, "ped-sta", "sta", "NFeStatusServico4", "nfeStatusServicoNF", "NfeStatusServico2", "NfeStatusServico2Soap12",
     {"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"}},
    {stNFeRecepcao, LayNfeRecepcao, "env-lot", "rec", "NFeAutorizacao4", "nfeAutorizacaoLote", "NfeAutorizacao", "NfeAutorizacaoLote12",
     {"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult", "nfeAutorizacaoLoteZipResult", "nfeResultMsg", "nfeResultMsgZip", "nfeRecepcaoLote2Result"}},
    // the same receipt query twice: polled until processed, or asked once
    {stNFeRetRecepcao, LayNfeRetRecepcao, "ped-rec", "pro-rec", "NFeRetAutorizacao4", "nfeRetAutorizacaoLote", "NfeRetAutorizacao", "NfeRetAutorizacaoLote12",
     {"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg", "nfeRetRecepcao2Result"}},
    {stNFeRecibo, LayNfeRetRecepcao, "ped-rec", "pro-rec", "NFeRetAutorizacao4", "nfeRetAutorizacaoLote", "NfeRetAutorizacao", "NfeRetAutorizacaoLote12",
     {"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg", "nfeRetRecepcao2Result"}},
    {stNFeConsulta, LayNfeConsulta, "ped-sit", "sit", "NFeConsultaProtocolo4", "nfeConsultaNF", "NfeConsulta2", "NfeConsulta2Soap12",
     {"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"}},
    {stNFeEvento, LayNFeEvento, "ped-eve", "eve", "NFeRecepcaoEvento4", "nfeRecepcaoEvento", "RecepcaoEvento", "RecepcaoEvento",
     {"nfeRecepcaoEventoResult", "nfeRecepcaoEventoNFResult", "nfeResultMsg"}},
    {stNFeInutilizacao, LayNfeInutilizacao, "ped-inu", "inu", "NFeInutilizacao4", "nfeInutilizacaoNF", "NfeInutilizacao2", "NfeInutilizacao2Soap12",
     {"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"}},
    {stNFeCadastro, LayNfeCadastro, "ped-cad", "cad", "CadConsultaCadastro4", "consultaCadastro", "CadConsultaCadastro2", "CadConsultaCadastro2Soap12",
     {"consultaCadastroResult", "consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"}},
    // one address for every layout, outside the integrator
    {stAdmCSCNFCe, LayAdministrarCSCNFCe, "ped-csc", "csc", nullptr, nullptr, nullptr, nullptr,
     {"admCscNFCeResult"}},
};
// clang-format on

} // namespace

const TServicoNFe& ServicoNFe(TStatusVIZeNFe AStatus) {
    for (const TServicoNFe& s : kServicos)
        if (s.status == AStatus) return s;
    throw EVizeDFeException(QStringLiteral("Serviço da NF-e sem descrição: ") +
                            QString::number(int(AStatus)));
}

QStringList TServicoNFe::Retornos() const {
    QStringList r;
    for (auto it = std::begin(retornos); it != std::end(retornos) && *it; ++it)
        r << QLatin1String(*it);
    return r;
}

} // namespace qelt::fiscal::nfe
