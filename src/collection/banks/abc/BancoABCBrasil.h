#pragma once
#include "collection/banks/abc/PlataformaABC.h"

namespace qelt::collection {

// Banco ABC Brasil (246): CNAB 400 with guarantor, message and NF-e records, CNAB 240 with
// segment Y for NF-e and counts per collection kind, and both readers.
class TVizeBancoABCBrasil : public TVizeBancoPlataformaABC {
protected:
    QString OcorrenciaSemCodigo() const override {
        return QStringLiteral("Tipo de Ocorrência de Retorno não suportada!");
    }

public:
    explicit TVizeBancoABCBrasil(TVizeBanco* AOwner);

    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void ConferirBancoRetorno240(const QStringList& ARetorno) override;

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    // The occurrence's code, empty when the tables have none (no exception).
    QString CodigoOcorrenciaOuVazio(TVizeTipoOcorrencia TipoOcorrencia) const;
    QString MotivoDoCodigo(const QString& codigoOcorrencia, const QString& CodMotivo) const;
};

} // namespace qelt::collection
