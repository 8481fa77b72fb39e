#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Bradesco (237): nosso número with its modulo-11 digit ("P" for remainder 1), the bar
// code's free field, the CNAB 400 detail with its message and guarantor records, the CNAB 240
// segments P, Q and R, and the generic readers with Bradesco's tables. Athena, QI SCD, UY3 and
// BOCOM BBM derive from it.
class TVizeBancoBradesco : public TVizeBancoClass {
public:
    explicit TVizeBancoBradesco(TVizeBanco* AOwner);

    QString DigitoFinalModulo() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    void NossoNumeroEDigitoRemessa(TVizeTitulo* ATitulo, QString& ANossoNumero, QString& ADigito) override;
    QString MontaInstrucoesCNAB400(TVizeTitulo* ATitulo, int nRegistro) override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    // The readers hand numeric motives to the integer form: Bradesco describes both alike.
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                         const QString& CodMotivo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void LerRetorno400(QStringList& ARetorno) override;
    void LerRetorno400Transacao4(TVizeTitulo* ATitulo, const QString& ALinha) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    // The type-1 record (400 characters, 444 with an invoice key), upper case.
    QString MontarDetalheTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa);
    // The type-7 record of a title with a guarantor (empty without one).
    QString MontarRegistroAvalista400(TVizeTitulo* ATitulo, const QStringList& aRemessa);
    double ValorMoraJurosDiario(TVizeTitulo* ATitulo);
    double PercentualMultaRemessa(TVizeTitulo* ATitulo);

protected:
    bool Layout240() const;
};

} // namespace qelt::collection
