#pragma once
#include "collection/banks/abc/PlataformaABC.h"

#include <array>

namespace qelt::collection {

// Banco ABC Brasil (246): CNAB 400 with guarantor, message and NF-e records, CNAB 240 with
// segment Y for NF-e and counts per collection kind, and both readers.
class TVizeBancoABCBrasil : public TVizeBancoPlataformaABC {
public:
    explicit TVizeBancoABCBrasil(TVizeBanco* AOwner);

    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    using TVizeBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;

    int QtdCobranca(TVizeCaracTitulo carac) const;

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    // The occurrence's code, empty when the tables have none (no exception).
    QString CodigoOcorrenciaOuVazio(TVizeTipoOcorrencia TipoOcorrencia) const;
    QString MotivoDoCodigo(const QString& codigoOcorrencia, const QString& CodMotivo) const;

    int ISequencia = 0;
    std::array<int, 4> fpQtdCobranca{}; // by TVizeCaracTitulo, tcSimples .. tcDescontada
    std::array<double, 4> fpTotalCobranca{};
};

} // namespace qelt::collection
