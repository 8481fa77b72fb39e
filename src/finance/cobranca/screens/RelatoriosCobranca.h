#pragma once
#include "core/Sessao.h"
#include "platform/data/DataSet.h"
#include "platform/report/Relatorio.h"

namespace qelt::finance::cobranca {

// The printout of one remittance ("RelRemessaCobranca"): its header lines and one line
// per boleto of its snapshot. Cancelled remittances print nothing.
class TfrmREMESSArelatorio {
public:
    explicit TfrmREMESSArelatorio(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    qint64 FID_CBR_REMESSA = 0;
    report::TRelatorio Relatorio;
    data::TMemDataSet Linhas;

    // Loads the template and the data; false when the template or the remittance is missing.
    bool Prepara(qint64 idRemessa);
    // Shows the preview of a remittance modally.
    static void ShowRelatorio(const core::TSessao& sessao, qint64 idRemessa);

private:
    core::TSessao sessao_;
};

// The printout of one stored return file ("RelRetornoCobranca").
class TfrmRETORNOrelatorio {
public:
    explicit TfrmRETORNOrelatorio(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    qint64 FID_CBR_RETORNO = 0;
    report::TRelatorio Relatorio;
    data::TMemDataSet Linhas;

    bool Prepara(qint64 idRetorno);
    static void ShowRelatorio(const core::TSessao& sessao, qint64 idRetorno);

private:
    core::TSessao sessao_;
};

} // namespace qelt::finance::cobranca
