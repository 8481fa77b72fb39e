#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Sicoob titles (bank 756) registered and paid through Banco do Brasil (bank 001):
// Banco do Brasil's bar code with the convênio, CNAB 240 remittance and return.
class TVizeBancoBrasilSICOOB : public TVizeBancoClass {
public:
    explicit TVizeBancoBrasilSICOOB(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    using TVizeBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    // This correspondent has no CNAB 400 remittance: refused rather than written empty.
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void GerarRegistroTrailler400(QStringList& ARemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;

    // The convênio in 10 digits followed by the 7-digit nosso número.
    QString MontarNossoNumeroComConvenio(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
