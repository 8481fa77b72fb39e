#pragma once
#include "collection/banks/itau/BancoItau.h"

namespace qelt::collection {

// Banco Sofisa collected through Itaú: Itaú's boleto (bank 341) and CNAB 400 reader, with
// Sofisa's own remittance records, number 637 in the files and its occurrence codes.
class TVizeBancoSofisaItau : public TVizeBancoItau {
public:
    explicit TVizeBancoSofisaItau(TVizeBanco* AOwner);

    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    unsigned VariantesCNAB() const override { return vcRemessa400 | vcRetorno400 | vcRetorno240; }
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    QString CodMotivoRejeicaoToDescricaoSofisa(TVizeTipoOcorrencia TipoOcorrencia, const QString& CodMotivo);
};

} // namespace qelt::collection
